#include "convert/converter_pool.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QThread>

#include "base/settings.h"
#include "base/toolkit.h"

namespace marrowlake {

namespace {

// How long a start may take before the window goes on without it (it is settled by a later
// wait): a start from a local folder is over well within it, and the window still answers in
// time when the program's file lies on a share that stalls.
constexpr std::chrono::milliseconds kStartGlance{50};
// How long KillAll waits at most for the converters' threads to have stopped them: StopPrograms'
// own limits, and a margin.
constexpr std::chrono::milliseconds kKillWait =
    kStopGrace + kReapGrace + std::chrono::milliseconds(250);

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
    std::shared_ptr<ConverterThread> converter = ConverterThread::Begin(hub_, program, arguments);
    // A start that failed at once is settled here; one still under way, or running, is settled
    // by a later wait.
    std::optional<ConverterThread::End> end;
    if (converter->WaitForStart(kStartGlance)) {
        end = converter->TakeStartFailure();
    }
    if (!end) {
        running_.push_back({tag, std::move(converter), false});
        return Launched::kRunning;
    }
    if (!running_.empty() && end->short_of_resources) {
        return Launched::kMustWait;
    }
    on_end_(tag, end->outcome);
    return Launched::kFailed;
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
        ShowWaitPoll(++poll, display, toolkit_);
    }
    if (poll > 0) {
        RestoreBarText(display);
    }
    return true;
}

// Returns when a converter has ended or the poll interval has passed since the window's last
// pump (the file's own steps ran in that time). No window event runs here; they wait for the
// toolkit's pump that follows.
void ConverterPool::WaitForAnEnd() {
    const std::chrono::milliseconds wait = poll_interval_ - toolkit_.SinceLastPump();
    if (wait > std::chrono::milliseconds::zero()) {
        hub_->WaitForAnEnd(Converters(), wait);
    }
}

void ConverterPool::HandOverEnds() {
    // Taken out first, so a handler that starts another converter finds its slot free.
    std::vector<Job> ended;
    const auto still_running = std::stable_partition(
        running_.begin(), running_.end(), [](const Job& job) { return !job.converter->Ended(); });
    std::move(still_running, running_.end(), std::back_inserter(ended));
    running_.erase(still_running, running_.end());
    // A start that failed for want of a resource goes first in the queue, so files still start
    // in their order; it fails only when no converter runs to give the resource back.
    std::deque<Waiting> again;
    for (Job& job : ended) {
        std::optional<ConverterThread::End> end = job.converter->TakeEnd();
        if (!end) {
            continue;
        }
        if (!end->outcome.started && end->short_of_resources && !running_.empty()) {
            again.push_back({job.tag, job.converter->Program(), job.converter->Arguments()});
            continue;
        }
        end->outcome.stopped = end->outcome.started && job.stop_asked;
        on_end_(job.tag, end->outcome);
    }
    waiting_.insert(waiting_.begin(), again.begin(), again.end());
    StartWaiting();
}

void ConverterPool::StopRunning() {
    for (Job& job : running_) {
        if (!job.stop_asked) {
            job.converter->AskToStop();
            job.stop_asked = true;
        }
    }
}

void ConverterPool::KillAll() {
    for (const Job& job : running_) {
        job.converter->Kill();
    }
    hub_->WaitUntilStopped(Converters(), kKillWait);
    running_.clear();
    waiting_.clear();
}

std::vector<std::shared_ptr<ConverterThread>> ConverterPool::Converters() const {
    std::vector<std::shared_ptr<ConverterThread>> converters;
    converters.reserve(running_.size());
    for (const Job& job : running_) {
        converters.push_back(job.converter);
    }
    return converters;
}

}  // namespace marrowlake
