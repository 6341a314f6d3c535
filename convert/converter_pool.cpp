#include "convert/converter_pool.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "base/settings.h"
#include "base/toolkit.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace marrowlake {

namespace {

// How long a start may take before the window goes on without it, and how often a wait then
// looks whether it is over.
constexpr std::chrono::milliseconds kStartGlance{100};
constexpr std::chrono::milliseconds kLaunchPoll{10};

// Runs in the child between fork and exec (POSIX) or shapes its creation (Windows), so the
// converter never competes with the window, whose answers must stay quick on a full machine,
// and (Linux) so it ends when the program dies, even by SIGKILL: SIGTERM, on which it removes
// its temporary file. That signal comes when the forking thread ends, which is why converters
// are started from the launcher's thread, which lasts as long as the pool.
void PrepareChild(QProcess& process) {
#if defined(Q_OS_UNIX)
    const pid_t program = ::getpid();
    process.setChildProcessModifier([program] {
        // Only async-signal-safe calls here. A failure leaves the normal priority: still correct.
        [[maybe_unused]] const int niceness = ::nice(kConverterNiceness);
#ifdef Q_OS_LINUX
        // The program may have died before the request took hold: then nobody would send it.
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && ::getppid() != program) {
            ::raise(SIGTERM);
        }
#else
        Q_UNUSED(program);
#endif
    });
#elif defined(Q_OS_WIN)
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->flags |= BELOW_NORMAL_PRIORITY_CLASS;
    });
#else
    Q_UNUSED(process);
#endif
}

#ifdef Q_OS_UNIX
// The error numbers of a start that may work once another converter has ended.
constexpr int kResourceErrors[] = {EAGAIN, ENOMEM, EMFILE, ENFILE};
#endif

// Whether a start failed for want of a resource that a converter's end gives back. Qt's reason
// cannot be trusted for open files (a failed pipe is reported with a stale error number), so
// that is tested directly: a start needs about eight descriptors. A failed fork reports its
// own error number.
bool ShortOfResources(const QString& reason) {
#if defined(Q_OS_UNIX)
    constexpr int kDescriptorsPerStart = 8;
    std::array<int, kDescriptorsPerStart> probe{};
    probe.fill(-1);
    bool short_of_descriptors = false;
    for (int& fd : probe) {
        fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            short_of_descriptors = errno == EMFILE || errno == ENFILE;
            break;
        }
    }
    for (const int fd : probe) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    if (short_of_descriptors) {
        return true;
    }
    return std::any_of(std::begin(kResourceErrors), std::end(kResourceErrors), [&](int error) {
        return reason.contains(QString::fromLocal8Bit(std::strerror(error)));
    });
#else
    Q_UNUSED(reason);
    return false;
#endif
}

}  // namespace

int ConverterSlots(int files) {
    const std::optional<int> stored = ToWholeNumber(GetSetting(SettingKey::Converters));
    const int wanted = stored && *stored >= 1 ? *stored : QThread::idealThreadCount();
    return std::max(1, std::min(wanted, files));
}

int ThreadsPerConverter(int capacity) {
    return capacity * 2 <= QThread::idealThreadCount() ? 2 : 1;
}

ConverterPool::ConverterPool(int capacity, Toolkit& toolkit, EndHandler on_end,
                             std::chrono::milliseconds poll_interval)
    : capacity_(std::max(capacity, 1)),
      toolkit_(toolkit),
      on_end_(std::move(on_end)),
      poll_interval_(poll_interval) {}

ConverterPool::~ConverterPool() {
    KillAll();
}

void ConverterPool::Start(int tag, const QString& program, const QStringList& arguments) {
    // Behind the ones already waiting, so files start in the order they were given.
    if (!waiting_.empty() || Launch(tag, program, arguments) == Launched::kMustWait) {
        waiting_.push_back({tag, program, arguments});
    }
}

ConverterPool::Launched ConverterPool::Launch(int tag, const QString& program,
                                              const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    PrepareChild(*process);
    // A start from a local folder is over at once and settled here; one that waits on a share
    // goes on by itself and is settled by a later wait.
    std::shared_ptr<ConverterLauncher::Start> start = launcher_.Begin(std::move(process));
    if (!start->WaitFor(kStartGlance)) {
        launching_.push_back({tag, std::move(start)});
        return Launched::kRunning;
    }
    return Settle(tag, start->Take());
}

ConverterPool::Launched ConverterPool::Settle(int tag, std::unique_ptr<QProcess> process) {
    // Failures of the program's own start (not found, not executable) come later, as its end.
    if (process->state() != QProcess::NotRunning) {
        running_.push_back({tag, std::move(process), std::nullopt});
        return Launched::kRunning;
    }
    if (!running_.empty() && ShortOfResources(process->errorString())) {
        return Launched::kMustWait;
    }
    on_end_(tag, NotStartedOutcome(process->program(), process->errorString()));
    return Launched::kFailed;
}

void ConverterPool::SettleLaunched() {
    // In the order they were started; one that must wait goes before those never launched.
    std::deque<Waiting> again;
    std::vector<Launching> done;
    const auto under_way =
        std::stable_partition(launching_.begin(), launching_.end(),
                              [](const Launching& one) { return !one.start->Done(); });
    std::move(under_way, launching_.end(), std::back_inserter(done));
    launching_.erase(under_way, launching_.end());
    for (Launching& one : done) {
        std::unique_ptr<QProcess> process = one.start->Take();
        const QString program = process->program();
        const QStringList arguments = process->arguments();
        if (Settle(one.tag, std::move(process)) == Launched::kMustWait) {
            again.push_back({one.tag, program, arguments});
        }
    }
    waiting_.insert(waiting_.begin(), again.begin(), again.end());
}

void ConverterPool::StartWaiting() {
    while (!waiting_.empty()) {
        const Waiting next = waiting_.front();
        if (Launch(next.tag, next.program, next.arguments) == Launched::kMustWait) {
            return;
        }
        waiting_.pop_front();
    }
}

bool ConverterPool::WaitForSlot(const WaitDisplay& display) {
    return WaitWhileRunning(capacity_ - 1, display);
}

bool ConverterPool::WaitForAll(const WaitDisplay& display) {
    return WaitWhileRunning(0, display);
}

bool ConverterPool::WaitWhileRunning(int at_most, const WaitDisplay& display) {
    int poll = 0;
    while (Running() > at_most) {
        WaitForAnEnd();
        HandOverEnds();
        toolkit_.PumpEvents();
        if (toolkit_.EndRequested()) {
            KillAll();
            return false;
        }
        if (toolkit_.StopRequests() >= 2) {
            StopRunning();
        }
        KillOverdue();
        ShowWaitPoll(++poll, display, toolkit_);
    }
    if (poll > 0) {
        RestoreBarText(display);
    }
    return true;
}

// Returns when a converter has ended or the poll interval has passed since the window's last
// pump (the file's own steps ran in that time). Only the processes' own notifications and timers
// run here; input events wait for the toolkit's pump that follows.
void ConverterPool::WaitForAnEnd() {
    const bool one_ended = std::any_of(running_.cbegin(), running_.cend(), [](const Job& job) {
        return job.process->state() == QProcess::NotRunning;
    });
    const bool one_launched = std::any_of(launching_.cbegin(), launching_.cend(),
                                          [](const Launching& one) { return one.start->Done(); });
    std::chrono::milliseconds wait = poll_interval_ - toolkit_.SinceLastPump();
    if (one_ended || one_launched || wait <= std::chrono::milliseconds::zero()) {
        return;
    }
    if (!launching_.empty()) {
        wait = std::min(wait, kLaunchPoll);  // a start's end sends no signal here
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (const Job& job : running_) {
        QObject::connect(job.process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(job.process.get(), &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    }
    timer.start(wait);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ConverterPool::HandOverEnds() {
    SettleLaunched();
    // Taken out first, so a handler that starts another converter finds its slot free.
    std::vector<Job> ended;
    const auto still_running = std::stable_partition(
        running_.begin(), running_.end(),
        [](const Job& job) { return job.process->state() != QProcess::NotRunning; });
    std::move(still_running, running_.end(), std::back_inserter(ended));
    running_.erase(still_running, running_.end());
    // A start that failed for want of a resource goes first in the queue, so files still start
    // in their order; it fails only when no converter runs to give the resource back.
    std::deque<Waiting> again;
    for (Job& job : ended) {
        QProcess& process = *job.process;
        if (process.error() != QProcess::FailedToStart) {
            ProcessOutcome outcome = EndedOutcome(process);
            outcome.stopped = job.stop_grace.has_value();
            on_end_(job.tag, outcome);
        } else if (!running_.empty() && ShortOfResources(process.errorString())) {
            again.push_back({job.tag, process.program(), process.arguments()});
        } else {
            on_end_(job.tag, NotStartedOutcome(process.program(), process.errorString()));
        }
    }
    ended.clear();  // their pipes and descriptors are free again
    waiting_.insert(waiting_.begin(), again.begin(), again.end());
    StartWaiting();
}

void ConverterPool::StopRunning() {
    for (Job& job : running_) {
        if (job.stop_grace || job.process->state() == QProcess::NotRunning) {
            continue;
        }
        job.process->terminate();
#ifdef Q_OS_UNIX
        // A converter stopped from outside (SIGSTOP, a debugger) would hold the request until it
        // runs again; it must run to remove its temporary file.
        ::kill(static_cast<pid_t>(job.process->processId()), SIGCONT);
#endif
        job.stop_grace = QDeadlineTimer(kStopGrace);
    }
}

void ConverterPool::KillOverdue() {
    for (Job& job : running_) {
        if (job.stop_grace && job.stop_grace->hasExpired() &&
            job.process->state() != QProcess::NotRunning) {
            job.process->kill();
        }
    }
}

void ConverterPool::KillAll() {
    std::vector<std::unique_ptr<QProcess>> programs;
    for (Job& job : running_) {
        programs.push_back(std::move(job.process));
    }
    // A start still waiting on its program's file is stopped by the launcher once it returns.
    for (Launching& one : launching_) {
        if (std::unique_ptr<QProcess> started = one.start->Abandon()) {
            programs.push_back(std::move(started));
        }
    }
    launching_.clear();
    StopPrograms(std::move(programs));
    running_.clear();
    waiting_.clear();
}

}  // namespace marrowlake
