// The converter's command line and its safe output: usage errors, file names that are data,
// and outputs that must never cost the user a file.
#include <QImageReader>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "contract/failure_reasons.h"
#include "contract/sha256.h"
#include "tests/support/mounted_share.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"
#include "thumbnailer/output_place.h"
#include "thumbnailer/safe_output.h"
#include "thumbnailer/temporary_file.h"

using namespace marrowlake;

namespace {

// What is at a name without following a link: a link's target, a file's bytes, or a folder.
QString Describe(const QString& path) {
    // The link check comes first because isDir follows links. A dangling link is therefore still
    // described by its target, and a file by the hex of its bytes, so any change shows.
    const QFileInfo info(path);
    if (info.isSymLink()) {
        return "link to " + info.symLinkTarget();
    }
    if (info.isDir()) {
        return "folder";
    }
    return info.exists() ? "file " + QString::fromLatin1(ReadFile(path).toHex()) : "nothing";
}

// What a file system offers for placing a file, taken away one by one as FUSE folders of
// phones and shares lack them. The stand-ins fail as those file systems do.
enum class Offers { kAll, kNoExchange, kNoExclusiveRename, kNoRenameFlagsNorLinks };

// A call that uses any refused flag fails with EINVAL and touches nothing. Every other call,
// including one with flags 0, is passed to renameat2 with the same folder on both sides.
int RenameWithout(unsigned refused, int folder, const char* from, const char* to, unsigned flags) {
    if ((flags & refused) != 0) {
        errno = EINVAL;  // what a FUSE daemon without rename2 answers
        return -1;
    }
    return ::renameat2(folder, from, folder, to, flags);
}

// Starts from the real calls and takes away one way at a time. Without RENAME_NOREPLACE the writer
// must use the hard-link way. Without both flags and without links it can only create the name
// exclusively, as the data rows' names pair them.
thumbnailer::PlaceCalls CallsFor(Offers offers) {
    thumbnailer::PlaceCalls calls = thumbnailer::SystemPlaceCalls();
    switch (offers) {
        case Offers::kAll:
            break;
        case Offers::kNoExchange:
            calls.rename_with_flags = [](int folder, const char* from, const char* to,
                                         unsigned flags) {
                // Only the exchange is refused, so replacing must check the file and then rename
                // it.
                return RenameWithout(RENAME_EXCHANGE, folder, from, to, flags);
            };
            break;
        case Offers::kNoExclusiveRename:
            calls.rename_with_flags = [](int folder, const char* from, const char* to,
                                         unsigned flags) {
                return RenameWithout(RENAME_NOREPLACE, folder, from, to, flags);
            };
            break;
        case Offers::kNoRenameFlagsNorLinks:
            calls.rename_with_flags = [](int folder, const char* from, const char* to,
                                         unsigned flags) {
                return RenameWithout(RENAME_NOREPLACE | RENAME_EXCHANGE, folder, from, to, flags);
            };
            // Ignores its arguments and always fails, as links do on such a share.
            calls.link = [](int, const char*, const char*) {
                errno = EPERM;  // "Operation not permitted", as seen on such a share
                return -1;
            };
            break;
    }
    return calls;
}

// The node at path: its type and identity, to see that it was left untouched.
QString Node(const QString& path) {
    // lstat describes a link itself, not its target. Its file type and inode number change if
    // anything replaces the node, and a failed lstat reads as "nothing".
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return "nothing";
    }
    return QString("type %1, inode %2").arg(info.st_mode & S_IFMT).arg(info.st_ino);
}

// A view over the array's bytes without copying them. It stays valid only while the array lives
// unchanged.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

}  // namespace

// Lets Offers serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Offers)

class ThumbnailerOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void NamesItselfAsStarted_data();
    void NamesItselfAsStarted();
    void UsageError_data();
    void UsageError();
    void QualityClamped_data();
    void QualityClamped();
    void NamesAreData_data();
    void NamesAreData();
    void OutputRefused_data();
    void OutputRefused();
    void SymlinkAtOutputReplaced();
    void SpecialInputRefused();
    void SwitchesAnywhere_data();
    void SwitchesAnywhere();
    void NeverReplace_data();
    void NeverReplace();
    void ReplaceOnlyOwn_data();
    void ReplaceOnlyOwn();
    void ExclusiveRename_data();
    void ExclusiveRename();
    void NewFileOnEveryFileSystem_data();
    void NewFileOnEveryFileSystem();
    void ReplacesOnlyWhatWasVerified_data();
    void ReplacesOnlyWhatWasVerified();
    void UndoKeepsWhatCameIn_data();
    void UndoKeepsWhatCameIn();
    void SpecialOutputRefused_data();
    void SpecialOutputRefused();
    void LeftoversOfKilledConvertersSwept();
    void RealShareWithoutLinksOrRenameFlags();
    void OneThreadSameBytes();
    void FoldersWithin_data();
    void FoldersWithin();
    void FolderSwappedAfterItWasOpened_data();
    void FolderSwappedAfterItWasOpened();
    void DatesSetBeforeTheName_data();
    void DatesSetBeforeTheName();
    void NameTooLong_data();
    void NameTooLong();

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
    // The picture that init writes as in.jpg, kept so tests can check the input was never altered.
    QByteArray source_;
};

void ThumbnailerOutputTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // A 64×48 picture of four quadrants, compressed with no extra options to the encoder.
    source_ = Cjpeg(Quadrants(64, 48), {});
    QVERIFY(WriteFile(Path("in.jpg"), source_));
}

void ThumbnailerOutputTest::NamesItselfAsStarted_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("build tree") << "thumbnailer";
    QTest::newRow("installed command") << "marrowlake-thumbnailer";
}

// The help, the version, a usage error and a failed conversion all speak with the name the
// converter was started as (the package installs it as a link named marrowlake-thumbnailer).
void ThumbnailerOutputTest::NamesItselfAsStarted() {
    // The converter is started through a link with the row's name inside the test folder.
    QFETCH(QString, name);
    const QString program = Path(name);
    QVERIFY(QFile::link(ThumbnailerPath(), program));
    const ProcessResult help = RunProgram(program, {"--help"});
    QCOMPARE(help.exit_code, 0);
    // The usage begins "Usage: NAME [-n"; the space-padded prefix below is as long as this lead.
    const QByteArray lead = "Usage: " + name.toUtf8() + " ";
    QVERIFY2(help.out.startsWith(lead + "[-n"), help.out);
    // The synopsis's later lines stand under the first's options.
    QVERIFY2(help.out.contains("\n" + QByteArray(lead.size(), ' ') + "(-thumb | -fit) WIDTH"),
             help.out);
    // The build tree's name may appear only when it is the name the converter was started as.
    QVERIFY(!help.out.contains("Usage: thumbnailer ") || name == "thumbnailer");

    const ProcessResult version = RunProgram(program, {"--version"});
    QCOMPARE(version.exit_code, 0);
    QCOMPARE(version.out, name.toUtf8() + " 1.0.0\n");

    // "-thumb 5" lacks its height. The usage error ends with a pointer to --help under the started
    // name.
    const ProcessResult usage = RunProgram(program, {"-thumb", "5"});
    QCOMPARE(usage.exit_code, 4);
    QVERIFY2(usage.err.startsWith(name.toUtf8() + ": "), usage.err);
    QVERIFY2(usage.err.endsWith("(see " + name.toUtf8() + " --help)\n"), usage.err);

    // Half of a valid JPEG: the read fails with exit 1, and the message names the started program
    // and then the input.
    QVERIFY(WriteFile(Path("bad.jpg"), source_.left(source_.size() / 2)));
    const ProcessResult failed =
        RunProgram(program, ThumbArgs(8, 6, 85, Path("o.jpg"), Path("bad.jpg")));
    QCOMPARE(failed.exit_code, 1);
    QVERIFY2(failed.err.startsWith(name.toUtf8() + ": " + Path("bad.jpg").toUtf8() + ": "),
             failed.err);
}

void ThumbnailerOutputTest::UsageError_data() {
    QTest::addColumn<QStringList>("args");
    // Every row below must end with exit 4, one line on stderr, and no output file.
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("negative width")
        << QStringList{"-thumb", "-5", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("non-numeric height")
        << QStringList{"-thumb", "5", "4x", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("plus sign") << QStringList{"-thumb", "+5", "4",     "-q",
                                              "85",     "-o", "o.jpg", "in.jpg"};
    // 65501 is refused as a side, as is a number too big to hold below.
    QTest::newRow("side beyond JPEG")
        << QStringList{"-thumb", "65501", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("huge number") << QStringList{
        "-thumb", "99999999999999999999999", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("non-numeric quality")
        << QStringList{"-thumb", "5", "4", "-q", "high", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("no output switch")
        << QStringList{"-thumb", "5", "4", "-q", "85", "o.jpg", "in.jpg"};
    // The groups must come in order (-thumb, then -q, then -o), unlike -n and -threads, which
    // SwitchesAnywhere places freely.
    QTest::newRow("options out of order")
        << QStringList{"-q", "85", "-thumb", "5", "4", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("no input") << QStringList{"-thumb", "5", "4", "-q", "85", "-o", "o.jpg"};
    QTest::newRow("two inputs") << QStringList{"-thumb", "5",     "4",      "-q",    "85",
                                               "-o",     "o.jpg", "in.jpg", "in.jpg"};
    // "-in.jpg" exists (UsageError writes it), so the refusal is about a name with a dash and no
    // "--" before it, not about a missing file.
    QTest::newRow("dash name without --")
        << QStringList{"-thumb", "5", "4", "-q", "85", "-o", "o.jpg", "-in.jpg"};
    QTest::newRow("empty output") << QStringList{"-thumb", "5",  "4", "-q",
                                                 "85",     "-o", "",  "in.jpg"};
    const QStringList tail{"-thumb", "5", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    // -threads takes only 1 or 2, which SwitchesAnywhere and OneThreadSameBytes use; 0, 3 and a
    // signed 1 are refused.
    QTest::newRow("-threads 0") << QStringList{"-threads", "0"} + tail;
    QTest::newRow("-threads 3") << QStringList{"-threads", "3"} + tail;
    QTest::newRow("-threads with a sign") << QStringList{"-threads", "+1"} + tail;
    QTest::newRow("-threads without a number") << QStringList{"-threads"} + tail;
    // After the input, -threads is refused. Placed after the output but before "--", it is
    // accepted.
    QTest::newRow("-threads at the end")
        << QStringList{"-thumb", "5", "4", "-q", "85", "-o", "o.jpg", "in.jpg", "-threads", "1"};
    QTest::newRow("-threads twice") << QStringList{"-threads", "1", "-threads", "1"} + tail;
    // tail.mid(0, 7) is the command up to and including "o.jpg", which leaves room for a second -n
    // before the input.
    QTest::newRow("-n twice") << QStringList{"-n"} + tail.mid(0, 7) + QStringList{"-n", "in.jpg"};
    QTest::newRow("-n with -replace-own") << QStringList{"-n", "-replace-own"} + tail;
    QTest::newRow("-mark-source without a name") << QStringList{"-mark-source"} + tail.mid(0, 7);
    QTest::newRow("-n inside a group")
        << QStringList{"-thumb", "5", "-n", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    // After "--", "-n" is a name, which makes two inputs.
    QTest::newRow("-n after --") << tail.mid(0, 7) + QStringList{"--", "-n", "in.jpg"};
}

void ThumbnailerOutputTest::UsageError() {
    QFETCH(QStringList, args);
    QVERIFY(WriteFile(Path("-in.jpg"), source_));
    const ProcessResult run = RunThumbnailer(args, folder_->path());
    QCOMPARE(run.exit_code, 4);
    // The usage message is exactly one line.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.startsWith("thumbnailer: "));
    QVERIFY(!QFile::exists(Path("o.jpg")));
}

void ThumbnailerOutputTest::QualityClamped_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("same_as");
    // 0 and below give the same bytes as 1, and above 100 the same as 100. A negative quality is
    // clamped, while a negative side is a usage error.
    QTest::newRow("0 is 1") << "0"
                            << "1";
    QTest::newRow("negative is 1") << "-40"
                                   << "1";
    QTest::newRow("above 100 is 100") << "250"
                                      << "100";
}

void ThumbnailerOutputTest::QualityClamped() {
    QFETCH(QString, quality);
    QFETCH(QString, same_as);
    const QStringList common{"-thumb", "32", "24", "-q"};
    // Both outputs come from the same input, so identical bytes show the two qualities are encoded
    // alike.
    QCOMPARE(RunThumbnailer(common + QStringList{quality, "-o", Path("a.jpg"), Path("in.jpg")})
                 .exit_code,
             0);
    QCOMPARE(RunThumbnailer(common + QStringList{same_as, "-o", Path("b.jpg"), Path("in.jpg")})
                 .exit_code,
             0);
    QCOMPARE(ReadFile(Path("a.jpg")), ReadFile(Path("b.jpg")));
}

void ThumbnailerOutputTest::NamesAreData_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("leading dash") << "-x.jpg";
    QTest::newRow("spaces") << "my holiday photo .jpg";
    QTest::newRow("quotes") << "say \"cheese\" 'now'.jpg";
    QTest::newRow("newline") << "two\nlines.jpg";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Fjällbacka ßø 写真.jpg");
    QTest::newRow("wildcards") << "*.jpg";
}

void ThumbnailerOutputTest::NamesAreData() {
    QFETCH(QString, name);
    QVERIFY(WriteFile(Path(name), source_));
    // A relative output name that also holds the tricky characters, resolved in the folder the
    // converter runs from.
    const QString output = "out " + name;
    // Relative names, run from the folder: `--` lets the input start with a dash.
    const ProcessResult run = RunThumbnailer(
        {"-thumb", "16", "12", "-q", "85", "-o", output, "--", name}, folder_->path());
    // The names reach the converter as arguments, never through a shell, so quotes, spaces,
    // newlines and '*' are taken literally.
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(QImageReader(Path(output)).size(), QSize(16, 12));
    QCOMPARE(ReadFile(Path(name)), source_);

    // A failure names the input on a single line, control characters escaped.
    QVERIFY(WriteFile(Path(name), "not a picture"));
    // The same name now holds text that is not a picture, so the conversion fails with exit 1.
    const ProcessResult failed = RunThumbnailer(
        {"-thumb", "16", "12", "-q", "85", "-o", output, "--", name}, folder_->path());
    QCOMPARE(failed.exit_code, 1);
    QCOMPARE(failed.err.count('\n'), 1);
    // A newline in the name is reported as a backslash followed by n, which keeps the message on
    // one line.
    QVERIFY(failed.err.startsWith("thumbnailer: " + QString(name).replace("\n", "\\n").toUtf8()));
}

void ThumbnailerOutputTest::OutputRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("same name") << "same";
    QTest::newRow("same file by another spelling") << "dotted";
    QTest::newRow("hard link to the input") << "hardlink";
    QTest::newRow("symbolic link to the input") << "symlink";
    QTest::newRow("a folder") << "folder";
}

void ThumbnailerOutputTest::OutputRefused() {
    QFETCH(QString, kind);
    QString output = Path("in.jpg");
    if (kind == "dotted") {
        // The same path with "/./" inserted, to be recognised as the input.
        output = folder_->path() + "/./in.jpg";
    } else if (kind == "hardlink") {
        output = Path("link.jpg");
        // A hard link shares the input's inode under another name, and it is refused even so.
        QCOMPARE(::link(QFile::encodeName(Path("in.jpg")), QFile::encodeName(output)), 0);
    } else if (kind == "symlink") {
        output = Path("link.jpg");
        QVERIFY(QFile::link(Path("in.jpg"), output));
    } else if (kind == "folder") {
        output = Path("folder.jpg");
        QVERIFY(QDir().mkdir(output));
    }
    // Each of these outputs is refused with exit 3 before anything is written, and the input keeps
    // its bytes.
    const ProcessResult run = RunThumbnailer(ThumbArgs(16, 12, 85, output, Path("in.jpg")));
    QCOMPARE(run.exit_code, 3);
    QCOMPARE(ReadFile(Path("in.jpg")), source_);
    // Leftovers is given the names the test made itself, so any other name, such as a temporary
    // file, fails the check.
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "link.jpg"}), QStringList());
}

void ThumbnailerOutputTest::SymlinkAtOutputReplaced() {
    QVERIFY(WriteFile(Path("target.jpg"), "somebody else's file"));
    QVERIFY(QFile::link(Path("target.jpg"), Path("out.jpg")));
    // A link at OUTPUT to a file other than the input is replaced by a regular file, not written
    // through.
    QCOMPARE(RunThumbnailer(ThumbArgs(16, 12, 85, Path("out.jpg"), Path("in.jpg"))).exit_code, 0);
    QVERIFY(!QFileInfo(Path("out.jpg")).isSymLink());
    QCOMPARE(QImageReader(Path("out.jpg")).size(), QSize(16, 12));
    // The link's former target keeps its bytes.
    QCOMPARE(ReadFile(Path("target.jpg")), QByteArray("somebody else's file"));
}

void ThumbnailerOutputTest::SpecialInputRefused() {
    // A FIFO named like a picture (directly or behind a link) is refused at once, never read:
    // reading it would block forever.
    QCOMPARE(::mkfifo(QFile::encodeName(Path("pipe.jpg")), 0600), 0);
    // A link to the FIFO must be refused as well, so the input's type is judged after the link is
    // followed.
    QVERIFY(QFile::link(Path("pipe.jpg"), Path("pipe-link.jpg")));
    QVERIFY(QDir().mkdir(Path("folder.jpg")));
    // A FIFO, a link to one, a folder and a missing name all fail with exit 1, and no output is
    // made.
    for (const char* name : {"pipe.jpg", "pipe-link.jpg", "folder.jpg", "missing.jpg"}) {
        const ProcessResult run =
            RunThumbnailer(ThumbArgs(16, 12, 85, Path("out.jpg"), Path(name)));
        QCOMPARE(run.exit_code, 1);
        QVERIFY(!QFile::exists(Path("out.jpg")));
    }
}

void ThumbnailerOutputTest::SwitchesAnywhere_data() {
    QTest::addColumn<QStringList>("args");
    // -n and -threads are accepted before the groups, between them, and after -o but before "--".
    QTest::newRow("both first") << QStringList{"-n", "-threads", "1",  "-thumb",  "16",    "12",
                                               "-q", "85",       "-o", "out.jpg", "in.jpg"};
    QTest::newRow("between the groups") << QStringList{
        "-thumb", "16", "12", "-threads", "1", "-q", "85", "-n", "-o", "out.jpg", "in.jpg"};
    QTest::newRow("after the output, before --") << QStringList{
        "-thumb", "16", "12", "-q", "85", "-o", "out.jpg", "-n", "-threads", "2", "--", "in.jpg"};
}

void ThumbnailerOutputTest::SwitchesAnywhere() {
    QFETCH(QStringList, args);
    const ProcessResult run = RunThumbnailer(args, folder_->path());
    QVERIFY2(run.exit_code == 0, run.err);
    QCOMPARE(QImageReader(Path("out.jpg")).size(), QSize(16, 12));
}

void ThumbnailerOutputTest::NeverReplace_data() {
    QTest::addColumn<QString>("kind");
    // With -n, anything at the name counts as taken, even a link that points nowhere.
    QTest::newRow("a file") << "file";
    QTest::newRow("a dangling symbolic link") << "dangling";
    QTest::newRow("a symbolic link to a file") << "symlink";
    QTest::newRow("a folder") << "folder";
}

void ThumbnailerOutputTest::NeverReplace() {
    QFETCH(QString, kind);
    const QString output = Path("out.jpg");
    QVERIFY(WriteFile(Path("target.jpg"), "somebody else's file"));
    if (kind == "file") {
        QVERIFY(WriteFile(output, "a user's own picture"));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(Path("nowhere.jpg"), output));
    } else if (kind == "symlink") {
        QVERIFY(QFile::link(Path("target.jpg"), output));
    } else {
        QVERIFY(QDir().mkdir(output));
    }
    // Describe records the node at OUTPUT so it can be compared after the refused run.
    const QString before = Describe(output);
    const ProcessResult run =
        RunThumbnailer(QStringList{"-n"} + ThumbArgs(16, 12, 85, output, Path("in.jpg")));
    QCOMPARE(run.exit_code, 3);
    QCOMPARE(run.err.count('\n'), 1);
    if (kind != "folder") {
        // The folder's refusal uses other words, so its message is not compared.
        QCOMPARE(run.err,
                 ("thumbnailer: " + Path("in.jpg") + ": " + output + " already exists\n").toUtf8());
    }
    QCOMPARE(Describe(output), before);
    QCOMPARE(ReadFile(Path("target.jpg")), QByteArray("somebody else's file"));
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "out.jpg", "target.jpg"}), QStringList());

    // Without -n the same name is replaced as before (a folder never is).
    const ProcessResult replaced = RunThumbnailer(ThumbArgs(16, 12, 85, output, Path("in.jpg")));
    // Without -n the file and both links are replaced by a regular file, while the folder still
    // ends in exit 3.
    QCOMPARE(replaced.exit_code, kind == "folder" ? 3 : 0);
    if (kind != "folder") {
        QVERIFY(!QFileInfo(output).isSymLink());
        QCOMPARE(QImageReader(output).size(), QSize(16, 12));
    }
    QCOMPARE(ReadFile(Path("target.jpg")), QByteArray("somebody else's file"));
}

void ThumbnailerOutputTest::ReplaceOnlyOwn_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("replaced");
    // Only the rows marked true end with the output replaced; every other case must leave OUTPUT
    // byte for byte.
    QTest::newRow("nothing there") << "nothing" << true;
    QTest::newRow("a thumbnail of the same source") << "same source" << true;
    QTest::newRow("a thumbnail of the same source, made from a copy") << "copy" << true;
    QTest::newRow("a thumbnail of another source") << "other source" << false;
    QTest::newRow("a thumbnail of the same source, through a linked folder") << "linked" << true;
    QTest::newRow("a thumbnail with the older mark") << "older mark" << false;
    QTest::newRow("a thumbnail with the earlier version's mark") << "path digest" << false;
    QTest::newRow("a thumbnail of the same source, rotated in place") << "rotated" << false;
    QTest::newRow("a thumbnail of the same source, a byte added") << "appended" << false;
    QTest::newRow("a user's photo") << "photo" << false;
    QTest::newRow("a user's photo with a copied mark") << "copied mark" << false;
    QTest::newRow("a link to a thumbnail of the same source") << "link" << false;
}

// -replace-own: only a thumbnail whose mark names the same source gives way; anything else at
// OUTPUT stays byte for byte and the converter exits 3, so the program takes another name.
void ThumbnailerOutputTest::ReplaceOnlyOwn() {
    QFETCH(QString, kind);
    QFETCH(bool, replaced);
    const QString output = Path("out.jpg");
    const QString source = Path("in.jpg");
    // Makes a thumbnail of a fresh copy of the source at `at`. With no -mark-source the mark names
    // copy.jpg, which is another source.
    const auto earlier = [&](const QString& at, const QStringList& mark) {
        QVERIFY(WriteFile(Path("copy.jpg"), ReadFile(source)));
        QCOMPARE(RunThumbnailer(mark + ThumbArgs(8, 6, 85, at, Path("copy.jpg"))).exit_code, 0);
    };
    if (kind == "same source") {
        earlier(output, {"-mark-source", source});
    } else if (kind == "copy") {
        // The mark names what -mark-source says, whatever file the pixels came from.
        earlier(output, {"-mark-source", source});
        // The file the pixels came from is gone, yet the mark still names in.jpg, so the
        // replacement goes ahead.
        QVERIFY(QFile::remove(Path("copy.jpg")));
    } else if (kind == "other source") {
        earlier(output, {});
    } else if (kind == "linked") {
        // The same source by another path: the mark names the canonical one.
        QVERIFY(QFile::link(folder_->path(), Path("linked")));
        // Through the linked folder and "/./" the path canonicalises to in.jpg, so the mark is the
        // same one that MarkOf gives.
        earlier(output, {"-mark-source", Path("linked/./in.jpg")});
    } else if (kind == "older mark") {
        // The bare words of the mark, with no source part, are not accepted.
        QVERIFY(WriteFile(output, WithComment(ReadFile(source), "Marrowlake Imaging thumbnail")));
    } else if (kind == "path digest") {
        // A mark naming the source by the hex SHA-256 of its path, the earlier form, is not
        // accepted either.
        const std::string hex = contract::Sha256Hex(QFile::encodeName(source).toStdString());
        QVERIFY(WriteFile(
            output, WithComment(ReadFile(source),
                                "Marrowlake Imaging thumbnail " + QByteArray::fromStdString(hex))));
    } else if (kind == "rotated" || kind == "appended") {
        // Changed after we wrote it, by a tool that kept the comment.
        earlier(output, {"-mark-source", source});
        // A byte after the end of the picture is enough for the seal to stop vouching for the
        // file.
        QByteArray changed = ReadFile(output) + "!";
        if (kind == "rotated") {
            // jpegtran with "-copy all" keeps the comments and writes the turned picture to
            // stdout. The mark stays identical while the bytes under the seal change.
            const ProcessResult turned =
                RunProgram("jpegtran", {"-copy", "all", "-rotate", "180", output});
            QCOMPARE(turned.exit_code, 0);
            changed = turned.out;
            QCOMPARE(FirstComment(changed), FirstComment(ReadFile(output)));
        }
        QVERIFY(WriteFile(output, changed));
    } else if (kind == "copied mark") {
        // Our real mark, copied onto a user's photo, is refused because the seal does not cover
        // those bytes.
        earlier(Path("ours.jpg"), {"-mark-source", source});
        QVERIFY(WriteFile(output,
                          WithComment(ReadFile(source), FirstComment(ReadFile(Path("ours.jpg"))))));
    } else if (kind == "photo") {
        QVERIFY(WriteFile(output, ReadFile(source)));
    } else if (kind == "link") {
        earlier(Path("elsewhere.jpg"), {"-mark-source", source});
        // A link to our own thumbnail is refused, although plain replacing would replace a link.
        QVERIFY(QFile::link(Path("elsewhere.jpg"), output));
    }
    const QString before = Describe(output);
    const QByteArray bytes_before = ReadFile(output);
    const ProcessResult run =
        RunThumbnailer(QStringList{"-replace-own"} + ThumbArgs(16, 12, 85, output, source));
    // A refusal gives exit 3 with the "already exists" line, as -n does, so the caller treats it
    // the same way.
    QCOMPARE(run.exit_code, replaced ? 0 : 3);
    if (replaced) {
        QVERIFY(!QFileInfo(output).isSymLink());
        QCOMPARE(QImageReader(output).size(), QSize(16, 12));
    } else {
        QCOMPARE(run.err,
                 ("thumbnailer: " + source + ": " + output + " already exists\n").toUtf8());
        QCOMPARE(Describe(output), before);
        QCOMPARE(ReadFile(output), bytes_before);
    }
}

void ThumbnailerOutputTest::ExclusiveRename_data() {
    QTest::addColumn<QString>("kind");
    // The fallback rows call LinkIntoPlace directly. The others call WriteAtomically with
    // replacing forbidden.
    QTest::addColumn<bool>("fallback");  // the hard-link way instead of renameat2
    for (const bool fallback : {false, true}) {
        const char* way = fallback ? "link" : "rename";
        QTest::addRow("%s onto nothing", way) << "nothing" << fallback;
        QTest::addRow("%s onto a file", way) << "file" << fallback;
        QTest::addRow("%s onto a dangling symbolic link", way) << "dangling" << fallback;
        QTest::addRow("%s onto a symbolic link to a file", way) << "symlink" << fallback;
        QTest::addRow("%s onto a folder", way) << "folder" << fallback;
    }
}

void ThumbnailerOutputTest::ExclusiveRename() {
    // The program checks the name first; this is the name taken after that check, at the
    // final rename itself.
    QFETCH(QString, kind);
    // Every kind below occupies the name, even a dangling link or a folder, so only "nothing" may
    // be written.
    QFETCH(bool, fallback);
    const QString output = Path("out.jpg");
    QVERIFY(WriteFile(Path("target.jpg"), "somebody else's file"));
    if (kind == "file") {
        QVERIFY(WriteFile(output, "a user's own picture"));
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(Path("nowhere.jpg"), output));
    } else if (kind == "symlink") {
        QVERIFY(QFile::link(Path("target.jpg"), output));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(output));
    }
    const QString before = Describe(output);
    const QByteArray thumbnail("the new thumbnail");
    bool written = false;
    if (fallback) {
        QVERIFY(WriteFile(Path("temporary"), thumbnail));
        const int error =
            thumbnailer::LinkIntoPlace(QFile::encodeName(Path("temporary")).toStdString(),
                                       QFile::encodeName(output).toStdString());
        // LinkIntoPlace answers with 0 on success or EEXIST when any entry holds the name.
        QCOMPARE(error, kind == "nothing" ? 0 : EEXIST);
        written = error == 0;
        // On success the temporary name is gone, leaving a single name for the file. On failure
        // the temporary stays for the test to remove.
        QCOMPARE(QFile::exists(Path("temporary")), !written);
        QFile::remove(Path("temporary"));
    } else {
        const thumbnailer::Outcome outcome = thumbnailer::WriteAtomically(
            QFile::encodeName(output).toStdString(),
            {reinterpret_cast<const std::uint8_t*>(thumbnail.constData()),
             std::size_t(thumbnail.size())},
            thumbnailer::Replace::kNever);
        written = outcome.ok();
        QCOMPARE(written, kind == "nothing");
        if (!written) {
            // With replacing forbidden, a taken name is a kCannotWrite whose reason is "<path>
            // already exists".
            QCOMPARE(outcome.status, thumbnailer::Status::kCannotWrite);
            QCOMPARE(outcome.reason, QFile::encodeName(output).toStdString() + " already exists");
        }
    }
    // Either the new bytes stand at the name, or the node there is exactly what it was.
    QCOMPARE(Describe(output), written ? "file " + QString::fromLatin1(thumbnail.toHex()) : before);
    QCOMPARE(ReadFile(Path("target.jpg")), QByteArray("somebody else's file"));
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "out.jpg", "target.jpg"}), QStringList());
}

void ThumbnailerOutputTest::NewFileOnEveryFileSystem_data() {
    QTest::addColumn<Offers>("offers");
    QTest::addColumn<bool>("taken");
    // Each way of taking a name is paired with the offers that force the writer onto it.
    const QList<std::pair<const char*, Offers>> systems{
        {"exclusive rename", Offers::kAll},
        {"hard link", Offers::kNoExclusiveRename},
        {"exclusive create", Offers::kNoRenameFlagsNorLinks}};
    for (const auto& [way, offers] : systems) {
        QTest::addRow("%s, name free", way) << offers << false;
        QTest::addRow("%s, name taken", way) << offers << true;
    }
}

// A new thumbnail (-n, or nothing at the name) is written whatever the file system offers, and
// never replaces a file that took the name meanwhile.
void ThumbnailerOutputTest::NewFileOnEveryFileSystem() {
    // A name that is already taken must refuse even the fallbacks, and a free name must be written
    // by each of them.
    QFETCH(Offers, offers);
    QFETCH(bool, taken);
    const QString output = Path("out.jpg");
    if (taken) {
        QVERIFY(WriteFile(output, "a user's own picture"));
    }
    const QByteArray thumbnail("the new thumbnail");
    for (const auto replace : {thumbnailer::Replace::kNever, thumbnailer::Replace::kAllowed}) {
        // With the name taken, only kNever is tried.
        if (replace == thumbnailer::Replace::kAllowed && taken) {
            continue;  // a replacement: the next test's matter
        }
        if (!taken) {
            // Each round starts with the name free again, so both kNever and kAllowed write a new
            // file.
            QFile::remove(output);  // the previous round's thumbnail
        }
        const thumbnailer::Outcome outcome = thumbnailer::WriteAtomically(
            QFile::encodeName(output).toStdString(), Bytes(thumbnail), replace,
            thumbnailer::AnythingButAFolder, CallsFor(offers));
        QCOMPARE(outcome.ok(), !taken);
        if (taken) {
            QCOMPARE(outcome.reason, QFile::encodeName(output).toStdString() + " already exists");
        }
        QCOMPARE(ReadFile(output), taken ? QByteArray("a user's own picture") : thumbnail);
        // Whichever way was used, no temporary file remains.
        QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "out.jpg"}), QStringList());
    }
}

void ThumbnailerOutputTest::ReplacesOnlyWhatWasVerified_data() {
    QTest::addColumn<Offers>("offers");
    QTest::addColumn<QString>("meanwhile");  // what happens right after the verification
    QTest::addColumn<bool>("replaced");
    // The exchange way and the way that checks and then renames are held to the same outcomes.
    for (const Offers offers : {Offers::kAll, Offers::kNoExchange}) {
        const char* way = offers == Offers::kAll ? "exchange" : "check and rename";
        QTest::addRow("%s: ours, untouched", way) << offers << "nothing" << true;
        QTest::addRow("%s: not ours", way) << offers << "not ours" << false;
        // A different file renamed onto the name after the check must not be replaced.
        QTest::addRow("%s: a user's file put at the name", way)
            << offers << "renamed over" << false;
        QTest::addRow("%s: rewritten in place", way) << offers << "rewritten" << false;
        // A name emptied after the check is taken by the new thumbnail.
        QTest::addRow("%s: removed", way) << offers << "removed" << true;
    }
}

// With replacing allowed, only a file the check accepts is replaced, and only if it is still
// that file at the moment of the replacement. The check here: the file starts with "ours".
void ThumbnailerOutputTest::ReplacesOnlyWhatWasVerified() {
    // The outcome depends only on the file that stands at OUTPUT when the replacement happens.
    QFETCH(Offers, offers);
    QFETCH(QString, meanwhile);
    QFETCH(bool, replaced);
    const QString output = Path("out.jpg");
    // Only the "not ours" row starts with a file that fails the check.
    const QByteArray earlier = meanwhile == "not ours" ? "a user's picture" : "ours, earlier";
    QVERIFY(WriteFile(output, earlier));
    const QByteArray users("a user's file, copied here during the conversion");
    int checks = 0;
    // The check reads the first four bytes through the descriptor it is given, so a negative
    // descriptor or a short file counts as not ours. Only its first call changes the folder; later
    // calls just read.
    const auto is_ours = [&](int fd) {
        char head[4] = {};
        const bool ours = fd >= 0 && ::pread(fd, head, 4, 0) == 4 && QByteArray(head, 4) == "ours";
        if (++checks == 1) {  // the verification: the world moves just after it
            if (meanwhile == "renamed over") {
                WriteFile(Path("incoming"), users);
                ::rename(QFile::encodeName(Path("incoming")).constData(),
                         QFile::encodeName(output).constData());
            } else if (meanwhile == "rewritten") {
                WriteFile(output, users);
            } else if (meanwhile == "removed") {
                QFile::remove(output);
            }
        }
        return ours;
    };
    const QByteArray thumbnail("the new thumbnail");
    // Replacing is allowed, with is_ours as the check and the row's offers as the calls.
    const thumbnailer::Outcome outcome =
        thumbnailer::WriteAtomically(QFile::encodeName(output).toStdString(), Bytes(thumbnail),
                                     thumbnailer::Replace::kAllowed, is_ours, CallsFor(offers));
    QCOMPARE(outcome.ok(), replaced);
    if (replaced) {
        QCOMPARE(ReadFile(output), thumbnail);
    } else {
        QCOMPARE(outcome.status, thumbnailer::Status::kCannotWrite);
        QCOMPARE(outcome.reason, QFile::encodeName(output).toStdString() + " already exists");
        // A refusal leaves in place whatever stood at the name: the untouched file, or the user's
        // bytes.
        QCOMPARE(ReadFile(output), meanwhile == "not ours" ? earlier : users);
    }
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "out.jpg"}), QStringList());
}

void ThumbnailerOutputTest::UndoKeepsWhatCameIn_data() {
    QTest::addColumn<QString>("meanwhile");  // at the output, right after the exchange
    QTest::addColumn<QString>("kept");       // the name the file that came in is kept under
    QTest::newRow("nothing") << "nothing"
                             << "";
    QTest::newRow("a user's copy written into our file") << "written"
                                                         << "out (2).jpg";
    QTest::newRow("a user's file moved in") << "moved"
                                            << "out (2).jpg";
    QTest::newRow("a user's copy, the next name taken") << "written, (2) taken"
                                                        << "out (3).jpg";
}

// An exchange that must be undone (the file it found was not the verified one) removes what
// comes back only when it is byte for byte the thumbnail written; anything a user put at the name
// in that moment is kept under a visible name and reported.
void ThumbnailerOutputTest::UndoKeepsWhatCameIn() {
    QFETCH(QString, meanwhile);
    QFETCH(QString, kept);
    const QString output = Path("out.jpg");
    // The first file passes the check, but is_ours renames the user's file over it right after, so
    // the exchange swaps the thumbnail with the user's file.
    QVERIFY(WriteFile(output, "ours, earlier"));
    // The next visible name is already taken, so the file that came in must be kept under "out
    // (3).jpg".
    if (meanwhile.endsWith("(2) taken")) {
        QVERIFY(WriteFile(Path("out (2).jpg"), "a user's other file"));
    }
    const QByteArray users("a user's file, put at the name during the conversion");
    const QByteArray copy("a user's copy, written at the name during the replacement");
    int checks = 0;
    // Its first call moves the user's file to the name, so the name no longer holds the file that
    // was checked.
    const auto is_ours = [&](int fd) {
        char head[4] = {};
        const bool ours = fd >= 0 && ::pread(fd, head, 4, 0) == 4 && QByteArray(head, 4) == "ours";
        if (++checks == 1) {  // the exchange will find the user's file instead
            WriteFile(Path("incoming"), users);
            ::rename(QFile::encodeName(Path("incoming")).constData(),
                     QFile::encodeName(output).constData());
        }
        return ours;
    };
    thumbnailer::PlaceCalls calls = thumbnailer::SystemPlaceCalls();
    int exchanges = 0;
    // Counts the successful exchanges. Just after the first, the row may change what stands at the
    // name before the exchange is undone.
    calls.rename_with_flags = [&](int folder, const char* from, const char* to, unsigned flags) {
        const int result = ::renameat2(folder, from, folder, to, flags);
        if (result == 0 && (flags & RENAME_EXCHANGE) != 0 && ++exchanges == 1) {
            if (meanwhile.startsWith("written")) {
                // Into the inode at the name: our thumbnail, until the exchange is undone.
                QFile file(output);
                // The name now holds our thumbnail's inode, and overwriting it means that what the
                // undo brings back is no longer our bytes.
                file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                file.write(copy);
            } else if (meanwhile == "moved") {
                // A new file replaces our thumbnail at the name. The undo then brings back that
                // file instead of the thumbnail.
                WriteFile(Path("incoming"), copy);
                ::rename(QFile::encodeName(Path("incoming")).constData(),
                         QFile::encodeName(output).constData());
            }
        }
        return result;
    };
    const QByteArray thumbnail("the new thumbnail");
    const thumbnailer::Outcome outcome =
        thumbnailer::WriteAtomically(QFile::encodeName(output).toStdString(), Bytes(thumbnail),
                                     thumbnailer::Replace::kAllowed, is_ours, calls);
    // The first exchange found the user's file, and the second one put it back at the name.
    QCOMPARE(exchanges, 2);  // the exchange and its undoing
    QVERIFY(!outcome.ok());
    QCOMPARE(outcome.reason, QFile::encodeName(output).toStdString() + " already exists");
    // The user's file is again at OUTPUT, with its bytes.
    QCOMPARE(ReadFile(output), users);
    QStringList expected{"in.jpg", "out.jpg"};
    if (kept.isEmpty()) {
        // When the bytes that came back are the thumbnail written, they are removed and nothing is
        // reported as kept.
        QCOMPARE(outcome.kept, std::string());
    } else {
        // Otherwise they are kept under the first free " (n)" name and reported through
        // outcome.kept.
        QCOMPARE(QString::fromStdString(outcome.kept), Path(kept));
        QCOMPARE(ReadFile(Path(kept)), copy);
        expected << kept;
        if (kept != "out (2).jpg") {
            QCOMPARE(ReadFile(Path("out (2).jpg")), QByteArray("a user's other file"));
            expected << "out (2).jpg";
        }
    }
    QCOMPARE(Leftovers(folder_->path(), expected), QStringList());
}

void ThumbnailerOutputTest::SpecialOutputRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("mode");
    // Each special node is tried under plain replacing, under -n and under -replace-own.
    const QList<std::pair<const char*, QStringList>> modes{
        {"replacing", {}}, {"-n", {"-n"}}, {"-replace-own", {"-replace-own"}}};
    for (const char* kind : {"FIFO", "socket", "device"}) {
        for (const auto& [name, mode] : modes) {
            QTest::addRow("%s, %s", kind, name) << kind << mode;
        }
    }
}

// Only a regular file or a symbolic link at OUTPUT is ever replaced: a FIFO, a socket or a device
// is judged without being opened, refused with exit 3, and left as it was.
void ThumbnailerOutputTest::SpecialOutputRefused() {
    // The converter must refuse a node that is neither a regular file nor a link without opening
    // it: opening a FIFO would wait, and a device could be read or written.
    QFETCH(QString, kind);
    QFETCH(QStringList, mode);
    const QString output = Path("node.jpg");
    const QByteArray name = QFile::encodeName(output);
    int socket_fd = -1;
    // Closes the socket on any way out, including a failed QCOMPARE that returns early.
    const auto close_socket = qScopeGuard([&] {
        if (socket_fd >= 0) {
            ::close(socket_fd);
        }
    });
    if (kind == "FIFO") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "socket") {
        // Binding a Unix socket to the path creates the socket node at OUTPUT.
        socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path must hold the name and a terminating NUL. The zero-initialised address supplies
        // the NUL.
        QVERIFY(static_cast<std::size_t>(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        QCOMPARE(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    } else {
        // mknod of a character device needs root, so the row is skipped without it.
        if (::geteuid() != 0) {
            QSKIP("making a device node needs root");
        }
        // The null device's numbers, in the test's own folder: never the system's node.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            // The skip message names the system's own error, for folders where device nodes cannot
            // be made at all.
            QSKIP(qPrintable("no device nodes here: " + QString::fromLocal8Bit(strerror(errno))));
        }
    }
    const QString before = Node(output);
    const ProcessResult run = RunThumbnailer(mode + ThumbArgs(16, 12, 85, output, Path("in.jpg")));
    QCOMPARE(run.exit_code, 3);
    // Only "a FIFO" is written here in full; the others take "a " before the kind.
    const QString article = kind == "FIFO" ? "a FIFO" : "a " + kind;
    QCOMPARE(run.err, ("thumbnailer: " + Path("in.jpg") + ": the output " + output + " is " +
                       article + "; only a regular file is replaced\n")
                          .toUtf8());
    // The node has the same type and inode, so it was neither replaced nor removed.
    QCOMPARE(Node(output), before);
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "node.jpg"}), QStringList());
}

// A converter killed between writing its temporary file and renaming it leaves the file; the
// next converter asked to sweep the folder removes it, and nothing else: not a live converter's
// file, not a user's file that merely looks like one.
void ThumbnailerOutputTest::LeftoversOfKilledConvertersSwept() {
    // The helper creates a temporary file in the folder, prints its path, and then waits to be
    // killed.
    QProcess killed;
    killed.start(KILLED_WRITER_HELPER, {folder_->path()});
    QVERIFY(killed.waitForReadyRead(10000));
    const QString leftover = QString::fromLocal8Bit(killed.readLine()).trimmed();
    // The helper's file must bear the name the sweep looks for, or the test proves nothing.
    QVERIFY2(thumbnailer::IsTemporaryName(QFileInfo(leftover).fileName().toStdString()),
             qPrintable(leftover));
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    QVERIFY(killed.waitForFinished(10000));
    // A SIGKILL gives the writer no chance to clean up, so the file remains.
    QVERIFY(QFileInfo::exists(leftover));
    // Killed right after creating it: empty.
    QVERIFY(WriteFile(Path(".marrowlake-tmp-0000000f"), {}));

    // A live converter's file: locked by this process until the end of the test.
    thumbnailer::Outcome created;
    // A temporary file held open by this process, like a live converter's. It lasts until the test
    // ends.
    const thumbnailer::TemporaryFile live = thumbnailer::TemporaryFile::Create(
        QFile::encodeName(folder_->path()).toStdString(), created);
    QVERIFY(created.ok());
    const QString live_path = QString::fromStdString(live.Path());
    // Look-alikes that are a user's.
    const QByteArray jpeg_start("\xFF\xD8\xFF\xE0", 4);
    // Only root can give a file to another user, so that look-alike is added only then.
    const bool root = ::geteuid() == 0;
    // In order: a .jpg suffix, upper-case hex digits, text instead of a JPEG start, a file with a
    // second hard link, a link, and a FIFO. The sweep must leave each one untouched.
    QStringList lookalikes{".marrowlake-tmp-0123abcd.jpg", ".marrowlake-tmp-0123ABCD",
                           ".marrowlake-tmp-0000000a",     ".marrowlake-tmp-0000000b",
                           ".marrowlake-tmp-0000000c",     ".marrowlake-tmp-0000000d"};
    QVERIFY(WriteFile(Path(lookalikes[0]), jpeg_start));
    QVERIFY(WriteFile(Path(lookalikes[1]), jpeg_start));
    QVERIFY(WriteFile(Path(lookalikes[2]), "a user's notes"));  // not a JPEG
    QVERIFY(WriteFile(Path(lookalikes[3]), jpeg_start));        // with a second name
    // The second name makes this file's link count 2.
    QCOMPARE(::link(QFile::encodeName(Path(lookalikes[3])).constData(),
                    QFile::encodeName(Path("second-name.jpg")).constData()),
             0);
    QVERIFY(QFile::link(Path("in.jpg"), Path(lookalikes[4])));
    QCOMPARE(::mkfifo(QFile::encodeName(Path(lookalikes[5])).constData(), 0600), 0);
    if (root) {  // another user's file
        lookalikes << ".marrowlake-tmp-0000000e";
        QVERIFY(WriteFile(Path(lookalikes[6]), jpeg_start));
        QCOMPARE(::chown(QFile::encodeName(Path(lookalikes[6])).constData(), 65534, 65534), 0);
    }
    // Node and bytes; a FIFO is never opened (that would wait for a writer).
    const auto state = [&](const QString& name) {
        // Bytes are read only from a regular file that is not a link, so the FIFO is never opened.
        const QFileInfo info(Path(name));
        return Node(Path(name)) + " " +
               (info.isFile() && !info.isSymLink() ? ReadFile(Path(name)).toHex() : QByteArray());
    };
    QMap<QString, QString> before;
    for (const QString& name : lookalikes) {
        before[name] = state(name);
    }

    // Without -sweep nothing is looked at.
    QCOMPARE(RunThumbnailer(ThumbArgs(16, 12, 85, Path("a.jpg"), Path("in.jpg"))).exit_code, 0);
    // A run without -sweep leaves the killed writer's file in place.
    QVERIFY(QFileInfo::exists(leftover));
    const ProcessResult swept = RunThumbnailer(
        QStringList{"-sweep"} + ThumbArgs(16, 12, 85, Path("b.jpg"), Path("in.jpg")));
    QVERIFY2(swept.exit_code == 0, swept.err);
    // With -sweep the killed writer's file and the empty one are removed. The live file and every
    // look-alike keep their node and their bytes.
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(!QFileInfo::exists(Path(".marrowlake-tmp-0000000f")));
    QVERIFY(QFileInfo::exists(live_path));
    for (const QString& name : lookalikes) {
        QCOMPARE(state(name), before[name]);
    }
}

// A real FUSE folder of the kind a desktop mounts for phones and shares (no hard links, no rename
// flags), served by a small pass-through file system of the tests.
void ThumbnailerOutputTest::RealShareWithoutLinksOrRenameFlags() {
    // The share is served from the backing folder, so results are read from the backing, past the
    // file system under test.
    const QString backing = Path("backing");
    const QString share = Path("share");
    QVERIFY(QDir().mkpath(backing) && QDir().mkpath(share));
    const MountedShare mounted(backing, share);
    // An empty Why() means the mount came up. Anything else is the reason it did not, given as the
    // skip message.
    if (!mounted.Why().isEmpty()) {
        QSKIP(qPrintable(mounted.Why()));
    }
    // The share is what it should be: neither of the two ways exists.
    QVERIFY(WriteFile(share + "/probe", "p"));
    QVERIFY(::link(QFile::encodeName(share + "/probe").constData(),
                   QFile::encodeName(share + "/probe-link").constData()) != 0);
    QCOMPARE(errno, EPERM);
    QVERIFY(::renameat2(AT_FDCWD, QFile::encodeName(share + "/probe").constData(), AT_FDCWD,
                        QFile::encodeName(share + "/probe-2").constData(), RENAME_NOREPLACE) != 0);
    QCOMPARE(errno, EINVAL);
    QVERIFY(QFile::remove(share + "/probe"));

    // A new thumbnail is written; a user's file at the name is kept.
    const QString output = share + "/out.jpg";
    // With -n the new thumbnail is still written, even though neither a link nor an exclusive
    // rename is available.
    QCOMPARE(
        RunThumbnailer(QStringList{"-n"} + ThumbArgs(16, 12, 80, output, Path("in.jpg"))).exit_code,
        0);
    QCOMPARE(QImageReader(backing + "/out.jpg").size(), QSize(16, 12));
    QVERIFY(WriteFile(share + "/user.jpg", "a user's own picture"));
    const ProcessResult kept = RunThumbnailer(
        QStringList{"-n"} + ThumbArgs(16, 12, 80, share + "/user.jpg", Path("in.jpg")));
    // The user's file at the name is refused with exit 3 and keeps its bytes.
    QCOMPARE(kept.exit_code, 3);
    QCOMPARE(ReadFile(backing + "/user.jpg"), QByteArray("a user's own picture"));
    // Our own thumbnail of that source is replaced (no exchange there: checked, then renamed).
    QCOMPARE(RunThumbnailer(ThumbArgs(8, 6, 80, output, Path("in.jpg"))).exit_code, 0);
    // The replacement is 8×6, so the earlier 16×12 thumbnail was replaced.
    QCOMPARE(QImageReader(backing + "/out.jpg").size(), QSize(8, 6));
    // The failed probe rename made no "probe-2", and no temporary file remains in the backing
    // folder.
    QCOMPARE(Leftovers(backing, {"out.jpg", "user.jpg"}), QStringList());
}

void ThumbnailerOutputTest::OneThreadSameBytes() {
    // Big enough that the default overlaps decoding and encoding on a second thread.
    QVERIFY(WriteFile(Path("big.jpg"), Cjpeg(Quadrants(1400, 1000), {"-sample", "1x1"})));
    // The converter is run with no -threads, with 2, and with 1, and the three outputs must be
    // identical bytes.
    const QStringList size{"-thumb", "560", "400", "-q", "85", "-o"};
    QByteArray bytes[3];
    const QStringList threads[3] = {{}, {"-threads", "2"}, {"-threads", "1"}};
    for (int i = 0; i < 3; ++i) {
        const QString output = Path(QString("out%1.jpg").arg(i));
        QCOMPARE(RunThumbnailer(threads[i] + size + QStringList{output, Path("big.jpg")}).exit_code,
                 0);
        bytes[i] = ReadFile(output);
    }
    QVERIFY(!bytes[0].isEmpty());
    // Threads change only the order of the work, never the bytes written.
    QCOMPARE(bytes[1], bytes[0]);
    QCOMPARE(bytes[2], bytes[0]);

#ifdef MARROWLAKE_ASAN
    // The sanitizer's leak check cannot run under ptrace, and starts threads of its own.
    QSKIP("the thread count is not seen under ASan");
#endif
    // -threads 1 really starts no thread (and the default does), seen by the system calls.
    const auto clones = [&](const QStringList& threads_option) {
        // strace -f follows every thread and process, and -qq keeps its own notices out of stderr.
        // Each clone or clone3 call adds one "clone" to stderr.
        const ProcessResult run = RunProgram(
            "strace",
            QStringList{"-f", "-qq", "-e", "trace=clone,clone3", "--", ThumbnailerPath()} +
                threads_option + size + QStringList{Path("traced.jpg"), Path("big.jpg")});
        // A failed run, for example where strace is missing or may not trace, returns -1 and the
        // test skips.
        return run.exit_code == 0 ? run.err.count("clone") : -1;
    };
    const int default_clones = clones({});
    if (default_clones < 0) {
        QSKIP("strace cannot trace the converter here");
    }
    // A default that starts no thread would make the zero below prove nothing.
    QVERIFY(default_clones > 0);
    QCOMPARE(clones({"-threads", "1"}), 0);
}

void ThumbnailerOutputTest::FoldersWithin_data() {
    QTest::addColumn<QString>("standing");  // what stands below out/ before the conversion
    QTest::addColumn<QString>("root");      // -within's folder, below the test's folder
    QTest::addColumn<QString>("output");    // below the test's folder
    QTest::addColumn<QString>("refused");   // the folder the reason names; empty when written
    // The first word of "standing" is the kind of obstacle and the rest is its path below out/; an
    // empty string stands for nothing.
    QTest::newRow("missing folders are made") << ""
                                              << "out"
                                              << "out/a/b/t.jpg"
                                              << "";
    QTest::newRow("folders already there") << "folder a/b"
                                           << "out"
                                           << "out/a/b/t.jpg"
                                           << "";
    // "chosen" is a link to out/. -within follows a link that is the chosen folder itself, and
    // only the folders below it are reached without following links.
    QTest::newRow("the chosen folder itself a link: followed") << ""
                                                               << "chosen"
                                                               << "chosen/a/t.jpg"
                                                               << "";
    QTest::newRow("a link to a folder elsewhere") << "link a"
                                                  << "out"
                                                  << "out/a/t.jpg"
                                                  << "out/a";
    // The refusal names the first folder that is not a real folder, here out/a/b, not the whole
    // output path.
    QTest::newRow("a link deeper down") << "link a/b"
                                        << "out"
                                        << "out/a/b/c/t.jpg"
                                        << "out/a/b";
    QTest::newRow("a dangling link") << "dangling a"
                                     << "out"
                                     << "out/a/t.jpg"
                                     << "out/a";
    QTest::newRow("a file in the way") << "file a"
                                       << "out"
                                       << "out/a/t.jpg"
                                       << "out/a";
}

// -within: each folder below the chosen one is reached without following a link, so a folder
// swapped for a link (or a file) never leads the thumbnail out of the chosen folder.
void ThumbnailerOutputTest::FoldersWithin() {
    QFETCH(QString, standing);
    QFETCH(QString, root);
    QFETCH(QString, output);
    QFETCH(QString, refused);
    const QString out = Path("out");
    const QString elsewhere = Path("elsewhere");
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(out, Path("chosen")));
    // section(' ', 0, 0) is the kind and section(' ', 1) the rest. An empty "standing" makes both
    // empty, so nothing is created.
    const QString kind = standing.section(' ', 0, 0);
    const QString at = out + "/" + standing.section(' ', 1);
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(at));
    } else if (kind == "link" || kind == "dangling") {
        // The link's parent folders are made first, so that out/a exists as a real folder before
        // out/a/b becomes a link.
        QVERIFY(QDir().mkpath(QFileInfo(at).path()));
        QVERIFY(QFile::link(kind == "link" ? elsewhere : Path("gone"), at));
    } else if (kind == "file") {
        QVERIFY(WriteFile(at, "a user's notes"));
    }
    const ProcessResult result = RunThumbnailer(QStringList{"-within", Path(root)} +
                                                ThumbArgs(8, 6, 85, Path(output), Path("in.jpg")));
    // Whatever the row, nothing is ever written through a link: elsewhere stays empty, and the
    // dangling link's target "gone" never comes into being.
    QVERIFY(QDir(elsewhere).isEmpty());
    QVERIFY(!QFileInfo::exists(Path("gone")));
    if (refused.isEmpty()) {
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(QImageReader(Path(output)).size(), QSize(8, 6));
        // The folders that were made hold only the thumbnail, and no temporary file is left.
        QCOMPARE(Leftovers(QFileInfo(Path(output)).path(), {"t.jpg"}), QStringList());
        return;
    }
    QCOMPARE(result.exit_code, 3);
    // The reason words come from the shared reason table, and the message ends with them.
    const std::string reason = contract::ReasonWords(
        contract::Reason::kNotAFolderBelow, {QFile::encodeName(Path(refused)).toStdString()});
    QVERIFY2(result.err.endsWith(QByteArray::fromStdString(reason) + "\n"), result.err);
    // A file in the way keeps its bytes, and a link stays a link.
    if (kind == "file") {
        QCOMPARE(ReadFile(at), QByteArray("a user's notes"));
    } else {
        QVERIFY(QFileInfo(at).isSymLink());
    }
}

void ThumbnailerOutputTest::FolderSwappedAfterItWasOpened_data() {
    QTest::addColumn<bool>("replace");  // an earlier thumbnail there is replaced, else a new name
    QTest::newRow("a new name") << false;
    QTest::newRow("replacing a file there") << true;
}

// The folder is checked once, when it is opened: a swap while the pixels are made (here after
// the opening) changes nothing, and the thumbnail, its temporary file and the replacement all
// stay in the folder that was checked.
void ThumbnailerOutputTest::FolderSwappedAfterItWasOpened() {
    // The place is opened inside out/a first. Only then is out/a moved aside and replaced by a
    // link to elsewhere.
    QFETCH(bool, replace);
    const QString out = Path("out");
    const QString elsewhere = Path("elsewhere");
    QVERIFY(QDir().mkpath(out + "/a"));
    QVERIFY(QDir().mkpath(elsewhere));
    if (replace) {
        QVERIFY(WriteFile(out + "/a/t.jpg", "an earlier thumbnail"));
        QVERIFY(WriteFile(elsewhere + "/t.jpg", "a file elsewhere"));
    }
    thumbnailer::OutputPlace place;
    // OpenWithin opens each folder from out/ down to a, without following links, and holds the
    // folder it opened.
    QVERIFY(thumbnailer::OutputPlace::OpenWithin(QFile::encodeName(out).toStdString(),
                                                 QFile::encodeName(out + "/a/t.jpg").toStdString(),
                                                 place)
                .ok());
    QVERIFY(QDir().rename(out + "/a", out + "/moved"));
    QVERIFY(QFile::link(elsewhere, out + "/a"));
    const QByteArray thumbnail("the new thumbnail");
    // WriteAtomically is given the place, not the path, so every step happens inside the folder
    // that was opened, now named out/moved.
    const thumbnailer::Outcome outcome = thumbnailer::WriteAtomically(
        place, Bytes(thumbnail),
        replace ? thumbnailer::Replace::kAllowed : thumbnailer::Replace::kNever);
    QVERIFY2(outcome.ok(), outcome.reason.c_str());
    QCOMPARE(ReadFile(out + "/moved/t.jpg"), thumbnail);
    QCOMPARE(Leftovers(out + "/moved", {"t.jpg"}), QStringList());
    // Hidden files are listed as well, so a temporary file left in elsewhere would show. Only the
    // file the test put there may be found.
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden),
             replace ? QStringList{"t.jpg"} : QStringList());
    if (replace) {
        QCOMPARE(ReadFile(elsewhere + "/t.jpg"), QByteArray("a file elsewhere"));
    }
}

void ThumbnailerOutputTest::DatesSetBeforeTheName_data() {
    QTest::addColumn<Offers>("offers");
    QTest::addColumn<bool>("user_moves_in");  // a user's file moved to OUTPUT after the placing
    QTest::newRow("dated") << Offers::kAll << false;
    QTest::newRow("dated, written in place on a share") << Offers::kNoRenameFlagsNorLinks << false;
    QTest::newRow("a user's file moved there after") << Offers::kAll << true;
    QTest::newRow("a user's file moved there after, on a share")
        << Offers::kNoRenameFlagsNorLinks << true;
}

// -keep-date dates the written file through its own descriptor before it takes its name: a
// user's file that comes to OUTPUT right after keeps its own date.
void ThumbnailerOutputTest::DatesSetBeforeTheName() {
    QFETCH(Offers, offers);
    QFETCH(bool, user_moves_in);
    const QString output = Path("out.jpg");
    const QString users = Path("users.jpg");
    // The user's file is dated 1'000'000'000 seconds, so it stands apart from the thumbnail's
    // 1'600'000'000.
    QVERIFY(WriteFile(users, "a user's own picture"));
    const timespec users_times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(users).constData(), users_times, 0), 0);
    thumbnailer::PlaceCalls calls = CallsFor(offers);
    const auto move_in = [&] {
        if (user_moves_in) {
            QCOMPARE(::rename(QFile::encodeName(users).constData(),
                              QFile::encodeName(output).constData()),
                     0);
        }
    };
    // Right after the file takes its name: by the rename, or by the exclusive creation that
    // follows the refused link on such a share.
    const auto rename = calls.rename_with_flags;
    // Wraps the row's rename so that a user's file is moved to OUTPUT right after any rename
    // succeeds. On the share every flagged rename fails, so this never fires there.
    calls.rename_with_flags = [&](int folder, const char* from, const char* to, unsigned flags) {
        const int result = rename(folder, from, to, flags);
        if (result == 0) {
            move_in();
        }
        return result;
    };
    thumbnailer::FileDates dates;
    dates.accessed = {1'500'000'000, 0};
    dates.modified = {1'600'000'000, 0};
    const QByteArray thumbnail("the new thumbnail");
    const thumbnailer::Outcome outcome = thumbnailer::WriteAtomically(
        thumbnailer::OutputPlace::Open(QFile::encodeName(output).toStdString()), Bytes(thumbnail),
        thumbnailer::Replace::kNever, thumbnailer::AnythingButAFolder, calls, &dates);
    QVERIFY2(outcome.ok(), outcome.reason.c_str());
    // On the share the name is taken by exclusive creation inside WriteAtomically, so the user's
    // file moves in only after it returns.
    if (offers == Offers::kNoRenameFlagsNorLinks) {
        move_in();
    }
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(output).constData(), &info), 0);
    QCOMPARE(ReadFile(output), user_moves_in ? QByteArray("a user's own picture") : thumbnail);
    // The user's file keeps its own modification time, showing that no date was set by the name
    // after placing. Otherwise the thumbnail carries the date that was asked for.
    QCOMPARE(info.st_mtim.tv_sec, user_moves_in ? 1'000'000'000 : 1'600'000'000);
}

void ThumbnailerOutputTest::NameTooLong_data() {
    QTest::addColumn<QString>("output");  // below the test's folder
    // A single name of 304 characters.
    QTest::newRow("a name longer than a name may be") << QString(300, 'n') + ".jpg";
    QString deep;
    // Components of 250 characters are added until the path reaches PATH_MAX. Each name is short
    // enough on its own, but the whole path is not.
    while (deep.size() < PATH_MAX) {
        deep += QString(250, 'd') + "/";
    }
    QTest::newRow("a path longer than a path may be") << deep + "t.jpg";
}

// A name the system cannot take is said to be too long, not taken or unwritable.
void ThumbnailerOutputTest::NameTooLong() {
    QFETCH(QString, output);
    // Both rows must end with exit 3 and the name-too-long reason, not with "already exists" or a
    // failed write.
    const ProcessResult result = RunThumbnailer(ThumbArgs(8, 6, 85, Path(output), Path("in.jpg")));
    QCOMPARE(result.exit_code, 3);
    const std::string reason = contract::ReasonWords(
        contract::Reason::kNameTooLong, {QFile::encodeName(Path(output)).toStdString()});
    // Only the first 200 bytes of stderr are shown on failure, since the message repeats the very
    // long path.
    QVERIFY2(result.err.endsWith(QByteArray::fromStdString(reason) + "\n"), result.err.left(200));
    // Nothing is left behind besides the input.
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg"}), QStringList());
}

QTEST_GUILESS_MAIN(ThumbnailerOutputTest)
#include "thumbnailer_output_test.moc"
