// Tests of the converter's command line and of writing the converter out for a run.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "contract/error_lines.h"
#include "convert/converter.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/broken_folders.h"
#include "tests/support/mounted_share.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(BrokenKind)

namespace {

// Puts environment variables back as they were when the test ends.
class EnvironmentKept {
  public:
    explicit EnvironmentKept(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            saved_.append({name, qgetenv(name)});
        }
    }
    ~EnvironmentKept() {
        for (const auto& [name, value] : saved_) {
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        }
    }
    EnvironmentKept(const EnvironmentKept&) = delete;
    EnvironmentKept& operator=(const EnvironmentKept&) = delete;

  private:
    QList<std::pair<const char*, QByteArray>> saved_;
};

}  // namespace

class ConverterTest : public QObject {
    Q_OBJECT

  private slots:
    void CommandLineText_data();
    void CommandLineText();
    void KeptFilesAreRead_data();
    void KeptFilesAreRead();
    void LibraryOptionsOnTheCommandLine_data();
    void LibraryOptionsOnTheCommandLine();
    void WriteOutIsPrivateExecutableAndRemoved();
    void FolderOrder_data();
    void FolderOrder();
    void BrokenFoldersArePassedOver_data();
    void BrokenFoldersArePassedOver();
    void ReadOnlyFolderIsPassedOver();
    void MissingTmpdirMakesNothingInTheCurrentFolder();
    void WriteOutNeverUsesAFileAlreadyThere();
    void FolderOnAShareGoesWhole_data();
    void FolderOnAShareGoesWhole();
    void SweepRemovesOnlyFoldersOfEndedRuns();
    void SweepLeavesWhatItCannotTrust_data();
    void SweepLeavesWhatItCannotTrust();
    void SweepCannotBeTurnedOnAnotherFolder();
};

void ConverterTest::CommandLineText_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("never_replace");
    const QString converter = QStringLiteral("/tmp/marrowlake-Ab12/thumbnailer");
    QTest::newRow("example")
        << "/thumbs/a.jpg"
        << "/pics/a.jpg"
        << "\"" + converter +
               "\" -replace-own -thumb 128 96 -q 85 -o \"/thumbs/a.jpg\" \"/pics/a.jpg\""
        << false;
    QTest::newRow("spaces")
        << "/my thumbs/a b.jpg"
        << "/my pics/a b.jpg"
        << "\"" + converter +
               "\" -replace-own -thumb 128 96 -q 85 -o \"/my thumbs/a b.jpg\" \"/my pics/a "
               "b.jpg\""
        << false;
    // Quotes are not escaped in the shown text; the argument list carries the name unchanged.
    QTest::newRow("quotes")
        << "/out/say \"hi\".jpg"
        << "/in/say \"hi\".jpg"
        << "\"" + converter +
               "\" -replace-own -thumb 128 96 -q 85 -o \"/out/say \"hi\".jpg\" \"/in/say "
               "\"hi\".jpg\""
        << false;
    QTest::newRow("leading dashes")
        << "-o.jpg"
        << "--help.jpg"
        << "\"" + converter + "\" -replace-own -thumb 128 96 -q 85 -o \"-o.jpg\" \"--help.jpg\""
        << false;
    QTest::newRow("non-ASCII letters")
        << QStringLiteral("/Vorschau/Größe ärger.jpg") << QStringLiteral("/Фото/日本 ö.jpg")
        << "\"" + converter +
               QStringLiteral(
                   "\" -replace-own -thumb 128 96 -q 85 -o \"/Vorschau/Größe ärger.jpg\" "
                   "\"/Фото/日本 ö.jpg\"")
        << false;
    // A name found absent: the converter is told to replace nothing that appears there.
    QTest::newRow("never replace") << "/thumbs/a (2).jpg"
                                   << "/pics/a.jpg"
                                   << "\"" + converter +
                                          "\" -n -thumb 128 96 -q 85 -o \"/thumbs/a (2).jpg\" "
                                          "\"/pics/a.jpg\""
                                   << true;
}

void ConverterTest::CommandLineText() {
    QFETCH(QString, output);
    QFETCH(QString, source);
    QFETCH(QString, line);
    QFETCH(bool, never_replace);
    const ConverterCall call{QStringLiteral("/tmp/marrowlake-Ab12/thumbnailer"),
                             128,
                             96,
                             85,
                             output,
                             source,
                             never_replace};
    QCOMPARE(ConverterCommandLine(call), line);
    // The started arguments come from the same pieces; "--" keeps a dash-led source a name.
    QStringList expected{"-thumb", "128", "96", "-q", "85", "-o", output, "--", source};
    // Either way the converter checks the name again as it puts the thumbnail in place.
    expected.prepend(never_replace ? QStringLiteral("-n") : QStringLiteral("-replace-own"));
    QCOMPARE(ConverterArguments(call), expected);
    // A batch that gives every processor a converter keeps each on one thread.
    ConverterCall one_thread = call;
    one_thread.threads = 1;
    QCOMPARE(
        ConverterCommandLine(one_thread),
        QString(line).replace(QLatin1String(" -thumb "), QLatin1String(" -threads 1 -thumb ")));
    const qsizetype size_at = expected.indexOf(QStringLiteral("-thumb"));
    expected.insert(size_at, QStringLiteral("1"));
    expected.insert(size_at, QStringLiteral("-threads"));
    QCOMPARE(ConverterArguments(one_thread), expected);
}

void ConverterTest::KeptFilesAreRead_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("lines");  // the converter's standard error
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("none") << "/t/a.jpg"
                          << QStringList{"thumbnailer: /p/a.jpg: /t/a.jpg already exists"}
                          << QStringList{};
    QTest::newRow("one, then the failure")
        << "/t/a.jpg"
        << QStringList{"thumbnailer: /p/a.jpg: a file found at /t/a.jpg was kept as /t/a (2).jpg",
                       "thumbnailer: /p/a.jpg: /t/a.jpg already exists"}
        << QStringList{"/t/a (2).jpg"};
    // Names are data: escapes undone, and the words of the line inside a name change nothing.
    QTest::newRow("escaped names")
        << "/t/x was kept as y\tz.jpg"
        << QStringList{"thumbnailer: /p/q: was kept as .jpg: a file found at /t/x was kept as "
                       "y\\tz.jpg was kept as /t/x was kept as y\\tz (2).jpg\\\\\\x01"}
        << QStringList{"/t/x was kept as y\tz (2).jpg\\\x01"};
    QTest::newRow("another output's line") << "/t/b.jpg"
                                           << QStringList{"thumbnailer: /p/a.jpg: a file found "
                                                          "at /t/a.jpg was kept as /t/a (2).jpg"}
                                           << QStringList{};
}

void ConverterTest::KeptFilesAreRead() {
    QFETCH(QString, output);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, kept);
    QCOMPARE(KeptFiles(lines, output), kept);
    // The line as the converter itself writes it reads back the same.
    for (const QString& name : kept) {
        const std::string line = contract::KeptLine("marrowlake-thumbnailer", "/p/q.jpg",
                                                    QFile::encodeName(output).toStdString(),
                                                    QFile::encodeName(name).toStdString());
        QCOMPARE(KeptFiles({QString::fromStdString(line).trimmed()}, output), QStringList{name});
    }
}

void ConverterTest::LibraryOptionsOnTheCommandLine_data() {
    QTest::addColumn<bool>("fit");
    QTest::addColumn<QString>("metadata");
    QTest::addColumn<bool>("keep_date");
    QTest::addColumn<QString>("middle");  // the shown line between the converter and " -q"
    QTest::newRow("defaults: as specified") << false << "" << false << " -n -thumb 128 96";
    QTest::newRow("a box") << true << "" << false << " -n -fit 128 96";
    QTest::newRow("metadata") << false << "no-location" << false
                              << " -n -metadata no-location -thumb 128 96";
    QTest::newRow("everything") << true << "all" << true
                                << " -n -metadata all -keep-date -fit 128 96";
}

void ConverterTest::LibraryOptionsOnTheCommandLine() {
    QFETCH(bool, fit);
    QFETCH(QString, metadata);
    QFETCH(bool, keep_date);
    QFETCH(QString, middle);
    ConverterCall call{QStringLiteral("/c/thumbnailer"), 128, 96, 85, "/o/a.jpg", "/i/a.jpg", true};
    call.fit = fit;
    call.metadata = metadata;
    call.keep_date = keep_date;
    const QString line = ConverterCommandLine(call);
    QCOMPARE(line, "\"/c/thumbnailer\"" + middle + " -q 85 -o \"/o/a.jpg\" \"/i/a.jpg\"");
    // What runs is what is shown.
    const QStringList arguments =
        middle.trimmed().split(' ') + QStringList{"-q", "85", "-o", "/o/a.jpg", "--", "/i/a.jpg"};
    QCOMPARE(ConverterArguments(call), arguments);
}

void ConverterTest::WriteOutIsPrivateExecutableAndRemoved() {
    QTemporaryDir base;
    const QByteArray program = ReadFile(ThumbnailerPath());
    QVERIFY(!program.isEmpty());
    QString folder;
    QString path;
    {
        ConverterInstall::Result written = ConverterInstall::WriteOut(program, {base.path()});
        QVERIFY2(written.install, qPrintable(written.error));
        folder = written.install->FolderPath();
        path = written.install->ProgramPath();
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(base.path()).absoluteFilePath());
        QVERIFY(QFileInfo(folder).fileName().startsWith(QStringLiteral("marrowlake-")));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        const auto owner_only =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        const auto all_bits = owner_only | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(folder) & all_bits, owner_only);
        QCOMPARE(QFile::permissions(path) & all_bits, owner_only);
        QCOMPARE(ReadFile(path), program);
        // Nothing but the converter and the lock that tells a sweep the folder is in use.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                        QDir::Name),
                 QStringList({"lock", "thumbnailer"}));

        written.install->Remove();
        QVERIFY(!QFileInfo::exists(folder));
        written.install->Remove();  // a second removal is harmless
    }
    // Going out of scope without Remove() removes it as well.
    {
        ConverterInstall::Result written = ConverterInstall::WriteOut(program, {base.path()});
        QVERIFY(written.install);
        folder = written.install->FolderPath();
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QDir(base.path()).isEmpty());
}

void ConverterTest::FolderOrder_data() {
    QTest::addColumn<QString>("temp");  // "" unset; "<dir>" a folder of the test; else as is
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("tmpdir");
    QTest::addColumn<QStringList>("expected");  // before /tmp and the cache folder
    QTest::newRow("all set") << "<temp>"
                             << "<runtime>"
                             << "<tmpdir>" << QStringList{"<temp>", "<runtime>", "<tmpdir>"};
    QTest::newRow("TEMP unset") << ""
                                << "<runtime>"
                                << "<tmpdir>" << QStringList{"<runtime>", "<tmpdir>"};
    QTest::newRow("none set") << ""
                              << ""
                              << "" << QStringList{};
    // A relative value would put the folder wherever the program was started.
    QTest::newRow("relative values left out") << "here"
                                              << "./runtime"
                                              << "<tmpdir>" << QStringList{"<tmpdir>"};
    QTest::newRow("a folder named twice is tried once") << "<temp>"
                                                        << "<temp>/"
                                                        << "/tmp" << QStringList{"<temp>"};
}

void ConverterTest::FolderOrder() {
    QFETCH(QString, temp);
    QFETCH(QString, runtime);
    QFETCH(QString, tmpdir);
    QFETCH(QStringList, expected);
    QTemporaryDir work;
    const auto resolve = [&work](QString text) {
        return text.replace(QRegularExpression(QStringLiteral("<(\\w+)>")),
                            work.path() + QStringLiteral("/\\1"));
    };
    const EnvironmentKept kept({"TEMP", "XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"});
    const QList<std::pair<const char*, QString>> values{
        {"TEMP", temp}, {"XDG_RUNTIME_DIR", runtime}, {"TMPDIR", tmpdir}};
    for (const auto& [variable, value] : values) {
        value.isEmpty() ? qunsetenv(variable)
                        : qputenv(variable, QFile::encodeName(resolve(value)));
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("cache"))));
    QStringList wanted;
    for (const QString& folder : expected) {
        wanted << resolve(folder);
    }
    wanted << QStringLiteral("/tmp") << work.filePath(QStringLiteral("cache"));
    QCOMPARE(ConverterFolderBases(), wanted);
}

void ConverterTest::BrokenFoldersArePassedOver_data() {
    QTest::addColumn<BrokenKind>("kind");
    QTest::addColumn<QString>("reason");  // the system's words when no other folder is given
    QTest::newRow("missing") << BrokenKind::kMissing << "No such file or directory";
    QTest::newRow("a file") << BrokenKind::kFile << "Not a directory";
    QTest::newRow("noexec") << BrokenKind::kNoExec << "mounted noexec";
    QTest::newRow("full") << BrokenKind::kFull << "No space left on device";
}

void ConverterTest::BrokenFoldersArePassedOver() {
    QFETCH(BrokenKind, kind);
    QFETCH(QString, reason);
    QTemporaryDir work;
    const QString broken = work.filePath(QStringLiteral("broken"));
    const QString good = work.filePath(QStringLiteral("good"));
    QVERIFY(QDir().mkpath(good));
    BrokenFolder folder;
    if (const QString why = folder.Make(kind, broken); !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    const QByteArray program = ReadFile(ThumbnailerPath());
    {
        const ConverterInstall::Result written =
            ConverterInstall::WriteOut(program, {broken, good});
        QVERIFY2(written.install, qPrintable(written.error));
        QCOMPARE(QFileInfo(written.install->FolderPath()).absolutePath(), good);
        // The install runs: the run can convert through it.
        QCOMPARE(RunProgram(written.install->ProgramPath(), {"--version"}).exit_code, 0);
    }
    // Alone, the folder fails with the system's reason, and leaves nothing in it.
    const ConverterInstall::Result alone = ConverterInstall::WriteOut(program, {broken});
    QVERIFY(!alone.install);
    QVERIFY2(alone.error.contains(broken) && alone.error.contains(reason), qPrintable(alone.error));
    QVERIFY(!alone.error.contains(QStringLiteral("Unknown error")));
    if (QFileInfo(broken).isDir()) {
        QCOMPARE(QDir(broken).entryList({"marrowlake-*", ".marrowlake-*"},
                                        QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }
}

// A folder the user cannot write to is passed over (checked without the superuser's rights,
// which permissions do not bind).
void ConverterTest::ReadOnlyFolderIsPassedOver() {
    QTemporaryDir work;
    const QString read_only = work.filePath(QStringLiteral("read-only"));
    const QString good = work.filePath(QStringLiteral("good"));
    QVERIFY(QDir().mkpath(read_only) && QDir().mkpath(good));
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(work.path(), everyone));
    QVERIFY(QFile::setPermissions(read_only, everyone));
    QVERIFY(
        QFile::setPermissions(good, everyone | QFileDevice::WriteGroup | QFileDevice::WriteOther));
    const QByteArray program = ReadFile(QStringLiteral("/bin/true"));
    const std::optional<QByteArray> answer = RunAsOrdinaryUser([&] {
        const ConverterInstall::Result alone = ConverterInstall::WriteOut(program, {read_only});
        const ConverterInstall::Result next =
            ConverterInstall::WriteOut(program, {read_only, good});
        return (alone.error + QLatin1Char('\n') +
                (next.install ? QFileInfo(next.install->FolderPath()).absolutePath() : next.error))
            .toUtf8();
    });
    QVERIFY2(answer, "the check could not run without the superuser's rights");
    const QList<QByteArray> lines = answer->split('\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).contains("Permission denied"), lines.at(0).constData());
    QCOMPARE(QString::fromUtf8(lines.at(1)), good);
}

void ConverterTest::MissingTmpdirMakesNothingInTheCurrentFolder() {
    QTemporaryDir work;
    const EnvironmentKept kept({"TEMP", "XDG_RUNTIME_DIR", "TMPDIR"});
    qunsetenv("TEMP");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", "/no/such/folder");
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    const ConverterInstall::Result written =
        ConverterInstall::WriteOut(ReadFile(ThumbnailerPath()));
    QVERIFY(QDir::setCurrent(here));
    QVERIFY2(written.install, qPrintable(written.error));
    QVERIFY(QFileInfo(written.install->FolderPath()).isAbsolute());
    QCOMPARE(QFileInfo(written.install->FolderPath()).absolutePath(), QStringLiteral("/tmp"));
    QVERIFY(QDir(work.path()).isEmpty());
}

void ConverterTest::WriteOutNeverUsesAFileAlreadyThere() {
    // Whatever waits in the temporary folder, even under the converter's own name, is neither
    // started nor written through: every run gets a new folder and a new file.
    QTemporaryDir base;
    const QString planted = QDir(base.path()).filePath(QStringLiteral("thumbnailer"));
    QVERIFY(WriteFile(planted, "planted"));
    const QByteArray program = ReadFile(QStringLiteral("/bin/true"));
    const ConverterInstall::Result first = ConverterInstall::WriteOut(program, {base.path()});
    const ConverterInstall::Result second = ConverterInstall::WriteOut(program, {base.path()});
    QVERIFY(first.install && second.install);
    QVERIFY(first.install->ProgramPath() != planted);
    QVERIFY(first.install->FolderPath() != second.install->FolderPath());
    QCOMPARE(ReadFile(first.install->ProgramPath()), program);
    QCOMPARE(ReadFile(second.install->ProgramPath()), program);
    QCOMPARE(ReadFile(planted), QByteArray("planted"));
}

void ConverterTest::FolderOnAShareGoesWhole_data() {
    QTest::addColumn<bool>("dead");
    QTest::newRow("answering") << false;
    QTest::newRow("not answering while removed") << true;
}

// A share comes after the local folders. One that keeps a removed open file under a hidden name
// kept the folder too, empty. One that does not answer does not hold the removal's caller; the
// folder goes once it answers.
void ConverterTest::FolderOnAShareGoesWhole() {
    QFETCH(bool, dead);
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString mount_point = work.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(backing) && QDir().mkpath(mount_point));
    const MountedShare share(backing, mount_point);
    if (!share.Why().isEmpty()) {
        QSKIP(qPrintable(share.Why()));
    }
    {
        // Tried last: every start of a converter there reads it from the share.
        const EnvironmentKept kept({"TEMP"});
        qputenv("TEMP", QFile::encodeName(mount_point));
        const QStringList bases = ConverterFolderBases();
        QVERIFY(bases.size() > 1);
        QCOMPARE(bases.constLast(), QDir::cleanPath(mount_point));
    }
    ConverterInstall::Result written =
        ConverterInstall::WriteOut(ReadFile(ThumbnailerPath()), {mount_point});
    QVERIFY2(written.install, qPrintable(written.error));
    const auto left = [&] {
        return QDir(backing).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    QCOMPARE(left().size(), 1);
    std::thread resume;
    if (dead) {
        share.Pause();
        // Should the removal wait for the share after all, this ends the wait, failing the check.
        resume = std::thread([&share] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            share.Resume();
        });
    }
    QElapsedTimer removal;
    removal.start();
    written.install->Remove();
    const qint64 removal_ms = removal.elapsed();
    if (dead) {
        share.Resume();
        resume.join();
    }
    QVERIFY2(removal_ms < 1000, qPrintable(QString::number(removal_ms)));
    QTRY_COMPARE_WITH_TIMEOUT(left(), QStringList(), 10000);
}

// A folder whose program is gone (killed before it could remove it) is swept by the next start;
// one whose program still runs is never touched, nor anything that only looks like one.
void ConverterTest::SweepRemovesOnlyFoldersOfEndedRuns() {
    QTemporaryDir base;
    const QByteArray program = ReadFile(QStringLiteral("/bin/true"));
    // A run killed outright: a child writes the converter out and is killed with SIGKILL.
    int channel[2];
    QVERIFY(::pipe(channel) == 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const ConverterInstall::Result written = ConverterInstall::WriteOut(program, {base.path()});
        const QByteArray folder =
            written.install ? QFile::encodeName(written.install->FolderPath()) : QByteArray();
        [[maybe_unused]] const ssize_t sent =
            ::write(channel[1], folder.constData(), folder.size());
        ::close(channel[1]);
        ::raise(SIGKILL);
    }
    ::close(channel[1]);
    QByteArray killed_folder;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        killed_folder.append(buffer, got);
    }
    ::close(channel[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(!killed_folder.isEmpty());
    QVERIFY(QFileInfo(QFile::decodeName(killed_folder)).isDir());

    // A running copy's folder, a look-alike without a lock, and a file of that name.
    const ConverterInstall::Result running = ConverterInstall::WriteOut(program, {base.path()});
    QVERIFY(running.install);
    const QString look_alike = QDir(base.path()).filePath(QStringLiteral("marrowlake-AbCdEf"));
    QVERIFY(WriteFile(look_alike + QStringLiteral("/thumbnailer"), "kept"));
    const QString a_file = QDir(base.path()).filePath(QStringLiteral("marrowlake-123456"));
    QVERIFY(WriteFile(a_file, "kept"));

    QCOMPARE(SweepConverterFolders({base.path()}), 1);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(killed_folder)));
    QCOMPARE(ReadFile(running.install->ProgramPath()), program);
    QCOMPARE(ReadFile(look_alike + QStringLiteral("/thumbnailer")), QByteArray("kept"));
    QCOMPARE(ReadFile(a_file), QByteArray("kept"));
    QCOMPARE(SweepConverterFolders({base.path()}), 0);  // nothing more to sweep
}

// A folder of an ended run holding anything a run does not leave, or whose lock is not a plain
// file, is left as it is; a FIFO named "lock" never holds the start.
void ConverterTest::SweepLeavesWhatItCannotTrust_data() {
    QTest::addColumn<QString>("odd");  // what the folder holds besides the converter
    QTest::newRow("FIFO lock") << "fifo:lock";
    QTest::newRow("folder lock") << "folder:lock";
    QTest::newRow("link lock") << "link:lock";
    QTest::newRow("sub-folder") << "folder:photos";
    QTest::newRow("FIFO") << "fifo:pipe";
}
void ConverterTest::SweepLeavesWhatItCannotTrust() {
    QFETCH(QString, odd);
    QTemporaryDir base;
    const QString folder = QDir(base.path()).filePath(QStringLiteral("marrowlake-Odd001"));
    QVERIFY(WriteFile(folder + QStringLiteral("/thumbnailer"), "kept"));
    const QString kind = odd.section(QLatin1Char(':'), 0, 0);
    const QString name = odd.section(QLatin1Char(':'), 1);
    if (name != QStringLiteral("lock")) {
        QVERIFY(WriteFile(folder + QStringLiteral("/lock"), {}));
    }
    const QByteArray odd_path = QFile::encodeName(folder + QLatin1Char('/') + name);
    if (kind == QStringLiteral("fifo")) {
        QCOMPARE(::mkfifo(odd_path.constData(), 0600), 0);
    } else if (kind == QStringLiteral("folder")) {
        QCOMPARE(::mkdir(odd_path.constData(), 0700), 0);
    } else {
        QVERIFY(WriteFile(folder + QStringLiteral("/elsewhere"), {}));
        QCOMPARE(::symlink("elsewhere", odd_path.constData()), 0);
    }
    QCOMPARE(SweepConverterFolders({base.path()}), 0);
    QCOMPARE(ReadFile(folder + QStringLiteral("/thumbnailer")), QByteArray("kept"));
    QVERIFY(QFileInfo::exists(QFile::decodeName(odd_path)) ||
            QFileInfo(QFile::decodeName(odd_path)).isSymLink());
}

// In a shared base folder without the sticky bit, someone who renames entries while the start
// sweeps (here another thread, swapping ended runs' folders and the user's own folders under the
// run folders' names) never gets a user's folder emptied.
void ConverterTest::SweepCannotBeTurnedOnAnotherFolder() {
    QTemporaryDir work;
    constexpr int kStarts = 200;
    constexpr int kPairs = 8;  // ended runs' folders, and as many of the user's, per start
    int swept = 0;
    for (int start = 0; start < kStarts; ++start) {
        const QString shared = work.filePath(QStringLiteral("start-%1").arg(start));
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0777), 0);  // no sticky bit
        const QDir at(shared);
        struct Pair {
            QByteArray dead, precious, aside;
        };
        std::vector<Pair> pairs;
        QSet<quint64> precious_inodes;
        for (int i = 0; i < kPairs; ++i) {
            const auto path = [&](const QString& name) {
                return QFile::encodeName(at.filePath(name.arg(i)));
            };
            pairs.push_back({path(QStringLiteral("marrowlake-Dead0%1")),
                             path(QStringLiteral("precious-%1")),
                             path(QStringLiteral("aside-%1"))});
            QVERIFY(WriteFile(QFile::decodeName(pairs.back().dead) + QStringLiteral("/lock"), {}));
            QVERIFY(WriteFile(QFile::decodeName(pairs.back().dead) + QStringLiteral("/thumbnailer"),
                              "old"));
            QVERIFY(
                WriteFile(QFile::decodeName(pairs.back().precious) + QStringLiteral("/photo.jpg"),
                          "the user's"));
            struct stat info {};
            QCOMPARE(::stat(pairs.back().precious.constData(), &info), 0);
            precious_inodes.insert(info.st_ino);
        }

        std::atomic<bool> racing{true};
        std::thread renamer([&] {
            while (racing) {
                for (const Pair& pair : pairs) {
                    std::rename(pair.dead.constData(), pair.aside.constData());
                    std::rename(pair.precious.constData(), pair.dead.constData());
                    std::rename(pair.dead.constData(), pair.precious.constData());
                    std::rename(pair.aside.constData(), pair.dead.constData());
                }
            }
        });
        swept += SweepConverterFolders({shared});
        racing = false;
        renamer.join();

        // The user's folders, under whichever names the renames left them: all there.
        int found = 0;
        for (const QString& name : at.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            struct stat info {};
            if (::stat(QFile::encodeName(at.filePath(name)).constData(), &info) == 0 &&
                precious_inodes.contains(info.st_ino)) {
                ++found;
                QVERIFY2(
                    ReadFile(at.filePath(name + QStringLiteral("/photo.jpg"))) ==
                        QByteArray("the user's"),
                    qPrintable(QStringLiteral("start %1: %2 was emptied").arg(start).arg(name)));
            }
        }
        QCOMPARE(found, kPairs);
    }
    QVERIFY(swept > 0);  // the sweep did its work in some of the starts
}

QTEST_GUILESS_MAIN(ConverterTest)
#include "converter_test.moc"
