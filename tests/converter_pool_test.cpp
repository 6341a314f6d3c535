// Tests of keeping several converters running at once: how many, their ends, the wait's bar,
// their priority, and closing while several run. Real processes; a slow stand-in that waits for
// the test's go makes every step observable.
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "base/settings.h"
#include "convert/converter_pool.h"
#include "tests/support/child_processes.h"
#include "tests/support/files.h"
#include "tests/support/mounted_share.h"
#include "tests/support/pump_gaps.h"
#include "tests/support/recording_progress.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/slow_stand_in.h"
#include "tests/support/stalled_files.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

class ConverterPoolTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { ClearSettingsStore(); }
    void Slots_data();
    void Slots();
    void ThreadsNeverOversubscribe();
    void KeepsSlotsBusy_data();
    void KeepsSlotsBusy();
    void OutcomesReachTheHandler();
    void HandlerMayStartInTheFreedSlot();
    void LongWaitCountsAndCreeps();
    void ConvertersRunBelowTheWindow();
    void EndRequestKillsEveryConverter();
    void EndNeverWaitsForAConverterHeldInTheKernel();
    void StartOnAStalledShareNeverHoldsTheWindow_data();
    void StartOnAStalledShareNeverHoldsTheWindow();
    void StartHeldInTheKernelNeverHoldsTheWindow_data();
    void StartHeldInTheKernelNeverHoldsTheWindow();
    void ConvertersEndWithTheirProgram();
    void WaitsForDescriptorsInsteadOfFailing();
    void SecondStopEndsEveryConverter();
};

void ConverterPoolTest::Slots_data() {
    const int processors = QThread::idealThreadCount();
    QTest::addColumn<QString>("stored");  // "-": the key is absent
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("capacity");
    QTest::newRow("absent: one per processor") << "-" << 1000 << processors;
    QTest::newRow("1") << "1" << 10 << 1;
    QTest::newRow("3") << "3" << 10 << 3;
    QTest::newRow("spaces around") << " 4 " << 10 << 4;
    QTest::newRow("never more than the files") << "3" << 2 << 2;
    QTest::newRow("default, one file") << "-" << 1 << 1;
    QTest::newRow("0") << "0" << 1000 << processors;
    QTest::newRow("negative") << "-2" << 1000 << processors;
    QTest::newRow("fraction, halves to even") << "3.5" << 1000 << 4;
    QTest::newRow("fraction below 1") << "0.4" << 1000 << processors;
    QTest::newRow("word") << "many" << 1000 << processors;
    QTest::newRow("empty") << "" << 1000 << processors;
}

void ConverterPoolTest::Slots() {
    QFETCH(QString, stored);
    QFETCH(int, files);
    QFETCH(int, capacity);
    if (stored != QLatin1String("-")) {
        QVERIFY(SaveSetting(SettingKey::Converters, stored));
    }
    QCOMPARE(ConverterSlots(files), capacity);
}

void ConverterPoolTest::ThreadsNeverOversubscribe() {
    const int processors = QThread::idealThreadCount();
    for (int capacity = 1; capacity <= processors + 2; ++capacity) {
        const int threads = ThreadsPerConverter(capacity);
        QVERIFY(threads == 1 || threads == 2);
        QVERIFY2(capacity * threads <= std::max(processors, capacity),
                 qPrintable(QString::number(capacity)));
        // Two threads whenever they fit.
        QCOMPARE(threads == 2, capacity * 2 <= processors);
    }
}

void ConverterPoolTest::KeepsSlotsBusy_data() {
    QTest::addColumn<int>("capacity");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// Five jobs through K capacity. A job is let go only once every slot that can be busy is busy, so
// the pool must keep exactly K running; the ends come in the order the jobs were let go.
void ConverterPoolTest::KeepsSlotsBusy() {
    QFETCH(int, capacity);
    QTemporaryDir work;
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), {});
    const QString program = stand_in.WriteProgram(work.path());
    const QStringList names{"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"};

    ScriptedToolkit toolkit;
    QList<int> ended;
    ConverterPool pool(capacity, toolkit, [&](int tag, const ProcessOutcome& outcome) {
        QVERIFY(outcome.started);
        QCOMPARE(outcome.exit_code, 0);
        ended << tag;
    });
    QStringList let_go;
    int most_held = 0;
    toolkit.on_pump = [&] {
        const QStringList held = stand_in.Held();
        most_held = std::max(most_held, static_cast<int>(held.size()));
        QVERIFY(pool.Running() <= capacity);
        const int can_be_busy = std::min(capacity, static_cast<int>(names.size() - ended.size()));
        if (can_be_busy > 0 && held.size() == can_be_busy && pool.Running() == can_be_busy) {
            stand_in.Release(held.first());
            let_go << held.first();
        }
    };
    RecordingProgress bar;
    const WaitDisplay display{&bar, QStringLiteral("Processing: x.jpg"), 0, 5};
    for (int tag = 1; tag <= names.size(); ++tag) {
        QVERIFY(pool.WaitForSlot(display));
        QVERIFY(pool.Running() < capacity);
        pool.Start(tag, program, {names.at(tag - 1)});
    }
    QVERIFY(pool.WaitForAll(display));
    QCOMPARE(pool.Running(), 0);
    QCOMPARE(most_held, capacity);
    QCOMPARE(let_go, names);
    QCOMPARE(ended, (QList<int>{1, 2, 3, 4, 5}));
    // Every wait put the bar's text back.
    QCOMPARE(bar.Text(), QStringLiteral("Processing: x.jpg"));
}

void ConverterPoolTest::OutcomesReachTheHandler() {
    ScriptedToolkit toolkit;
    QMap<int, ProcessOutcome> outcomes;
    ConverterPool pool(
        3, toolkit, [&](int tag, const ProcessOutcome& outcome) { outcomes.insert(tag, outcome); });
    pool.Start(1, QStringLiteral("/no/such/program"), {});
    // A program that cannot be started ends, giving its slot back.
    QVERIFY(pool.WaitForAll({}));
    QVERIFY(outcomes.contains(1));
    pool.Start(
        2, QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("echo 'thumbnailer: a.jpg: bad' >&2; exit 1")});
    pool.Start(3, QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")});
    pool.Start(4, QStringLiteral("/bin/true"), {});
    QVERIFY(pool.WaitForAll({}));
    QCOMPARE(outcomes.size(), 4);
    QVERIFY(!outcomes[1].started);
    QCOMPARE(outcomes[1].exit_code, kStartErrorNotFound);
    QVERIFY(!outcomes[1].start_error.isEmpty());
    QCOMPARE(outcomes[2].exit_code, 1);
    QCOMPARE(outcomes[2].error_line, QStringLiteral("thumbnailer: a.jpg: bad"));
    QVERIFY(outcomes[3].crashed);
    QVERIFY(outcomes[4].started && !outcomes[4].crashed);
    QCOMPARE(outcomes[4].exit_code, 0);
}

// The run starts a converter again when its output name was taken meanwhile; it does so from
// the end handler, in the slot just freed.
void ConverterPoolTest::HandlerMayStartInTheFreedSlot() {
    ScriptedToolkit toolkit;
    QList<int> ended;
    ConverterPool* pool_ptr = nullptr;
    ConverterPool pool(1, toolkit, [&](int tag, const ProcessOutcome&) {
        ended << tag;
        if (tag == 1) {
            QCOMPARE(pool_ptr->Running(), 0);
            pool_ptr->Start(10, QStringLiteral("/bin/true"), {});
        }
    });
    pool_ptr = &pool;
    pool.Start(1, QStringLiteral("/bin/true"), {});
    QVERIFY(pool.WaitForAll({}));
    QCOMPARE(ended, (QList<int>{1, 10}));
}

// A wait for a slot shows the same count and creep as a wait for one program; short polls keep
// the test quick, and the converter ends only once the bar has shown two counts.
void ConverterPoolTest::LongWaitCountsAndCreeps() {
    QTemporaryDir work;
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), {});
    const QString program = stand_in.WriteProgram(work.path());
    ScriptedToolkit toolkit;
    RecordingProgress bar;
    toolkit.on_pump = [&] {
        if (bar.texts.size() >= 2 && !stand_in.AllReleased()) {
            stand_in.ReleaseAll();
        }
    };
    ConverterPool pool(
        1, toolkit, [](int, const ProcessOutcome&) {}, std::chrono::milliseconds(1));
    pool.Start(1, program, {QStringLiteral("a.jpg")});
    QVERIFY(pool.WaitForSlot({&bar, QStringLiteral("Processing: a.jpg"), 30, 10}));
    QVERIFY2(bar.texts.size() >= 3, qPrintable(bar.texts.join(QLatin1Char('|'))));
    QCOMPARE(bar.texts.at(0), QStringLiteral("Processing: a.jpg, Please wait.. 0"));
    QCOMPARE(bar.texts.at(1), QStringLiteral("Processing: a.jpg, Please wait.. 1"));
    QCOMPARE(bar.texts.constLast(), QStringLiteral("Processing: a.jpg"));
    QCOMPARE(bar.values.value(0), 30.0);  // poll 50 sets the file's start value
}

void ConverterPoolTest::ConvertersRunBelowTheWindow() {
#ifndef Q_OS_LINUX
    QSKIP("reads the niceness with the nice program");
#endif
    QTemporaryDir work;
    const QString written = work.filePath(QStringLiteral("niceness"));
    ScriptedToolkit toolkit;
    ConverterPool pool(1, toolkit, [](int, const ProcessOutcome&) {});
    pool.Start(1, QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("nice > \"$0\""), written});
    QVERIFY(pool.WaitForAll({}));
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, 0);
    QCOMPARE(errno, 0);
    QCOMPARE(ReadFile(written).trimmed().toInt(), std::min(own + kConverterNiceness, 19));
    QCOMPARE(getpriority(PRIO_PROCESS, 0), own);  // the window keeps its own
}

void ConverterPoolTest::EndRequestKillsEveryConverter() {
#ifndef Q_OS_LINUX
    QSKIP("looks for the processes in /proc");
#endif
    QTemporaryDir work;
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), {});
    const QString program = stand_in.WriteProgram(work.path());
    const QString marker = QStringLiteral("pool-%1").arg(QCoreApplication::applicationPid());
    ScriptedToolkit toolkit;
    int ends = 0;
    ConverterPool pool(3, toolkit, [&](int, const ProcessOutcome&) { ++ends; });
    RecordingProgress bar;
    bool all_seen = false;
    toolkit.on_pump = [&] {
        // Closed once all three are alive (none is ever let go).
        if (stand_in.Held().size() == 3) {
            all_seen = ChildProcessesWithArgument(marker + QStringLiteral("-3.jpg")) > 0;
            toolkit.RequestEnd();
        }
    };
    for (int tag = 1; tag <= 3; ++tag) {
        pool.Start(tag, program, {QStringLiteral("%1-%2.jpg").arg(marker).arg(tag)});
    }
    QVERIFY(!pool.WaitForAll({&bar, QStringLiteral("Processing: c.jpg"), 0, 3}));
    QVERIFY(all_seen);
    QCOMPARE(pool.Running(), 0);
    QCOMPARE(ends, 0);
    QCOMPARE(ChildProcessesWithArgument(marker), 0);
    QVERIFY(bar.texts.isEmpty());  // nothing more is shown once the program is ending
}

namespace {

// The state letter of a process ('D': held in the kernel), or 0 when it is gone.
char ProcessState(qint64 pid) {
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype after_name = stat.lastIndexOf(')');
    return after_name < 0 || after_name + 2 >= stat.size() ? '\0' : stat.at(after_name + 2);
}

}  // namespace

// A converter whose read waits on a stalled share is held by the kernel until the share answers:
// not even SIGKILL ends it. The program's end does not wait for it: the wait returns with that
// process still there, left to the kernel.
void ConverterPoolTest::EndNeverWaitsForAConverterHeldInTheKernel() {
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString mount_point = work.filePath(QStringLiteral("share"));
    QVERIFY(WriteFile(backing + QStringLiteral("/stuck.bin"), QByteArray(1 << 16, 'x')));
    QVERIFY(QDir().mkpath(mount_point));
    const MountedShare share(backing, mount_point, {QStringLiteral("stuck.bin"), "60"});
    if (!share.Why().isEmpty()) {
        QSKIP(qPrintable(share.Why()));
    }
    const QString stuck = mount_point + QStringLiteral("/stuck.bin");
    ScriptedToolkit toolkit;
    int ends = 0;
    ConverterPool pool(1, toolkit, [&](int, const ProcessOutcome&) { ++ends; });
    qint64 held = 0;
    toolkit.on_pump = [&] {
        const QList<qint64> found = ChildProcessIds(stuck);
        if (held == 0 && found.size() == 1 && ProcessState(found.first()) == 'D') {
            held = found.first();
            toolkit.RequestEnd();
        }
    };
    pool.Start(1, QStringLiteral("/bin/cat"), {stuck});
    QVERIFY(!pool.WaitForAll({}));
    QVERIFY(held != 0);
    QCOMPARE(pool.Running(), 0);
    QCOMPARE(ends, 0);
    QCOMPARE(ProcessState(held), 'D');  // killed, still held: nobody waited for it
}

void ConverterPoolTest::StartOnAStalledShareNeverHoldsTheWindow_data() {
    QTest::addColumn<bool>("dead");
    QTest::newRow("stalling 2 s") << false;
    QTest::newRow("dead, then the end requested") << true;
}

// Starting a program reads it: from a stalled share that takes as long as the share, from a
// dead one for ever. The window goes on answering meanwhile, and its end is not held either.
void ConverterPoolTest::StartOnAStalledShareNeverHoldsTheWindow() {
    QFETCH(bool, dead);
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString mount_point = work.filePath(QStringLiteral("share"));
    QVERIFY(WriteFile(backing + QStringLiteral("/converter"), "#!/bin/sh\nexit 0\n"));
    QVERIFY(QFile::setPermissions(backing + QStringLiteral("/converter"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(QDir().mkpath(mount_point));
    const MountedShare share(backing, mount_point, {QStringLiteral("converter"), "2"});
    if (!share.Why().isEmpty()) {
        QSKIP(qPrintable(share.Why()));
    }
    ScriptedToolkit toolkit;
    QList<ProcessOutcome> ends;
    ConverterPool pool(1, toolkit, [&](int, const ProcessOutcome& outcome) { ends << outcome; });
    if (dead) {
        share.Pause();
    }
    const PumpGaps gaps(toolkit);
    toolkit.on_pump = [&, on_pump = toolkit.on_pump] {
        on_pump();
        if (dead && gaps.ElapsedMs() > 1000) {
            toolkit.RequestEnd();
        }
    };
    pool.Start(1, mount_point + QStringLiteral("/converter"), {});
    const bool waited = pool.WaitForAll({});
    share.Resume();
    QVERIFY2(gaps.LongestMs() < 1000, qPrintable(QString::number(gaps.LongestMs())));
    QCOMPARE(pool.Running(), 0);
    if (dead) {
        QVERIFY(!waited);
        QVERIFY(ends.isEmpty());
    } else {
        QVERIFY(waited);
        QCOMPARE(ends.size(), 1);
        QVERIFY(ends.first().started);
        QCOMPARE(ends.first().exit_code, 0);
        QVERIFY(gaps.ElapsedMs() >= 2000);  // the share did stall the start
    }
}

void ConverterPoolTest::StartHeldInTheKernelNeverHoldsTheWindow_data() {
    QTest::addColumn<bool>("dead");
    QTest::newRow("held 2 s") << false;
    QTest::newRow("held, the end requested, then let go") << true;
}

// The same on a local disk, where every start of the program waits in the kernel until the test
// lets it go. A start given up for the program's end is stopped once it returns.
void ConverterPoolTest::StartHeldInTheKernelNeverHoldsTheWindow() {
    QFETCH(bool, dead);
    QTemporaryDir work;
    const QString program = work.filePath(QStringLiteral("converter"));
    QVERIFY(WriteFile(program, "#!/bin/sh\n: > \"$0.started\"\nexec sleep \"$1\"\n"));
    QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    StalledFiles stalled;
    if (!stalled.Why().isEmpty()) {
        QSKIP(qPrintable(stalled.Why()));
    }
    QVERIFY(stalled.StallStarts(program));
    ScriptedToolkit toolkit;
    QList<ProcessOutcome> ends;
    ConverterPool pool(1, toolkit, [&](int, const ProcessOutcome& outcome) { ends << outcome; });
    const PumpGaps gaps(toolkit);
    toolkit.on_pump = [&, on_pump = toolkit.on_pump] {
        on_pump();
        if (gaps.ElapsedMs() > 2000) {
            dead ? toolkit.RequestEnd() : stalled.Release();
        }
    };
    // An unusual length of sleep finds the process again.
    const QString seconds = dead ? QStringLiteral("29.873") : QStringLiteral("0");
    QElapsedTimer start;
    start.start();
    pool.Start(1, program, {seconds});
    const qint64 start_ms = start.elapsed();
    const bool waited = pool.WaitForAll({});
    const bool held = stalled.Held() > 0;
    stalled.Release();
    QVERIFY2(start_ms < 1000, qPrintable(QString::number(start_ms)));
    QVERIFY2(gaps.LongestMs() < 1000, qPrintable(QString::number(gaps.LongestMs())));
    QCOMPARE(pool.Running(), 0);
    if (dead) {
        QVERIFY(held);
        QVERIFY(!waited);
        QVERIFY(ends.isEmpty());
        QTRY_VERIFY(QFileInfo::exists(program + QStringLiteral(".started")));
        QTRY_COMPARE(ChildProcessesWithArgument(seconds), 0);
    } else {
        QVERIFY(waited);
        QCOMPARE(ends.size(), 1);
        QVERIFY(ends.first().started);
        QCOMPARE(ends.first().exit_code, 0);
        QVERIFY(gaps.ElapsedMs() >= 2000);  // the start did wait
    }
}

// Sleep processes anywhere on the system whose command line holds token.
int SleepsWithToken(const QByteArray& token) {
    int found = 0;
    QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        QFile cmdline(proc.next() + QStringLiteral("/cmdline"));
        const QByteArray line =
            cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
        found += line.startsWith(QByteArray("/bin/sleep\0", 11)) && line.contains(token) ? 1 : 0;
    }
    return found;
}

// A program killed outright (SIGKILL: no chance to stop anything) takes its converters with it:
// they get SIGTERM from the system, on which the converter removes its temporary file.
void ConverterPoolTest::ConvertersEndWithTheirProgram() {
#ifndef Q_OS_LINUX
    QSKIP("the parent-death signal is Linux's");
#endif
    // A converter that would run for a long time, found again by its unusual argument.
    const QByteArray token =
        "1000." + QByteArray::number(QRandomGenerator::global()->bounded(1000000) + 1000000);
    QProcess program;
    program.start(QStringLiteral(POOL_ORPHAN_HELPER),
                  {QStringLiteral("/bin/sleep"), QString::fromLatin1(token)});
    QVERIFY(program.waitForStarted());
    QByteArray said;
    QTRY_VERIFY((said += program.readAllStandardOutput()).contains("started") ||
                program.state() == QProcess::NotRunning);
    QVERIFY2(said.contains("started"), program.readAllStandardError().constData());
    QCOMPARE(SleepsWithToken(token), 1);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
    QVERIFY(program.waitForFinished());
    QTRY_COMPARE(SleepsWithToken(token), 0);
}

namespace {

// Lowers this process's open-files limit to the descriptors open now plus extra, for the
// lifetime of the object.
class OpenFilesLimit {
  public:
    explicit OpenFilesLimit(int extra) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const auto open_now = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size();
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(open_now + extra);
        ok_ = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~OpenFilesLimit() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    OpenFilesLimit(const OpenFilesLimit&) = delete;
    OpenFilesLimit& operator=(const OpenFilesLimit&) = delete;
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    bool ok_ = false;
};

}  // namespace

// Under a low open-files limit a converter that cannot be started waits for a running one to
// end instead of failing its file; with none running, it fails at once.
void ConverterPoolTest::WaitsForDescriptorsInsteadOfFailing() {
    constexpr int kFiles = 8;
    QTemporaryDir work;
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), {});
    const QString program = stand_in.WriteProgram(work.path());
    ScriptedToolkit toolkit;
    QMap<int, ProcessOutcome> ends;
    ConverterPool pool(kFiles, toolkit,
                       [&](int tag, const ProcessOutcome& outcome) { ends.insert(tag, outcome); });
    RecordingProgress bar;
    QList<int> tags;
    {
        // Room for a few converters, not for all: each start needs about seven descriptors for
        // a moment and keeps one or two.
        const OpenFilesLimit limit(12);
        QVERIFY(limit.ok());
        for (int tag = 1; tag <= kFiles; ++tag) {
            pool.Start(tag, program, {QStringLiteral("file-%1.jpg").arg(tag)});
            tags << tag;
        }
        QCOMPARE(pool.Running(), kFiles);
        QVERIFY(ends.isEmpty());  // no file failed
        // Started at once, before any marker: the others wait for one of these to end.
        const int alive = ChildProcessesWithArgument(QStringLiteral("file-"));
        QVERIFY2(alive >= 1 && alive < kFiles, qPrintable(QString::number(alive)));
        stand_in.ReleaseAll();
        QVERIFY(pool.WaitForAll({&bar, QStringLiteral("Processing: h.jpg"), 0, kFiles}));
    }
    QCOMPARE(ends.keys(), tags);
    for (const ProcessOutcome& outcome : ends) {
        QVERIFY(outcome.started);
        QCOMPARE(outcome.exit_code, 0);
    }
    // With none running there is nothing to wait for: the file fails at once.
    ends.clear();
    {
        const OpenFilesLimit limit(2);
        QVERIFY(limit.ok());
        pool.Start(9, program, {QStringLiteral("file-9.jpg")});
    }
    QCOMPARE(pool.Running(), 0);
    QCOMPARE(ends.keys(), QList<int>({9}));
    QVERIFY(!ends.value(9).started);
}

// A second stop request asks each running converter to stop; one that ignores the request is
// killed after the grace time, while the wait goes on. Each is judged, marked stopped.
void ConverterPoolTest::SecondStopEndsEveryConverter() {
    ScriptedToolkit toolkit;
    QMap<int, ProcessOutcome> outcomes;
    ConverterPool pool(
        2, toolkit, [&](int tag, const ProcessOutcome& outcome) { outcomes.insert(tag, outcome); });
    pool.Start(1, QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("exec sleep 30")});
    pool.Start(
        2, QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("trap '' TERM; while :; do sleep 0.05; done")});
    int pumps = 0;
    toolkit.on_pump = [&] {
        if (++pumps == 2) {
            toolkit.RequestStop();
            toolkit.RequestStop();
        }
    };
    QVERIFY(pool.WaitForAll({}));
    QCOMPARE(outcomes.size(), 2);
    for (const ProcessOutcome& outcome : outcomes) {
        QVERIFY(outcome.stopped);
        QVERIFY(outcome.crashed);
    }
    QVERIFY(pumps > 2);  // the window went on answering while the second one was waited for
}

QTEST_GUILESS_MAIN(ConverterPoolTest)
#include "converter_pool_test.moc"
