// The converter's command line and its safe output: usage errors, file names that are data,
// and outputs that must never cost the user a file.
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

class ThumbnailerOutputTest : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void HelpAndVersion();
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

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
    QByteArray source_;
};

void ThumbnailerOutputTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    source_ = Cjpeg(Quadrants(64, 48), {});
    QVERIFY(WriteFile(Path("in.jpg"), source_));
}

void ThumbnailerOutputTest::HelpAndVersion() {
    for (const char* option : {"--help", "--version"}) {
        const ProcessResult run = RunThumbnailer({option});
        QCOMPARE(run.exit_code, 0);
        QVERIFY(run.out.startsWith(option == QString("--help") ? "Usage: thumbnailer"
                                                               : "thumbnailer "));
    }
}

void ThumbnailerOutputTest::UsageError_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("negative width")
        << QStringList{"-thumb", "-5", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("non-numeric height")
        << QStringList{"-thumb", "5", "4x", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("plus sign") << QStringList{"-thumb", "+5", "4",     "-q",
                                              "85",     "-o", "o.jpg", "in.jpg"};
    QTest::newRow("side beyond JPEG")
        << QStringList{"-thumb", "65501", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("huge number") << QStringList{
        "-thumb", "99999999999999999999999", "4", "-q", "85", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("non-numeric quality")
        << QStringList{"-thumb", "5", "4", "-q", "high", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("no output switch")
        << QStringList{"-thumb", "5", "4", "-q", "85", "o.jpg", "in.jpg"};
    QTest::newRow("options out of order")
        << QStringList{"-q", "85", "-thumb", "5", "4", "-o", "o.jpg", "in.jpg"};
    QTest::newRow("no input") << QStringList{"-thumb", "5", "4", "-q", "85", "-o", "o.jpg"};
    QTest::newRow("two inputs") << QStringList{"-thumb", "5",     "4",      "-q",    "85",
                                               "-o",     "o.jpg", "in.jpg", "in.jpg"};
    QTest::newRow("dash name without --")
        << QStringList{"-thumb", "5", "4", "-q", "85", "-o", "o.jpg", "-in.jpg"};
    QTest::newRow("empty output") << QStringList{"-thumb", "5",  "4", "-q",
                                                 "85",     "-o", "",  "in.jpg"};
}

void ThumbnailerOutputTest::UsageError() {
    QFETCH(QStringList, args);
    QVERIFY(WriteFile(Path("-in.jpg"), source_));
    const ProcessResult run = RunThumbnailer(args, folder_->path());
    QCOMPARE(run.exit_code, 4);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.startsWith("thumbnailer: "));
    QVERIFY(!QFile::exists(Path("o.jpg")));
}

void ThumbnailerOutputTest::QualityClamped_data() {
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QString>("same_as");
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
    const QString output = "out " + name;
    // Relative names, run from the folder: `--` lets the input start with a dash.
    const ProcessResult run = RunThumbnailer(
        {"-thumb", "16", "12", "-q", "85", "-o", output, "--", name}, folder_->path());
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(QImageReader(Path(output)).size(), QSize(16, 12));
    QCOMPARE(ReadFile(Path(name)), source_);

    // A failure names the input on a single line, control characters escaped.
    QVERIFY(WriteFile(Path(name), "not a picture"));
    const ProcessResult failed = RunThumbnailer(
        {"-thumb", "16", "12", "-q", "85", "-o", output, "--", name}, folder_->path());
    QCOMPARE(failed.exit_code, 1);
    QCOMPARE(failed.err.count('\n'), 1);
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
        output = folder_->path() + "/./in.jpg";
    } else if (kind == "hardlink") {
        output = Path("link.jpg");
        QCOMPARE(::link(QFile::encodeName(Path("in.jpg")), QFile::encodeName(output)), 0);
    } else if (kind == "symlink") {
        output = Path("link.jpg");
        QVERIFY(QFile::link(Path("in.jpg"), output));
    } else if (kind == "folder") {
        output = Path("folder.jpg");
        QVERIFY(QDir().mkdir(output));
    }
    const ProcessResult run = RunThumbnailer(ThumbArgs(16, 12, 85, output, Path("in.jpg")));
    QCOMPARE(run.exit_code, 3);
    QCOMPARE(ReadFile(Path("in.jpg")), source_);
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "link.jpg"}), QStringList());
}

void ThumbnailerOutputTest::SymlinkAtOutputReplaced() {
    QVERIFY(WriteFile(Path("target.jpg"), "somebody else's file"));
    QVERIFY(QFile::link(Path("target.jpg"), Path("out.jpg")));
    QCOMPARE(RunThumbnailer(ThumbArgs(16, 12, 85, Path("out.jpg"), Path("in.jpg"))).exit_code, 0);
    QVERIFY(!QFileInfo(Path("out.jpg")).isSymLink());
    QCOMPARE(QImageReader(Path("out.jpg")).size(), QSize(16, 12));
    QCOMPARE(ReadFile(Path("target.jpg")), QByteArray("somebody else's file"));
}

void ThumbnailerOutputTest::SpecialInputRefused() {
    // A FIFO named like a picture (directly or behind a link) is refused at once, never read:
    // reading it would block forever.
    QCOMPARE(::mkfifo(QFile::encodeName(Path("pipe.jpg")), 0600), 0);
    QVERIFY(QFile::link(Path("pipe.jpg"), Path("pipe-link.jpg")));
    QVERIFY(QDir().mkdir(Path("folder.jpg")));
    for (const char* name : {"pipe.jpg", "pipe-link.jpg", "folder.jpg", "missing.jpg"}) {
        const ProcessResult run =
            RunThumbnailer(ThumbArgs(16, 12, 85, Path("out.jpg"), Path(name)));
        QCOMPARE(run.exit_code, 1);
        QVERIFY(!QFile::exists(Path("out.jpg")));
    }
}

QTEST_GUILESS_MAIN(ThumbnailerOutputTest)
#include "thumbnailer_output_test.moc"
