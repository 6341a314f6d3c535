// Tests of starting a program and waiting for it, with real processes.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/translations.h"
#include "convert/process_runner.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/recording_progress.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

class ProcessRunnerTest : public QObject {
    Q_OBJECT

  private slots:
    void WindowStyleClamp_data();
    void WindowStyleClamp();
    void Creep_data();
    void Creep();
    void WaitTextInGerman();
    void ExitCodesAndErrorLine_data();
    void ExitCodesAndErrorLine();
    void StartFailures_data();
    void StartFailures();
    void ArgumentsAreNeverReSplit();
    void BarTextIsRestored_data();
    void BarTextIsRestored();
    void LongWaitCountsAndCreeps();
    void EndRequestKillsTheProgram_data();
    void EndRequestKillsTheProgram();
};

void ProcessRunnerTest::WindowStyleClamp_data() {
    QTest::addColumn<std::optional<int>>("style");
    QTest::addColumn<int>("used");
    QTest::newRow("none") << std::optional<int>() << 6;
    QTest::newRow("hidden") << std::optional<int>(0) << 0;
    QTest::newRow("5 passes") << std::optional<int>(5) << 5;
    QTest::newRow("9") << std::optional<int>(9) << 6;
    QTest::newRow("-1") << std::optional<int>(-1) << 6;
}

void ProcessRunnerTest::WindowStyleClamp() {
    QFETCH(std::optional<int>, style);
    QFETCH(int, used);
    QCOMPARE(ClampWindowStyle(style), used);
}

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
    QTest::newRow("one file: over 100")
        << 200 << file << 100 << 1 << "Processing: a.jpg, Please wait.. 150" << 110.0;
    QTest::newRow("empty bar text") << 52 << "" << 0 << 1 << "Please wait.. 2" << -1.0;
    QTest::newRow("empty list: text, no value")
        << 50 << file << 0 << 0 << "Processing: a.jpg, Please wait.. 0" << -1.0;
    // The bar's text is never read for placeholders.
    QTest::newRow("a name with a percent sign")
        << 51 << "Processing: 50%2 off.jpg" << 30 << 10
        << "Processing: 50%2 off.jpg, Please wait.. 1" << -1.0;
}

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
    QTest::newRow("true") << "/bin/true" << QStringList() << 0 << "";
    QTest::newRow("false") << "/bin/false" << QStringList() << 1 << "";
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
    ScriptedToolkit toolkit;
    const ProcessOutcome outcome = RunAndWait(program, arguments, 0, {}, toolkit);
    QVERIFY(outcome.started);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exit_code, exit_code);
    QCOMPARE(outcome.error_line, error_line);
    QVERIFY(toolkit.pumps >= 1);  // window events ran during the wait
}

void ProcessRunnerTest::StartFailures_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("result");
    QTest::newRow("not found") << "/no/such/program" << -2147221451;
    QTest::newRow("bare name not on the path") << "no-such-program-here" << -2147221451;
    QTest::newRow("not executable") << "plain" << kStartErrorPermissionDenied;
}

void ProcessRunnerTest::StartFailures() {
    QFETCH(QString, program);
    QFETCH(int, result);
    QTemporaryDir folder;
    if (program == QLatin1String("plain")) {
        program = folder.filePath(QStringLiteral("plain"));
        QVERIFY(WriteFile(program, "#!/bin/sh\nexit 0\n"));  // mode 0644: cannot be started
    }
    ScriptedToolkit toolkit;
    RecordingProgress bar;
    const ProcessOutcome outcome =
        RunAndWait(program, {}, 0, {&bar, QStringLiteral("Processing: a.jpg"), 10, 1}, toolkit);
    QVERIFY(!outcome.started);
    QCOMPARE(outcome.exit_code, result);
    QVERIFY(!outcome.start_error.isEmpty());
    QVERIFY(bar.texts.isEmpty());  // the bar is not touched
    QVERIFY(bar.values.isEmpty());
}

void ProcessRunnerTest::ArgumentsAreNeverReSplit() {
    // Names with spaces, quotes, dashes and shell characters arrive as they are.
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("args"));
    const QStringList tricky{"a b", "say \"hi\"", "-o", "$(touch x)", QStringLiteral("Größe")};
    ScriptedToolkit toolkit;
    const ProcessOutcome outcome = RunAndWait(
        QStringLiteral("/bin/sh"),
        QStringList{"-c", "printf '%s\\n' \"$@\" > \"$0\"", out} + tricky, 0, {}, toolkit);
    QCOMPARE(outcome.exit_code, 0);
    QCOMPARE(QString::fromUtf8(ReadFile(out)), tricky.join(QLatin1Char('\n')) + "\n");
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("x"))));
}

void ProcessRunnerTest::BarTextIsRestored_data() {
    QTest::addColumn<QString>("bar_text");
    QTest::addColumn<QString>("final_text");
    QTest::newRow("file text") << "Processing: a.jpg"
                               << "Processing: a.jpg";
    QTest::newRow("empty text") << ""
                                << "Progress Bar";
}

void ProcessRunnerTest::BarTextIsRestored() {
    QFETCH(QString, bar_text);
    QFETCH(QString, final_text);
    ScriptedToolkit toolkit;
    RecordingProgress bar;
    const ProcessOutcome outcome =
        RunAndWait(QStringLiteral("/bin/true"), {}, 0, {&bar, bar_text, 30, 10}, toolkit);
    QCOMPARE(outcome.exit_code, 0);
    QCOMPARE(bar.texts, QStringList{final_text});  // no "Please wait.. " for a quick program
    QVERIFY(bar.values.isEmpty());
}

void ProcessRunnerTest::LongWaitCountsAndCreeps() {
    // The waiting text starts on the 50th poll; short polls keep the test quick, and the program
    // ends only once the bar has shown two counts.
    QTemporaryDir folder;
    const QString go = folder.filePath(QStringLiteral("go"));
    ScriptedToolkit toolkit;
    RecordingProgress bar;
    toolkit.on_pump = [&] {
        if (bar.texts.size() >= 2 && !QFileInfo::exists(go)) {
            QVERIFY(WriteFile(go, {}));
        }
    };
    const ProcessOutcome outcome = RunAndWait(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("while [ ! -e \"$0\" ]; do sleep 0.01; done"), go}, 0,
        {&bar, QStringLiteral("Processing: a.jpg"), 30, 10}, toolkit, std::chrono::milliseconds(1));
    QCOMPARE(outcome.exit_code, 0);
    QVERIFY2(bar.texts.size() >= 3, qPrintable(bar.texts.join(QLatin1Char('|'))));
    QCOMPARE(bar.texts.at(0), QStringLiteral("Processing: a.jpg, Please wait.. 0"));
    QCOMPARE(bar.texts.at(1), QStringLiteral("Processing: a.jpg, Please wait.. 1"));
    QCOMPARE(bar.texts.constLast(), QStringLiteral("Processing: a.jpg"));
    QCOMPARE(bar.values.value(0), 30.0);  // poll 50 sets the file's start value
}

void ProcessRunnerTest::EndRequestKillsTheProgram_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("script");
    QTest::newRow("stops when asked") << "/bin/sleep" << QString();
    // Killed once the grace period is over.
    QTest::newRow("ignores the request to stop") << "/bin/sh"
                                                 << "trap '' TERM; while :; do sleep 0.05; done";
}

void ProcessRunnerTest::EndRequestKillsTheProgram() {
    QFETCH(QString, program);
    QFETCH(QString, script);
#ifndef Q_OS_LINUX
    QSKIP("looks for the process in /proc");
#endif
    // A unique argument finds our process among all others.
    const QString marker = QStringLiteral("987.%1").arg(QCoreApplication::applicationPid());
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
    ScriptedToolkit toolkit;
    RecordingProgress bar;
    bool seen_running = false;
    toolkit.on_pump = [&] {
        seen_running = running();
        toolkit.RequestEnd();  // as the window's close handler does
    };
    const ProcessOutcome outcome = RunAndWait(
        program, script.isEmpty() ? QStringList{marker} : QStringList{"-c", script, marker}, 0,
        {&bar, QStringLiteral("Processing: a.jpg"), 0, 1}, toolkit);
    QVERIFY(seen_running);
    QVERIFY(outcome.ended_early);
    QVERIFY(!running());
    QVERIFY(bar.texts.isEmpty());  // nothing more is shown once the program is ending
}

QTEST_GUILESS_MAIN(ProcessRunnerTest)
#include "process_runner_test.moc"
