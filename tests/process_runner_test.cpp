// Tests of what the converters' runs share, with real processes: the outcome of a program, the
// bar during a long wait, stopping programs.
#include <memory>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "base/translations.h"
#include "convert/process_runner.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/recording_progress.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

namespace {

// The outcome of a program run to its end, made as the converter pool makes it.
ProcessOutcome RunToEnd(const QString& program, const QStringList& arguments = {}) {
    // Works as the converter pool does. Standard input comes from the null device, so a program
    // that reads input gets end-of-file instead of waiting. Neither wait has a timeout. A program
    // that cannot start goes to NotStartedOutcome with Qt's error text, and one that ran goes to
    // EndedOutcome.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        return NotStartedOutcome(program, process.errorString());
    }
    process.waitForFinished(-1);
    return EndedOutcome(process);
}

}  // namespace

// The slots are only declared here and are defined below, each data function paired with the test
// of the same name.
class ProcessRunnerTest : public QObject {
    Q_OBJECT

  private slots:
    void Creep_data();
    void Creep();
    void WaitTextInGerman();
    void ExitCodesAndErrorLine_data();
    void ExitCodesAndErrorLine();
    void StartFailures_data();
    void StartFailures();
    void BarTextIsRestored_data();
    void BarTextIsRestored();
    void StopProgramsEndsThem_data();
    void StopProgramsEndsThem();
};

void ProcessRunnerTest::Creep_data() {
    QTest::addColumn<int>("poll");
    QTest::addColumn<QString>("bar_text");
    QTest::addColumn<int>("bar_value");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");  // empty: nothing shown on this poll
    QTest::addColumn<double>("value");  // -1: value not moved on this poll
    const QString file = QStringLiteral("Processing: a.jpg");
    QTest::newRow("poll 49: nothing") << 49 << file << 30 << 10 << "" << -1.0;
    QTest::newRow("10 files, poll 50")
        << 50 << file << 30 << 10 << "Processing: a.jpg, Please wait.. 0" << 30.0;
    QTest::newRow("poll 51: text only")
        << 51 << file << 30 << 10 << "Processing: a.jpg, Please wait.. 1" << -1.0;
    QTest::newRow("poll 200") << 200 << file << 30 << 10 << "Processing: a.jpg, Please wait.. 150"
                              << 31.0;
    QTest::newRow("poll 350") << 350 << file << 30 << 10 << "Processing: a.jpg, Please wait.. 300"
                              << 32.0;
    QTest::newRow("poll 1400 reaches the cap")
        << 1400 << file << 30 << 10 << "Processing: a.jpg, Please wait.. 1350" << 39.0;
    QTest::newRow("poll 1550 stays at the cap")
        << 1550 << file << 30 << 10 << "Processing: a.jpg, Please wait.. 1500" << 39.0;
    QTest::newRow("4 files: step 2.5 to 2")
        << 200 << file << 25 << 4 << "Processing: a.jpg, Please wait.. 150" << 27.0;
    QTest::newRow("4 files: cap 48")
        << 5000 << file << 25 << 4 << "Processing: a.jpg, Please wait.. 4950" << 48.0;
    QTest::newRow("20 files: step 0")
        << 1550 << file << 50 << 20 << "Processing: a.jpg, Please wait.. 1500" << 50.0;
    // A single file's value may pass 100: at poll 200 it goes from 100 to 110.
    QTest::newRow("one file: over 100")
        << 200 << file << 100 << 1 << "Processing: a.jpg, Please wait.. 150" << 110.0;
    QTest::newRow("empty bar text") << 52 << "" << 0 << 1 << "Please wait.. 2" << -1.0;
    // With no files, the text still counts but the value is left alone.
    QTest::newRow("empty list: text, no value")
        << 50 << file << 0 << 0 << "Processing: a.jpg, Please wait.. 0" << -1.0;
    // The bar's text is never read for placeholders.
    QTest::newRow("a name with a percent sign")
        << 51 << "Processing: 50%2 off.jpg" << 30 << 10
        << "Processing: 50%2 off.jpg, Please wait.. 1" << -1.0;
}

// CreepAtPoll returns nothing on quiet polls. When it does return, its value is optional, and
// value_or maps a missing value to the rows' -1.
void ProcessRunnerTest::Creep() {
    QFETCH(int, poll);
    QFETCH(QString, bar_text);
    QFETCH(int, bar_value);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<CreepUpdate> update = CreepAtPoll(poll, bar_text, bar_value, count);
    QCOMPARE(update.has_value(), !text.isEmpty());
    if (update) {
        QCOMPARE(update->text, text);
        QCOMPARE(update->value.value_or(-1.0), value);
    }
}

// While german is alive, the wait text uses the German wording and a typographic ellipsis, and it
// starts with a capital when the bar has no text of its own.
void ProcessRunnerTest::WaitTextInGerman() {
    const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
    QCOMPARE(german.Language(), QStringLiteral("de"));
    QCOMPARE(CreepAtPoll(52, QStringLiteral("Verarbeitung: a.jpg"), 30, 10).value().text,
             QStringLiteral("Verarbeitung: a.jpg, bitte warten … 2"));
    QCOMPARE(CreepAtPoll(52, QString(), 30, 10).value().text, QStringLiteral("Bitte warten … 2"));
}

void ProcessRunnerTest::ExitCodesAndErrorLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QString>("error_line");
    // A program that writes nothing to standard error has an empty error line.
    QTest::newRow("true") << "/bin/true" << QStringList() << 0 << "";
    QTest::newRow("false") << "/bin/false" << QStringList() << 1 << "";
    // The error line is the last non-empty line on standard error. The blank line after it, the
    // earlier "first" line and "noise" on standard output are all passed over.
    QTest::newRow("exit 7, last error line")
        << "/bin/sh"
        << QStringList{"-c",
                       "echo noise; echo first >&2; echo 'thumbnailer: a.jpg: broken' >&2; "
                       "echo >&2; exit 7"}
        << 7 << "thumbnailer: a.jpg: broken";
}

void ProcessRunnerTest::ExitCodesAndErrorLine() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QString, error_line);
    const ProcessOutcome outcome = RunToEnd(program, arguments);
    QVERIFY(outcome.started);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exit_code, exit_code);
    QCOMPARE(outcome.error_line, error_line);
}

void ProcessRunnerTest::StartFailures_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("result");
    // A missing program gives the same fixed result whether it is named by path or as a bare name
    // looked up on the path. A file that exists but may not be executed gives
    // kStartErrorPermissionDenied instead.
    QTest::newRow("not found") << "/no/such/program" << -2147221451;
    QTest::newRow("bare name not on the path") << "no-such-program-here" << -2147221451;
    QTest::newRow("not executable") << "plain" << kStartErrorPermissionDenied;
}

void ProcessRunnerTest::StartFailures() {
    QFETCH(QString, program);
    QFETCH(int, result);
    QTemporaryDir folder;
    // "plain" is a token that is replaced by a real file in the temporary folder. The file is
    // removed when folder goes out of scope.
    if (program == QLatin1String("plain")) {
        program = folder.filePath(QStringLiteral("plain"));
        QVERIFY(WriteFile(program, "#!/bin/sh\nexit 0\n"));  // mode 0644: cannot be started
    }
    const ProcessOutcome outcome = RunToEnd(program);
    QVERIFY(!outcome.started);
    QCOMPARE(outcome.exit_code, result);
    QVERIFY(!outcome.start_error.isEmpty());
}

void ProcessRunnerTest::BarTextIsRestored_data() {
    QTest::addColumn<QString>("bar_text");
    QTest::addColumn<QString>("final_text");
    QTest::newRow("file text") << "Processing: a.jpg"
                               << "Processing: a.jpg";
    QTest::newRow("empty text") << ""
                                << "Progress Bar";
}

// Poll 1 is well below 50, so ShowWaitPoll leaves the bar alone. RestoreBarText then sets the text
// exactly once and never the value. An empty starting text is restored as "Progress Bar".
void ProcessRunnerTest::BarTextIsRestored() {
    QFETCH(QString, bar_text);
    QFETCH(QString, final_text);
    ScriptedToolkit toolkit;
    RecordingProgress bar;
    const WaitDisplay display{&bar, bar_text, 30, 10};
    ShowWaitPoll(1, display, toolkit);  // no "Please wait.. " for a quick program
    RestoreBarText(display);
    QCOMPARE(bar.texts, QStringList{final_text});
    QVERIFY(bar.values.isEmpty());
}

// sleep ends when asked to stop. The shell traps TERM, so it keeps running until StopPrograms
// kills it.
void ProcessRunnerTest::StopProgramsEndsThem_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("script");
    QTest::newRow("stops when asked") << "/bin/sleep" << QString();
    // Killed once the grace period is over.
    QTest::newRow("ignores the request to stop") << "/bin/sh"
                                                 << "trap '' TERM; while :; do sleep 0.05; done";
}

void ProcessRunnerTest::StopProgramsEndsThem() {
    QFETCH(QString, program);
    QFETCH(QString, script);
#ifndef Q_OS_LINUX
    // Skipped elsewhere, because running() reads /proc.
    QSKIP("looks for the process in /proc");
#endif
    // A unique argument finds our process among all others.
    const QString marker = QStringLiteral("987.%1").arg(QCoreApplication::applicationPid());
    // Scans the command line of every /proc entry for the marker bytes. Entries whose cmdline
    // cannot be opened are skipped.
    const auto running = [&] {
        QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (proc.hasNext()) {
            QFile cmdline(proc.next() + QStringLiteral("/cmdline"));
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(marker.toUtf8())) {
                return true;
            }
        }
        return false;
    };
    auto process = std::make_unique<QProcess>();
    process->start(program,
                   script.isEmpty() ? QStringList{marker} : QStringList{"-c", script, marker});
    QVERIFY(process->waitForStarted());
    // QTRY_VERIFY retries, since the command line may not show the marker straight after the
    // start.
    QTRY_VERIFY(running());
    std::vector<std::unique_ptr<QProcess>> programs;
    programs.push_back(std::move(process));
    // StopPrograms takes ownership of the processes. The check right after it has no retry, so it
    // holds only if StopPrograms returns once the program is gone, including after the kill that
    // follows the grace period.
    StopPrograms(std::move(programs));
    QVERIFY(!running());
}

// Only QCoreApplication is created; the bar here is a RecordingProgress, not a widget.
QTEST_GUILESS_MAIN(ProcessRunnerTest)
#include "process_runner_test.moc"
