// Starts converter processes on a thread of its own. Qt's start returns only once the child runs
// the program, that is once the program's file has been read: from a share that stalls, that
// takes as long as the share, and the window must not wait for it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class QObject;
class QProcess;
class QThread;

namespace marrowlake {

class ConverterLauncher {
  public:
    class Start;

    // The thread runs as long as this object: a converter's parent-death signal comes when the
    // thread that started it ends.
    ConverterLauncher();
    // A start still waiting on its program's file is left to finish on the thread, which then
    // stops what it started and ends.
    ~ConverterLauncher();
    ConverterLauncher(const ConverterLauncher&) = delete;
    ConverterLauncher& operator=(const ConverterLauncher&) = delete;

    // Starts process (set up, never started, without a parent) on the thread.
    std::shared_ptr<Start> Begin(std::unique_ptr<QProcess> process);

  private:
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<QObject> context_;  // lives on the thread: its calls run there
};

// One start under way. Its process comes back to the thread that began it once started (or
// once it failed at once: then it is not running).
class ConverterLauncher::Start {
  public:
    explicit Start(std::unique_ptr<QProcess> process);
    ~Start();
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;

    // Waits up to `wait` for the start; whether it is done.
    bool WaitFor(std::chrono::milliseconds wait);
    bool Done();
    // The process, once Done().
    std::unique_ptr<QProcess> Take();
    // Gives the start up: the process when it is done already, else nothing, and the thread
    // stops the process as soon as its start returns.
    std::unique_ptr<QProcess> Abandon();

  private:
    friend class ConverterLauncher;
    void Run(QThread* home);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<QProcess> process_;
    bool done_ = false;
    bool abandoned_ = false;
};

}  // namespace marrowlake
