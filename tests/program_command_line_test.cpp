// The program itself started with its own options: --help and --version answer without any
// window (no display is reachable), and a file argument left out is named on standard error.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/files.h"

namespace {

const QString kProgram = QStringLiteral(MARROWLAKE_PROGRAM_DIR "/marrowlake");

// An environment in which any attempt to open a window fails: X11 asked for, no display.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

}  // namespace

class ProgramCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    // In the user's language, --help keeps the options, the paths and the key as they are;
    // --version is the same in every language.
    void InformationWithoutAWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("first_line");
        QTest::newRow("--help") << "" << QStringList{"--help"}
                                << "Usage: marrowlake [FILE|FOLDER]...";
        QTest::newRow("-h among files")
            << "" << QStringList{"a.jpg", "-h"} << "Usage: marrowlake [FILE|FOLDER]...";
        QTest::newRow("--version") << "" << QStringList{"--version"} << "Marrowlake Imaging 1.0.0";
        QTest::newRow("--help in German")
            << "de" << QStringList{"--help"} << "Aufruf: marrowlake [DATEI|ORDNER]...";
        QTest::newRow("-h in French")
            << "fr" << QStringList{"-h"} << "Utilisation\u00a0: marrowlake [FICHIER|DOSSIER]...";
        QTest::newRow("--version in Spanish")
            << "es" << QStringList{"--version"} << "Marrowlake Imaging 1.0.0";
    }
    void InformationWithoutAWindow() {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, first_line);
        QProcessEnvironment environment = WithoutDisplay();
        if (!language.isEmpty()) {
            environment.remove(QStringLiteral("LC_ALL"));
            environment.remove(QStringLiteral("LC_MESSAGES"));
            environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            environment.insert(QStringLiteral("LANGUAGE"), language);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(kProgram, arguments);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardError(), QByteArray());
        const QString output = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(output.section(QLatin1Char('\n'), 0, 0), first_line);
        QVERIFY(output.endsWith(QLatin1Char('\n')));
        if (!arguments.contains(QStringLiteral("--version"))) {
            for (const char* data :
                 {"  -h, --help ", "      --version ",
                  "$XDG_CONFIG_HOME/Quillmoor/Marrowlake Imaging.conf",
                  "~/.config/Quillmoor/Marrowlake Imaging.conf", "\n  Converters=N   "}) {
                QVERIFY2(output.contains(QLatin1String(data)), data);
            }
        }
    }

    // Each file argument left out is one line on standard error, and the window opens all
    // the same (the list it shows: MainWindowTest::FileArgumentsJoinTheListAfterStartUp). A
    // name that is not UTF-8 is there, but named for what it is, not as missing.
    void LeftOutArgumentsAreNamedOnStandardError() {
        QTemporaryDir work;
        QVERIFY(marrowlake::WriteFile(work.filePath(QStringLiteral("one.jpg")), "x"));
        const QByteArray latin1 = QFile::encodeName(work.path()) + "/caf\xE9.jpg";
        const int made = ::open(latin1.constData(), O_CREAT | O_WRONLY | O_EXCL, 0600);
        QVERIFY(made >= 0);
        ::close(made);
        QTemporaryDir runtime;  // keeps Qt's own warning about a missing one off standard error
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work.path());
        QByteArray errors;
        connect(&program, &QProcess::readyReadStandardError, this,
                [&] { errors += program.readAllStandardError(); });
        // The shell hands over the name's bytes as they are; QProcess would encode them.
        program.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QStringLiteral(R"sh(exec "$0" "$(printf 'caf\351.jpg')" missing.jpg one.jpg)sh"),
             kProgram});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(errors.count('\n') >= 2 || program.state() == QProcess::NotRunning,
                                 30000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(errors, QByteArray("marrowlake: caf\xEF\xBF\xBD.jpg: the name is not valid UTF-8\n"
                                    "marrowlake: missing.jpg: No such file or directory\n"));
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
    }
};

QTEST_MAIN(ProgramCommandLineTest)
#include "program_command_line_test.moc"
