#include "convert/converter_thread.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <thread>
#include <utility>

#include <QDeadlineTimer>
#include <QProcess>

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

// How often a running converter's thread looks for a request while it waits for the end.
constexpr std::chrono::milliseconds kRequestPoll{20};

// Runs in the child between fork and exec (POSIX) or shapes its creation (Windows), so the
// converter never competes with the window, whose answers must stay quick on a full machine,
// and (Linux) so it ends when the program dies, even by SIGKILL: SIGTERM, on which it removes
// its temporary file. That signal comes when the forking thread ends: the converter's own
// thread, which ends only after the converter.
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

void ConverterThread::Hub::WaitForAnEnd(
    const std::vector<std::shared_ptr<ConverterThread>>& threads, std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait_for(hold, wait, [&] {
        return std::any_of(threads.cbegin(), threads.cend(),
                           [](const auto& thread) { return thread->phase_ == Phase::kEnded; });
    });
}

void ConverterThread::Hub::WaitUntilStopped(
    const std::vector<std::shared_ptr<ConverterThread>>& threads, std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait_for(hold, wait, [&] {
        return std::all_of(threads.cbegin(), threads.cend(), [](const auto& thread) {
            return thread->phase_ == Phase::kStarting || thread->phase_ == Phase::kEnded;
        });
    });
}

ConverterThread::ConverterThread(std::shared_ptr<Hub> hub, QString program, QStringList arguments)
    : hub_(std::move(hub)), program_(std::move(program)), arguments_(std::move(arguments)) {}

std::shared_ptr<ConverterThread> ConverterThread::Begin(std::shared_ptr<Hub> hub,
                                                        const QString& program,
                                                        const QStringList& arguments) {
    auto converter = std::make_shared<ConverterThread>(std::move(hub), program, arguments);
    try {
        // Detached: a start or an end held by a share that does not answer must never hold
        // the window, nor the program's end.
        std::thread([converter] { converter->Run(); }).detach();
    } catch (const std::system_error& error) {
        End end;
        end.outcome.exit_code = kStartErrorOther;
        end.outcome.start_error = QString::fromLocal8Bit(error.what());
        end.short_of_resources = true;
        converter->Publish(Phase::kEnded, std::move(end));
    }
    return converter;
}

void ConverterThread::Run() {
    auto process = std::make_unique<QProcess>();
    process->setProgram(program_);
    process->setArguments(arguments_);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    PrepareChild(*process);
    // This thread has no event loop: the waits below do what its notifications would.
    process->start(QIODevice::ReadOnly);
    if (!process->waitForStarted(-1)) {
        const QString reason = process->errorString();
        End end;
        end.outcome = NotStartedOutcome(program_, reason);
        end.short_of_resources = ShortOfResources(reason);
        Publish(Phase::kEnded, std::move(end));
        return;
    }
    Publish(Phase::kRunning);
    std::optional<QDeadlineTimer> stop_grace;
    while (!process->waitForFinished(static_cast<int>(kRequestPoll.count())) &&
           process->state() != QProcess::NotRunning) {
        const Request request = Requested();
        if (request == Request::kKill) {
            Publish(Phase::kStopping);
            std::vector<std::unique_ptr<QProcess>> stopping;
            stopping.push_back(std::move(process));
            StopPrograms(std::move(stopping));
            Publish(Phase::kEnded);
            return;
        }
        if (request == Request::kStop && !stop_grace) {
            process->terminate();
#ifdef Q_OS_UNIX
            // A converter stopped from outside (SIGSTOP, a debugger) would hold the request
            // until it runs again; it must run to remove its temporary file.
            ::kill(static_cast<pid_t>(process->processId()), SIGCONT);
#endif
            stop_grace = QDeadlineTimer(kStopGrace);
        } else if (stop_grace && stop_grace->hasExpired()) {
            process->kill();
        }
    }
    End end;
    end.outcome = EndedOutcome(*process);
    Publish(Phase::kEnded, std::move(end));
}

ConverterThread::Request ConverterThread::Requested() {
    const std::lock_guard<std::mutex> hold(hub_->mutex_);
    return request_;
}

void ConverterThread::Publish(Phase phase, std::optional<End> end) {
    {
        const std::lock_guard<std::mutex> hold(hub_->mutex_);
        phase_ = phase;
        if (end) {
            end_ = std::move(end);
        }
    }
    hub_->changed_.notify_all();
}

bool ConverterThread::WaitForStart(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> hold(hub_->mutex_);
    return hub_->changed_.wait_for(hold, wait, [this] { return phase_ != Phase::kStarting; });
}

bool ConverterThread::Ended() {
    const std::lock_guard<std::mutex> hold(hub_->mutex_);
    return phase_ == Phase::kEnded;
}

std::optional<ConverterThread::End> ConverterThread::TakeEnd() {
    const std::lock_guard<std::mutex> hold(hub_->mutex_);
    return std::exchange(end_, std::nullopt);
}

std::optional<ConverterThread::End> ConverterThread::TakeStartFailure() {
    const std::lock_guard<std::mutex> hold(hub_->mutex_);
    if (!end_ || end_->outcome.started) {
        return std::nullopt;
    }
    return std::exchange(end_, std::nullopt);
}

void ConverterThread::AskToStop() {
    const std::lock_guard<std::mutex> hold(hub_->mutex_);
    if (request_ == Request::kNone) {
        request_ = Request::kStop;
    }
}

void ConverterThread::Kill() {
    const std::lock_guard<std::mutex> hold(hub_->mutex_);
    request_ = Request::kKill;
}

}  // namespace marrowlake
