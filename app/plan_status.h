// Ties the rows' plans to the window: the list's tooltips, the status line, and the moments
// the plans must be worked out again (the list, the options or the files changed).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "base/file_state.h"
#include "convert/row_planner.h"

class QLabel;

namespace marrowlake {

class ConversionOptionsView;
class FileListView;

class PlanStatus : public QObject {
    Q_OBJECT

  public:
    // The list, the options and the line must outlive it.
    PlanStatus(FileListView& list, const ConversionOptionsView& options, QLabel& line,
               QObject* parent = nullptr);

    // An option may have changed: the plans follow once the changes have come to rest.
    void OptionsMayHaveChanged();

    // A run of `files` files begins: the line shows its progress instead of the plans.
    void RunBegins(int files);
    // A file of the run ended.
    void FileEnded(FileState state);
    // The run ended: its thumbnails change the plans, which are worked out again.
    void RunEnded();

    RowPlanner& planner() { return planner_; }

  private:
    void ListChanged();
    void TakeRows();
    void TakeOptions(bool always);
    void PreferVisible();
    void ShowPlans();
    void ShowRun();

    FileListView& list_;
    const ConversionOptionsView& options_;
    QLabel& line_;
    RowPlanner planner_;
    QTimer rows_rest_;
    QTimer options_rest_;
    bool running_ = false;
    bool adding_ = false;  // a folder is being added
    int run_files_ = 0;
    int done_ = 0;
    int failed_ = 0;
    QElapsedTimer run_clock_;
};

}  // namespace marrowlake
