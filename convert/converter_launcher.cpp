/*
 * Starts each QProcess on one worker thread and hands it back through a shared Start. Begin moves
 * the process onto the worker, queues Run there and returns the Start at once. Run starts the
 * process and then, under the Start's mutex, either moves it back to the thread that began it or,
 * when Abandon came first, keeps it and stops it. WaitFor, Done, Take and Abandon read done_ under
 * that same mutex.
 */
#include "convert/converter_launcher.h"

#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <QObject>
#include <QProcess>
#include <QThread>

#include "convert/process_runner.h"

namespace marrowlake {

namespace {

// How long the window waits for the thread to end once no start is under way.
constexpr std::chrono::milliseconds kEndWait{500};

}  // namespace

ConverterLauncher::ConverterLauncher()
    : thread_(std::make_unique<QThread>()), context_(std::make_unique<QObject>()) {
    thread_->setObjectName(QStringLiteral("converter starts"));
    context_->moveToThread(thread_.get());
    thread_->start();
}

ConverterLauncher::~ConverterLauncher() {
    thread_->quit();
    // The event loop was asked to quit; true means the thread ended within kEndWait (500 ms), so
    // no start was holding it.
    if (thread_->wait(QDeadlineTimer(kEndWait))) {
        return;
    }
    // Held by a start on a share that does not answer: a thread of its own waits for it, so
    // the thread is never destroyed while it runs.
    try {
        // The QThread and its context move into a detached thread that waits for the stalled
        // start, so neither object is destroyed while that start still runs on the worker.
        std::thread([thread = std::move(thread_), context = std::move(context_)]() mutable {
            thread->wait();
            context.reset();
            thread.reset();
        }).detach();
    } catch (const std::system_error&) {
        thread_->wait();
    }
}

std::shared_ptr<ConverterLauncher::Start> ConverterLauncher::Begin(
    std::unique_ptr<QProcess> process) {
    process->moveToThread(thread_.get());
    auto start = std::make_shared<Start>(std::move(process));
    // Queued on context_, which lives on the worker, so Run executes there; the lambda's copy of
    // start keeps the Start alive even if the caller drops its pointer.
    QMetaObject::invokeMethod(
        context_.get(), [start, home = QThread::currentThread()] { start->Run(home); },
        Qt::QueuedConnection);
    return start;
}

ConverterLauncher::Start::Start(std::unique_ptr<QProcess> process) : process_(std::move(process)) {}

ConverterLauncher::Start::~Start() = default;

void ConverterLauncher::Start::Run(QThread* home) {
    QProcess* const process = process_.get();
    // Blocks until the child runs the program, which is why this happens on the worker and not on
    // the window thread.
    process->start(QIODevice::ReadOnly);
    std::unique_ptr<QProcess> unwanted;
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (abandoned_) {
            unwanted = std::move(process_);
        } else {
            // Moved back from here because Qt lets only the thread an object lives on move it; a
            // later Take then gets a process that lives on home.
            process->moveToThread(home);
        }
        done_ = true;
    }
    changed_.notify_all();
    if (unwanted) {
        std::vector<std::unique_ptr<QProcess>> stopping;
        stopping.push_back(std::move(unwanted));
        StopPrograms(std::move(stopping));
    }
}

bool ConverterLauncher::Start::WaitFor(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> hold(mutex_);
    return changed_.wait_for(hold, wait, [this] { return done_; });
}

bool ConverterLauncher::Start::Done() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return done_;
}

std::unique_ptr<QProcess> ConverterLauncher::Start::Take() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return done_ ? std::move(process_) : nullptr;
}

std::unique_ptr<QProcess> ConverterLauncher::Start::Abandon() {
    const std::lock_guard<std::mutex> hold(mutex_);
    // If Abandon gets the lock before Run does, abandoned_ is set, null is returned and Run stops
    // the process; if after, done_ is already true and the process is returned.
    abandoned_ = !done_;
    return done_ ? std::move(process_) : nullptr;
}

}  // namespace marrowlake
