#include "app/plan_status.h"

#include <QLabel>
#include <QScrollBar>

#include "app/status_line.h"
#include "convert/row_plan.h"
#include "convert/run.h"
#include "convert/subfolders.h"
#include "filelist/file_list_view.h"

namespace marrowlake {

namespace {

// A folder add appends rows in quick steps and a slider drag moves through many values: the
// plans follow once they have rested this long.
constexpr int kRestMilliseconds = 200;

}  // namespace

PlanStatus::PlanStatus(FileListView& list, const ConversionOptionsView& options, QLabel& line,
                       QObject* parent)
    : QObject(parent), list_(list), options_(options), line_(line), planner_(this) {
    for (QTimer* rest : {&rows_rest_, &options_rest_}) {
        rest->setSingleShot(true);
        rest->setInterval(kRestMilliseconds);
    }
    connect(&rows_rest_, &QTimer::timeout, this, &PlanStatus::TakeRows);
    connect(&options_rest_, &QTimer::timeout, this, [this] { TakeOptions(false); });
    QAbstractItemModel* model = list_.model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &PlanStatus::ListChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &PlanStatus::ListChanged);
    connect(model, &QAbstractItemModel::modelReset, this, &PlanStatus::ListChanged);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // A reorder changes texts; a state or a plan leaves them.
                if (roles.isEmpty() ? !running_ : roles.contains(Qt::DisplayRole)) {
                    ListChanged();
                }
            });
    // A folder being added reads the file system as fast as it can: the plans wait for its end.
    connect(&list_, &FileListView::AddingProgress, this, [this](int added) {
        adding_ = added >= 0;
        if (adding_) {
            rows_rest_.stop();
        } else {
            ListChanged();
        }
    });
    connect(list_.verticalScrollBar(), &QScrollBar::valueChanged, this, &PlanStatus::PreferVisible);
    connect(&planner_, &RowPlanner::PlansChanged, this, [this] {
        list_.PlansChanged();
        ShowPlans();
    });
    list_.SetPlanText([this](const QString& path) {
        const std::optional<RowPlan> plan = planner_.Find(path);
        return plan ? RowPlanText(*plan, path, planner_.Options()) : QString();
    });
    TakeOptions(true);
}

void PlanStatus::OptionsMayHaveChanged() {
    options_rest_.start();
}

// Not restarted by every row of a long add: the plans follow it in steps.
void PlanStatus::ListChanged() {
    if (!adding_ && !rows_rest_.isActive()) {
        rows_rest_.start();
    }
}

void PlanStatus::TakeRows() {
    // Keep sub-folders names the thumbnails after the folder all listed files lie in.
    TakeOptions(false);
    const QStringList rows = list_.Texts();
    planner_.SetRows(rows);
    PreferVisible();
    ShowPlans();
}

void PlanStatus::TakeOptions(bool always) {
    RowPlanOptions options;
    options.into_chosen_folder = options_.Save() == SaveTarget::ChosenFolder;
    options.folder_text = options_.FolderText();
    options.size_percent = options_.SizePercent();
    options.smart_detect = options_.Quality() == QualityMode::SmartDetect;
    options.fixed_quality = options_.FixedQuality();
    options.library = options_.Library();
    options.skip_up_to_date = options.library.skip_up_to_date;
    if (options.library.keep_subfolders && options.into_chosen_folder) {
        options.common_folder = CommonFolder(list_.Texts());
    }
    if (always || !(options == planner_.Options())) {
        planner_.SetOptions(options);
        PreferVisible();
    }
}

void PlanStatus::PreferVisible() {
    planner_.Prefer(list_.VisibleTexts());
}

void PlanStatus::ShowPlans() {
    if (!running_) {
        PlanCounts counts = planner_.Counts();
        counts.files = list_.Count();
        line_.setText(PlanStatusText(counts));
    }
}

void PlanStatus::RunBegins(int files) {
    running_ = true;
    run_files_ = files;
    done_ = 0;
    failed_ = 0;
    run_clock_.start();
    ShowRun();
}

void PlanStatus::FileEnded(FileState state) {
    if (!running_) {
        return;
    }
    if (state == FileState::Converted) {
        ++done_;
    } else if (state == FileState::NotConverted) {
        ++failed_;
    }
    ShowRun();
}

void PlanStatus::ShowRun() {
    const int ended = done_ + failed_;
    line_.setText(RunStatusText(
        done_, failed_, run_files_,
        TimeLeft(std::chrono::milliseconds(run_clock_.elapsed()), ended, run_files_)));
}

void PlanStatus::RunEnded() {
    running_ = false;
    TakeRows();
    TakeOptions(true);
}

}  // namespace marrowlake
