// SIGTERM, SIGHUP and SIGINT end the program as closing the window does: in the window's own
// process during a run, and for the real program from outside.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/stop_signals.h"
#include "base/settings.h"
#include "convert/converter.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/child_processes.h"
#include "tests/support/mounted_share.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/slow_stand_in.h"
#include "tests/support/stalled_files.h"
#include "tests/support/store_sandbox.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

class StopSignalsTest : public QObject {
    Q_OBJECT

  private slots:
    void EachSignalReachesTheWindowThread_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void EachSignalReachesTheWindowThread() {
        QFETCH(int, number);
        struct sigaction before {};
        QCOMPARE(::sigaction(number, nullptr, &before), 0);
        {
            const StopSignals stop_signals;
            QVERIFY(stop_signals.Catching());
            QList<int> received;
            connect(&stop_signals, &StopSignals::Received, this,
                    [&received](int signal) { received << signal; });
            QCOMPARE(::raise(number), 0);
            QTRY_COMPARE(received, QList<int>{number});
            // Served: the next one is a request again, not the emergency end.
            QCOMPARE(::raise(number), 0);
            QTRY_COMPARE(received, QList<int>({number, number}));
        }
        struct sigaction after {};
        QCOMPARE(::sigaction(number, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // A window thread stuck in a call that never returns reads no signal: the watchdog ends the
    // program soon after the first, its converter folder removed, also when a logout's SIGHUP
    // and SIGTERM come together. Seen in a child process whose window thread never reads.
    void StuckWindowThreadEndsWithItsFolderRemoved_data() {
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
        QTest::newRow("SIGTERM and SIGHUP") << QList<int>{SIGTERM, SIGHUP};
        QTest::newRow("SIGINT twice") << QList<int>{SIGINT, SIGINT};
    }
    void StuckWindowThreadEndsWithItsFolderRemoved() {
        QFETCH(QList<int>, sent);
        QTemporaryDir base;
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const StopSignals stop_signals(nullptr, std::chrono::milliseconds(300));
            const ConverterFolder::Result made = ConverterFolder::Make(base.path());
            const char said = made.folder ? 'y' : 'n';
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &said, 1);
            for (const int number : sent) {
                ::raise(number);  // read by nobody: this thread is busy elsewhere
            }
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char said = 0;
        QCOMPARE(::read(ready[0], &said, 1), 1);
        ::close(ready[0]);
        QCOMPARE(said, 'y');
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 128 + sent.first());
        QVERIFY2(QDir(base.path()).isEmpty(), "the converter folder was left behind");
    }

    // The watchdog's removal of the converter folders waits on a share that stopped answering
    // (their base, a link, is turned to it after they were made): the watchdog gives it a
    // moment, not the program's end, and the program ends in time all the same.
    void WatchdogEndsInTimeWhenTheFolderCannotBeRemoved() {
        QTemporaryDir work;
        const QString backing = work.filePath(QStringLiteral("backing"));
        const QString mount_point = work.filePath(QStringLiteral("share"));
        const QString base = work.filePath(QStringLiteral("base"));
        QVERIFY(QDir().mkpath(backing) && QDir().mkpath(mount_point));
        QVERIFY(QDir().mkpath(work.filePath(QStringLiteral("local"))));
        QVERIFY(QFile::link(work.filePath(QStringLiteral("local")), base));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const StopSignals stop_signals(nullptr, std::chrono::milliseconds(300));
            const ConverterFolder::Result made = ConverterFolder::Make(base);
            const char said = made.folder ? 'y' : 'n';
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &said, 1);
            for (;;) {
                ::pause();  // the window thread, stuck
            }
        }
        ::close(ready[1]);
        char said = 0;
        QCOMPARE(::read(ready[0], &said, 1), 1);
        ::close(ready[0]);
        QCOMPARE(said, 'y');
        const MountedShare share(backing, mount_point);
        if (!share.Why().isEmpty()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            QSKIP(qPrintable(share.Why()));
        }
        QVERIFY(QFile::remove(base) && QFile::link(mount_point, base));
        share.Pause();
        // Should the program wait for the share after all, this lets it end, failing the check.
        std::thread resume([&share] {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            share.Resume();
        });
        QElapsedTimer since_signal;
        since_signal.start();
        QCOMPARE(::kill(child, SIGTERM), 0);
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, 0);
        const qint64 ended_ms = since_signal.elapsed();
        share.Resume();
        resume.join();
        QCOMPARE(ended, child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 128 + SIGTERM);
        QVERIFY2(ended_ms < 300 + kCleanupLimit.count() + 1500,
                 qPrintable(QString::number(ended_ms)));
    }

    // The same without a share: from the signal on, every open of the folders' base waits in
    // the kernel. The program ends in time, the folder is left, and the next start's sweep
    // removes it once the base answers again.
    void WatchdogLeavesAFolderItCannotReachToTheSweep() {
        QTemporaryDir base;
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const StopSignals stop_signals(nullptr, std::chrono::milliseconds(300));
            const ConverterFolder::Result made = ConverterFolder::Make(base.path());
            const char said = made.folder ? 'y' : 'n';
            [[maybe_unused]] const ssize_t written = ::write(ready[1], &said, 1);
            for (;;) {
                ::pause();  // the window thread, stuck
            }
        }
        ::close(ready[1]);
        char said = 0;
        QCOMPARE(::read(ready[0], &said, 1), 1);
        ::close(ready[0]);
        QCOMPARE(said, 'y');
        StalledFiles stalled;  // only now: the child keeps no copy of its descriptor
        if (!stalled.Why().isEmpty() || !stalled.StallOpens(base.path())) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            QSKIP(qPrintable(stalled.Why()));
        }
        QElapsedTimer since_signal;
        since_signal.start();
        QCOMPARE(::kill(child, SIGTERM), 0);
        int status = 0;
        // Should the program wait for the base after all, the stall's own limit lets it end,
        // failing the check.
        const pid_t ended = ::waitpid(child, &status, 0);
        const qint64 ended_ms = since_signal.elapsed();
        const bool held = stalled.Held() > 0;
        stalled.Release();
        QCOMPARE(ended, child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 128 + SIGTERM);
        QVERIFY2(ended_ms < 300 + kCleanupLimit.count() + 1500,
                 qPrintable(QString::number(ended_ms)));
        QVERIFY(held);  // the removal did wait on the base
        QCOMPARE(QDir(base.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        QCOMPARE(SweepConverterFolders({base.path()}), 1);
        QVERIFY(QDir(base.path()).isEmpty());
    }

    // SIGTERM while two converters run does what closing does: both converters stopped, the
    // converter folder removed, nothing written, no box; the same when SIGHUP comes with it.
    void SigtermDuringARunEndsItAsClosingDoes_data() {
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
        QTest::newRow("SIGTERM and SIGHUP") << QList<int>{SIGTERM, SIGHUP};
    }
    void SigtermDuringARunEndsItAsClosingDoes() {
        QFETCH(QList<int>, sent);
        ClearSettingsStore();
        QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("2")));
        QTemporaryDir work;
        QTemporaryDir temp;
        const QByteArray saved_temp = qgetenv("TEMP");
        qputenv("TEMP", QFile::encodeName(temp.path()));
        ScriptedToolkit toolkit;
        toolkit.SetProgramFolder(work.filePath("program"));
        toolkit.SetDesktopFolder(work.filePath("Desktop"));
        MainWindow window(toolkit);
        window.RunStartUp();
        window.show();
        // A loaded machine must not turn a slow check into the watchdog's end of the test.
        const StopSignals stop_signals(nullptr, std::chrono::seconds(60));
        CloseOnStopSignals(stop_signals, window);

        const QString out = work.filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        const SlowStandIn stand_in(work.filePath("markers"), ThumbnailerPath());
        window.SetConverterLoader([] { return std::optional(SlowStandIn::Script()); });
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const QString path = work.filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(path, MakeJpeg(300, 200)));
            window.file_list()->Append(path);
        }
        window.options()->folder_box()->setText(out + "/");
        int alive_at_signal = -1;
        bool folder_at_signal = false;
        toolkit.on_pump = [&] {
            if (stand_in.Held().size() == 2 && alive_at_signal < 0) {
                alive_at_signal = ChildProcessesWithArgument(work.filePath("in/"));
                folder_at_signal = !QDir(temp.path()).isEmpty();
                for (const int number : sent) {
                    ::raise(number);
                }
            }
        };
        QTest::mouseClick(window.findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        saved_temp.isNull() ? qunsetenv("TEMP") : qputenv("TEMP", saved_temp);

        QCOMPARE(alive_at_signal, 2);
        QVERIFY(folder_at_signal);
        QVERIFY(toolkit.EndRequested());
        QCOMPARE(ChildProcessesWithArgument(work.filePath("in/")), 0);
        QVERIFY2(QDir(temp.path()).isEmpty(), "the converter's folder was left behind");
        QVERIFY(QDir(out).isEmpty());
        QVERIFY(toolkit.messages.isEmpty());
    }

    // The real program: its start sweeps the folder a killed run left, never the folder of a
    // copy that is still running, and SIGTERM ends it normally, also with a logout's SIGHUP.
    void TheProgramSweepsAtStartAndEndsOnSigterm_data() {
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("SIGTERM") << QList<int>{SIGTERM};
        QTest::newRow("SIGHUP and SIGTERM") << QList<int>{SIGHUP, SIGTERM};
    }
    void TheProgramSweepsAtStartAndEndsOnSigterm() {
        QFETCH(QList<int>, sent);
        QTemporaryDir work;
        QTemporaryDir temp;
        // A killed run's folder: its lock file is there, nobody holds the lock.
        const QString dead = QDir(temp.path()).filePath(QStringLiteral("marrowlake-Dead01"));
        QVERIFY(WriteFile(dead + QStringLiteral("/lock"), {}));
        QVERIFY(WriteFile(dead + QStringLiteral("/thumbnailer"), "left behind"));
        // A running copy's folder: this test holds its lock.
        const ConverterInstall::Result running =
            ConverterInstall::WriteOut(ReadFile(QStringLiteral("/bin/true")), {temp.path()});
        QVERIFY(running.install);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEMP"), temp.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath("config"));
        environment.insert(QStringLiteral("HOME"), work.path());
#ifdef MARROWLAKE_ASAN
        // Only the program's exit counts here; its leaks are checked by the window's tests,
        // which run the same code in their own process.
        environment.insert(
            QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
#endif
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MARROWLAKE_PROGRAM_DIR "/marrowlake"), {});
        QVERIFY(program.waitForStarted());
        // The sweep runs after the handlers are in place: once the folder is gone, SIGTERM is
        // caught.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(dead), 20000);
        QVERIFY(QFileInfo::exists(running.install->ProgramPath()));
        for (const int number : sent) {
            QCOMPARE(::kill(static_cast<pid_t>(program.processId()), number), 0);
        }
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFileInfo::exists(running.install->ProgramPath()));
    }

    // The real program whose TEMP waits in the kernel on every open from its start on (a dead
    // share): nothing of its start waits for TEMP on the window thread, so SIGTERM ends it
    // normally and at once, the watchdog never needed.
    void TheProgramEndsOnSigtermWhileTempDoesNotAnswer() {
        QTemporaryDir work;
        QTemporaryDir temp;
        StalledFiles stalled(std::chrono::seconds(60));  // the watchdog ends a stuck program
        if (!stalled.Why().isEmpty()) {
            QSKIP(qPrintable(stalled.Why()));
        }
        QVERIFY(stalled.StallOpens(temp.path()));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEMP"), temp.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath("config"));
        environment.insert(QStringLiteral("HOME"), work.path());
        // Under ASan the leak check at exit must stop every thread, and the one the kernel holds
        // in TEMP cannot be stopped: the program would wait for TEMP after all.
        environment.insert(
            QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MARROWLAKE_PROGRAM_DIR "/marrowlake"), {});
        QVERIFY(program.waitForStarted());
        // The start's sweep has reached TEMP and waits there.
        QTRY_VERIFY_WITH_TIMEOUT(stalled.Held() > 0, 20000);
        QElapsedTimer since_signal;
        since_signal.start();
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        const bool finished = program.waitForFinished(20000);
        const qint64 ended_ms = since_signal.elapsed();
        stalled.Release();
        QVERIFY(finished);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(ended_ms < 5000, qPrintable(QString::number(ended_ms)));
    }
};

QTEST_MAIN(StopSignalsTest)
#include "stop_signals_test.moc"
