// The rows' plans, worked out on a thread of their own so that adding, scrolling and Start
// never wait on a file system: the rows in sight first, then the whole list in its order, which
// also gives the status line its counts.
#pragma once

#include <memory>
#include <optional>

#include <QObject>
#include <QStringList>
#include <QTimer>

#include "convert/row_plan.h"

namespace marrowlake {

// How the listed rows stand, as far as they are planned.
struct PlanCounts {
    int files = 0;       // rows listed
    int planned = 0;     // rows whose plan is known
    int up_to_date = 0;  // of those, whose thumbnail is current
    int to_convert = 0;  // of those, that the run would convert
    bool operator==(const PlanCounts&) const = default;
};

class RowPlanner : public QObject {
    Q_OBJECT

  public:
    explicit RowPlanner(QObject* parent = nullptr);
    // Leaves a plan still being worked out to finish on its own: a stalled share never holds
    // the window's end.
    ~RowPlanner() override;
    RowPlanner(const RowPlanner&) = delete;
    RowPlanner& operator=(const RowPlanner&) = delete;

    // Every plan is worked out again: the options changed, or the files did (a run ended).
    void SetOptions(const RowPlanOptions& options);
    const RowPlanOptions& Options() const { return options_; }
    // The listed paths in list order: each is planned, and counted once for every row.
    void SetRows(const QStringList& paths);
    // The paths in sight: planned before the others still waiting.
    void Prefer(const QStringList& paths);

    // The plan of path under the present options; nothing until it is known.
    std::optional<RowPlan> Find(const QString& path) const;
    PlanCounts Counts() const;
    // True while some listed row waits for its plan.
    bool Working() const;

  signals:
    // Plans became known (at most a few times a second), or were all dropped.
    void PlansChanged();

  private:
    struct Shared;
    void Wake();
    void OnTick();

    std::shared_ptr<Shared> shared_;
    RowPlanOptions options_;
    QTimer tick_;
};

}  // namespace marrowlake
