// Each list row's part in the last run: its state, the text below its path in its tooltip, and
// the run's number for the file it holds. The list widget keeps one beside its paths and the
// tests' list does the same, so the rule for the next file to convert is written once, here.
#pragma once

#include <vector>

#include <QString>

#include "base/file_state.h"

namespace marrowlake {

class RunList {
  public:
    // Rows are counted from 0; a row out of range reads as no state, no tip, no number, and is
    // never written.
    int Count() const { return static_cast<int>(rows_.size()); }
    void Append();
    void Remove(int row);
    void Clear();

    FileState State(int row) const;
    QString Tip(int row) const;
    // The run's number of the file the row holds (1 and up), 0 when none.
    int Number(int row) const;

    // The row shows state; tip is the text below its path in the tooltip (empty: none).
    void SetState(int row, FileState state, const QString& tip = {});
    // A run begins over `count` rows: each shows state, no tip, no number.
    void Reset(int count, FileState state);
    // Every row in state `from` shows `to`, without tip.
    void Replace(FileState from, FileState to);
    void SetNumber(int row, int number);
    // The row holding the run's file number, or -1. Found without a search, however the rows
    // were reordered: a long batch asks once per file.
    int RowWithNumber(int number) const;
    // The row the run converts next: `expected` when that row waits for this run (listed when
    // it began, not numbered yet), otherwise the first such row from the top (a reorder moved
    // it), -1 when none waits. So a file already converted is not converted again at another
    // row, one moved above the run's position is still converted, and rows added during the
    // run stay out of it.
    int NextToConvert(int expected) const;
    // A reorder: the run's data of two rows change places with their paths.
    void Swap(int row_a, int row_b);

  private:
    struct Row {
        QString tip;
        int number = 0;
        FileState state = FileState::None;
    };
    bool Valid(int row) const { return row >= 0 && row < Count(); }
    bool Waits(int row) const;
    void IndexNumber(int row);
    void RebuildNumberIndex();

    std::vector<Row> rows_;
    // row_of_number_[n]: the row holding the run's file n; checked against the row's own number,
    // so a stale slot never names the wrong row.
    std::vector<int> row_of_number_;
};

}  // namespace marrowlake
