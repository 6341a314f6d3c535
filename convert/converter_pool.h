// Keeps up to a number of converter processes running side by side, below the window's CPU
// priority, and waits for a free slot while the window stays alive and the bar creeps.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "convert/converter_thread.h"
#include "convert/process_runner.h"

namespace marrowlake {

class Toolkit;

// How many converters a run of `files` files keeps going at once: the "Converters" setting when
// it holds a whole number of at least 1, else the number of logical processors; never more than
// the files (and at least 1).
int ConverterSlots(int files);

// Threads each converter may use when `capacity` converters run at once: two (decoding and encoding
// overlap) while that still leaves a processor for each thread, else one, so the batch never
// asks for more threads than the machine has.
int ThreadsPerConverter(int capacity);

class ConverterPool {
  public:
    // Called on the window thread when a converter ends, with the tag it was started with. It
    // may start another converter in the slot just freed.
    using EndHandler = std::function<void(int tag, const ProcessOutcome& outcome)>;

    ConverterPool(int capacity, Toolkit& toolkit, EndHandler on_end,
                  std::chrono::milliseconds poll_interval = kPollInterval);
    // Kills whatever still runs.
    ~ConverterPool();
    ConverterPool(const ConverterPool&) = delete;
    ConverterPool& operator=(const ConverterPool&) = delete;

    int Slots() const { return capacity_; }
    // Converters running, and those waiting to be started again (they hold their slot).
    int Running() const { return static_cast<int>(running_.size() + waiting_.size()); }

    // Starts program with arguments (never through a shell) in a free slot, without waiting on
    // the program's file (it may lie on a stalled share): the start goes on while the window
    // waits in WaitForSlot or WaitForAll. A program that cannot be started ends like any other:
    // the end handler hears of it before this returns when that is known at once (no process or
    // pipes to be had), else on a later wait. When the start fails for want of a resource (open
    // files, processes, memory) while other converters run, it waits instead, and is started
    // again, in order, as soon as one of them ends; it fails only when none runs.
    void Start(int tag, const QString& program, const QStringList& arguments);

    // Waits until fewer than Slots() converters run (WaitForSlot) or none does (WaitForAll):
    // each poll waits up to the poll interval for
    // an end, lets window events run through the toolkit and moves the bar as CreepAtPoll says;
    // the bar's text is put back at the end. Ends are handed to the end handler as they are
    // seen. False when an event handler requested the program's end: every converter is killed
    // then, and the bar is left as it is. Once a second stop is requested (Esc twice), the
    // converters still running are stopped as StopRunning says and the wait goes on until they
    // are gone, the window answering all the while.
    bool WaitForSlot(const WaitDisplay& display);
    bool WaitForAll(const WaitDisplay& display);

    // Kills every running converter and waits until each is gone (one still waiting on its
    // program's file is not waited for: it is killed once its start returns); no end handler is
    // called.
    void KillAll();

    // Asks every running converter to stop now, without waiting: each removes its temporary
    // file and ends (one held stopped from outside is let run again to do so); one that has
    // not ended after kStopGrace is killed. Their outcomes carry `stopped`.
    void StopRunning();

  private:
    struct Job {
        int tag = 0;
        std::shared_ptr<ConverterThread> converter;
        bool stop_asked = false;
    };
    struct Waiting {
        int tag = 0;
        QString program;
        QStringList arguments;
    };
    enum class Launched { kRunning, kMustWait, kFailed };
    Launched Launch(int tag, const QString& program, const QStringList& arguments);
    void StartWaiting();
    bool WaitWhileRunning(int at_most, const WaitDisplay& display);
    void WaitForAnEnd();
    void HandOverEnds();
    std::vector<std::shared_ptr<ConverterThread>> Converters() const;

    int capacity_;
    Toolkit& toolkit_;
    EndHandler on_end_;
    std::chrono::milliseconds poll_interval_;
    std::shared_ptr<ConverterThread::Hub> hub_ = std::make_shared<ConverterThread::Hub>();
    std::vector<Job> running_;  // started on their threads, or still starting there
    std::deque<Waiting> waiting_;
};

}  // namespace marrowlake
