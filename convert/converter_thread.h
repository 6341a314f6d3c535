// One converter process on a thread of its own, from its start to its end. Starting a program
// reads its file, and from a share that stalls that takes as long as the share: the window
// thread must not be the one that waits. The process object is made, started, watched and
// ended on that thread and never leaves it; the window thread only reads what the thread
// publishes under the hub's lock, and asks it to stop through the same lock.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "convert/process_runner.h"

namespace marrowlake {

// How much lower than the window the converters run: on POSIX a nice value this much higher.
inline constexpr int kConverterNiceness = 5;

class ConverterThread {
  public:
    // What a converter's thread hands back once its process is over.
    struct End {
        ProcessOutcome outcome;  // `stopped` and `ended_early` are the caller's to set
        // It could not be started for want of something another converter's end gives back
        // (descriptors, processes, memory).
        bool short_of_resources = false;
    };

    // The lock and the wake-up the converters of one pool share: any end wakes the waits.
    class Hub {
      public:
        // Waits up to `wait` until one of threads has ended.
        void WaitForAnEnd(const std::vector<std::shared_ptr<ConverterThread>>& threads,
                          std::chrono::milliseconds wait);
        // Waits, up to `wait` at most, until none of threads still has a process of its own to
        // end (one still starting is not waited for: it ends its process once its start returns).
        void WaitUntilStopped(const std::vector<std::shared_ptr<ConverterThread>>& threads,
                              std::chrono::milliseconds wait);

      private:
        friend class ConverterThread;
        std::mutex mutex_;
        std::condition_variable changed_;
    };

    // Starts program with arguments (never through a shell) on a new thread, below the
    // window's priority; the process ends (SIGTERM) when the program dies (Linux: the
    // parent-death signal comes when the thread ends, which is never before the process).
    static std::shared_ptr<ConverterThread> Begin(std::shared_ptr<Hub> hub, const QString& program,
                                                  const QStringList& arguments);

    ConverterThread(std::shared_ptr<Hub> hub, QString program, QStringList arguments);
    ConverterThread(const ConverterThread&) = delete;
    ConverterThread& operator=(const ConverterThread&) = delete;

    const QString& Program() const { return program_; }
    const QStringList& Arguments() const { return arguments_; }

    // Waits up to `wait` until the start is over (running, or failed); whether it is.
    bool WaitForStart(std::chrono::milliseconds wait);
    bool Ended();
    // The end, once Ended(); taken once.
    std::optional<End> TakeEnd();
    // The end when the process could not be started; nothing otherwise.
    std::optional<End> TakeStartFailure();
    // Asks the process to stop now: it removes its temporary file and ends (one held stopped
    // from outside is let run again to do so); killed when still there after kStopGrace.
    void AskToStop();
    // Stops the process as StopPrograms does, without an end to hand back: at once when it
    // runs, else as soon as its start returns.
    void Kill();

  private:
    enum class Request { kNone, kStop, kKill };
    enum class Phase { kStarting, kRunning, kStopping, kEnded };

    void Run();
    Request Requested();
    void Publish(Phase phase, std::optional<End> end = std::nullopt);

    const std::shared_ptr<Hub> hub_;
    const QString program_;
    const QStringList arguments_;
    // Guarded by hub_->mutex_.
    Request request_ = Request::kNone;
    Phase phase_ = Phase::kStarting;
    std::optional<End> end_;
};

}  // namespace marrowlake
