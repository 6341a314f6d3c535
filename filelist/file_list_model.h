// The file list's entries as a model: per row the path, and the state, tooltip text and run
// number of the last run. Built for long batches: a row costs its path and a few words, and the
// row of a run's file is found without a search, however the list was reordered.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QAbstractListModel>
#include <QIcon>
#include <QString>

#include "base/file_state.h"
#include "base/run_list.h"

namespace marrowlake {

class FileListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit FileListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the path. Tooltip: the path, below it the state's text when there is one, and
    // below that the row's plan when it is known. Accessible description: the plan.
    // Decoration: the state's icon (none for FileState::None).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Rows are counted from 0; a row out of range reads as empty and is never written.
    void SetHeaderText(const QString& text);
    void Append(const QString& path);
    void Remove(int row);
    void Clear();
    QString Text(int row) const;
    void SetText(int row, const QString& text);

    FileState State(int row) const;
    // The row shows state; tip is the text below its path in the tooltip (empty: none).
    void SetState(int row, FileState state, const QString& tip = {});
    // Every row: state, no tooltip text, no number.
    void ResetStates(FileState state);
    // Every row in state `from` shows `to`, without tooltip text.
    void ReplaceState(FileState from, FileState to);
    void SetNumber(int row, int number);
    // The row whose entry carries number (1 and up), or -1.
    int RowWithNumber(int number) const;
    int Number(int row) const;
    // The row the run converts next (RunList::NextToConvert), or -1.
    int NextToConvert(int expected) const { return run_.NextToConvert(expected); }
    // The state, tooltip text and number of two rows change places (their texts do not).
    void SwapRunData(int row_a, int row_b);

    // What the next run would do with a path, in words; empty while it is not known. Asked
    // only when a row's tooltip or description is, so it must answer at once.
    using PlanTextOf = std::function<QString(const QString& path)>;
    void SetPlanText(PlanTextOf plan_text);
    // The plans changed: every row's tooltip and description are asked again.
    void PlansChanged();

  private:
    bool Valid(int row) const { return row >= 0 && row < static_cast<int>(paths_.size()); }
    void Changed(int first, int last);
    QString PlanText(const QString& path) const;

    std::vector<QString> paths_;
    RunList run_;  // row for row beside paths_
    QString header_;
    std::array<QIcon, 6> icons_;  // by FileState
    PlanTextOf plan_text_;
};

}  // namespace marrowlake
