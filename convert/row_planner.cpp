#include "convert/row_planner.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QHash>

namespace marrowlake {

namespace {

// How often plans that became known are shown: a long list is planned in small steps, and
// each showing repaints the list.
constexpr int kTickMilliseconds = 150;
constexpr std::chrono::milliseconds kLeaveBehindAfter{200};

}  // namespace

// What the window thread and the planning thread share; the thread keeps it alive until it
// ends, so the planner may go first.
struct RowPlanner::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    unsigned generation = 0;  // counts option changes: a plan of older options is dropped
    RowPlanOptions options;
    QHash<QString, RowPlan> plans;
    std::deque<QString> preferred;
    QStringList rows;
    qsizetype next_row = 0;  // rows before it are counted
    PlanCounts counts;
    bool changed = false;   // plans became known since the last tick
    bool planning = false;  // a plan is being worked out, the lock let go
    bool finished = false;  // the thread has ended

    bool Waiting() const { return planning || next_row < rows.size() || !preferred.empty(); }

    void CountRow(const RowPlan& plan) {
        ++counts.planned;
        if (plan.outcome == RowOutcome::kUpToDate) {
            ++counts.up_to_date;
        }
        if (plan.Converts(options.skip_up_to_date)) {
            ++counts.to_convert;
        }
    }

    void ResetCounts() {
        next_row = 0;
        counts = {};
        counts.files = static_cast<int>(rows.size());
    }

    // The next path to plan, or nothing when the list is planned (rows already planned are
    // counted on the way).
    std::optional<QString> NextPath() {
        while (!preferred.empty()) {
            QString path = std::move(preferred.front());
            preferred.pop_front();
            if (!plans.contains(path)) {
                return path;
            }
        }
        while (next_row < rows.size()) {
            const QString& path = rows.at(next_row);
            const auto found = plans.constFind(path);
            if (found == plans.cend()) {
                return path;
            }
            CountRow(*found);
            ++next_row;
            changed = true;
        }
        return std::nullopt;
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (!stop) {
            std::optional<QString> path = NextPath();
            if (!path) {
                wake.wait(lock);
                continue;
            }
            const unsigned planned_for = generation;
            const RowPlanOptions planned_with = options;
            planning = true;
            lock.unlock();
            RowPlan plan = PlanRow(*path, planned_with);
            lock.lock();
            planning = false;
            if (planned_for == generation) {
                plans.insert(*path, plan);
                changed = true;
            }
        }
        finished = true;
        wake.notify_all();
    }
};

RowPlanner::RowPlanner(QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    tick_.setInterval(kTickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &RowPlanner::OnTick);
    std::thread([shared = shared_] { shared->Work(); }).detach();
}

RowPlanner::~RowPlanner() {
    std::unique_lock lock(shared_->mutex);
    shared_->stop = true;
    shared_->wake.notify_all();
    // A plan on a working file system ends within moments, and the thread with it before the
    // program does; one that waits on a stalled share is left behind.
    shared_->wake.wait_for(lock, kLeaveBehindAfter, [this] { return shared_->finished; });
}

void RowPlanner::SetOptions(const RowPlanOptions& options) {
    options_ = options;
    {
        const std::lock_guard lock(shared_->mutex);
        ++shared_->generation;
        shared_->options = options;
        shared_->plans.clear();
        shared_->ResetCounts();
    }
    emit PlansChanged();
    Wake();
}

void RowPlanner::SetRows(const QStringList& paths) {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->rows = paths;
        shared_->ResetCounts();
        shared_->changed = true;
    }
    Wake();
}

void RowPlanner::Prefer(const QStringList& paths) {
    {
        const std::lock_guard lock(shared_->mutex);
        // Only what is in sight now: rows scrolled past are no longer worth going first.
        shared_->preferred.assign(paths.cbegin(), paths.cend());
    }
    Wake();
}

std::optional<RowPlan> RowPlanner::Find(const QString& path) const {
    const std::lock_guard lock(shared_->mutex);
    const auto found = shared_->plans.constFind(path);
    if (found == shared_->plans.cend()) {
        return std::nullopt;
    }
    return *found;
}

PlanCounts RowPlanner::Counts() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->counts;
}

bool RowPlanner::Working() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->Waiting();
}

void RowPlanner::Wake() {
    shared_->wake.notify_all();
    if (!tick_.isActive()) {
        tick_.start();
    }
}

void RowPlanner::OnTick() {
    bool changed = false;
    bool working = false;
    {
        const std::lock_guard lock(shared_->mutex);
        changed = shared_->changed;
        shared_->changed = false;
        working = shared_->Waiting();
    }
    if (!working && !changed) {
        tick_.stop();
    }
    if (changed) {
        emit PlansChanged();
    }
}

}  // namespace marrowlake
