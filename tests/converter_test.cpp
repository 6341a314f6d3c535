// Tests of the converter's command line and of writing the converter out for a run.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "convert/converter.h"
#include "tests/support/picture_fixtures.h"

using namespace marrowlake;

class ConverterTest : public QObject {
    Q_OBJECT

  private slots:
    void CommandLineText_data();
    void CommandLineText();
    void WriteOutIsPrivateExecutableAndRemoved();
    void WriteOutFolderChoice_data();
    void WriteOutFolderChoice();
    void WriteOutNeverUsesAFileAlreadyThere();
    void WriteOutFailureIsAValue();
};

void ConverterTest::CommandLineText_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("never_replace");
    const QString converter = QStringLiteral("/tmp/marrowlake-Ab12/thumbnailer");
    QTest::newRow("example") << "/thumbs/a.jpg"
                             << "/pics/a.jpg"
                             << "\"" + converter +
                                    "\" -thumb 128 96 -q 85 -o \"/thumbs/a.jpg\" \"/pics/a.jpg\""
                             << false;
    QTest::newRow("spaces") << "/my thumbs/a b.jpg"
                            << "/my pics/a b.jpg"
                            << "\"" + converter +
                                   "\" -thumb 128 96 -q 85 -o \"/my thumbs/a b.jpg\" \"/my pics/a "
                                   "b.jpg\""
                            << false;
    // Quotes are not escaped in the shown text; the argument list carries the name unchanged.
    QTest::newRow("quotes") << "/out/say \"hi\".jpg"
                            << "/in/say \"hi\".jpg"
                            << "\"" + converter +
                                   "\" -thumb 128 96 -q 85 -o \"/out/say \"hi\".jpg\" \"/in/say "
                                   "\"hi\".jpg\""
                            << false;
    QTest::newRow("leading dashes")
        << "-o.jpg"
        << "--help.jpg"
        << "\"" + converter + "\" -thumb 128 96 -q 85 -o \"-o.jpg\" \"--help.jpg\"" << false;
    QTest::newRow("non-ASCII letters")
        << QStringLiteral("/Vorschau/Größe ärger.jpg") << QStringLiteral("/Фото/日本 ö.jpg")
        << "\"" + converter +
               QStringLiteral(
                   "\" -thumb 128 96 -q 85 -o \"/Vorschau/Größe ärger.jpg\" "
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
    if (never_replace) {
        expected.prepend(QStringLiteral("-n"));
    }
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

void ConverterTest::WriteOutIsPrivateExecutableAndRemoved() {
    QTemporaryDir base;
    const QByteArray program(
        "\x7f"
        "ELF not really a program",
        25);
    QString folder;
    QString path;
    {
        ConverterInstall::Result written = ConverterInstall::WriteOut(program, base.path());
        QVERIFY2(written.install, qPrintable(written.error));
        folder = written.install->FolderPath();
        path = written.install->ProgramPath();
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(base.path()).absoluteFilePath());
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        const auto owner_only =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        const auto all_bits = owner_only | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(folder) & all_bits, owner_only);
        QCOMPARE(QFile::permissions(path) & all_bits, owner_only);
        QCOMPARE(ReadFile(path), program);

        written.install->Remove();
        QVERIFY(!QFileInfo::exists(folder));
        written.install->Remove();  // a second removal is harmless
    }
    // Going out of scope without Remove() removes it as well.
    {
        ConverterInstall::Result written = ConverterInstall::WriteOut(program, base.path());
        QVERIFY(written.install);
        folder = written.install->FolderPath();
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QDir(base.path()).isEmpty());
}

void ConverterTest::WriteOutFolderChoice_data() {
    QTest::addColumn<bool>("temp_set");
    QTest::addColumn<bool>("runtime_set");
    QTest::addColumn<QString>("expected");  // "temp", "runtime" or "system"
    QTest::newRow("TEMP first") << true << true << "temp";
    QTest::newRow("else the runtime folder") << false << true << "runtime";
    QTest::newRow("else the system's temporary folder") << false << false << "system";
}

void ConverterTest::WriteOutFolderChoice() {
    QFETCH(bool, temp_set);
    QFETCH(bool, runtime_set);
    QFETCH(QString, expected);
    QTemporaryDir temp;
    QTemporaryDir runtime;
    const QByteArray saved_temp = qgetenv("TEMP");
    const QByteArray saved_runtime = qgetenv("XDG_RUNTIME_DIR");
    temp_set ? qputenv("TEMP", QFile::encodeName(temp.path())) : qunsetenv("TEMP");
    runtime_set ? qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()))
                : qunsetenv("XDG_RUNTIME_DIR");
    const QString base = ConverterTempBase();
    saved_temp.isNull() ? qunsetenv("TEMP") : qputenv("TEMP", saved_temp);
    saved_runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR")
                           : qputenv("XDG_RUNTIME_DIR", saved_runtime);
    const QString wanted = expected == QLatin1String("temp")      ? temp.path()
                           : expected == QLatin1String("runtime") ? runtime.path()
                                                                  : QDir::tempPath();
    QCOMPARE(base, wanted);
}

void ConverterTest::WriteOutNeverUsesAFileAlreadyThere() {
    // Whatever waits in the temporary folder, even under the converter's own name, is neither
    // started nor written through: every run gets a new folder and a new file.
    QTemporaryDir base;
    const QString planted = QDir(base.path()).filePath(QStringLiteral("thumbnailer"));
    QVERIFY(WriteFile(planted, "planted"));
    const ConverterInstall::Result first = ConverterInstall::WriteOut("first", base.path());
    const ConverterInstall::Result second = ConverterInstall::WriteOut("second", base.path());
    QVERIFY(first.install && second.install);
    QVERIFY(first.install->ProgramPath() != planted);
    QVERIFY(first.install->FolderPath() != second.install->FolderPath());
    QCOMPARE(ReadFile(first.install->ProgramPath()), QByteArray("first"));
    QCOMPARE(ReadFile(second.install->ProgramPath()), QByteArray("second"));
    QCOMPARE(ReadFile(planted), QByteArray("planted"));
}

void ConverterTest::WriteOutFailureIsAValue() {
    QTemporaryDir base;
    const QString missing = QDir(base.path()).filePath(QStringLiteral("no/such/folder"));
    const ConverterInstall::Result written = ConverterInstall::WriteOut("x", missing);
    QVERIFY(!written.install);
    QVERIFY(written.error.contains(missing));
}

QTEST_GUILESS_MAIN(ConverterTest)
#include "converter_test.moc"
