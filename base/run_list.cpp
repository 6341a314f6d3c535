/*
 * Keeps one Row per list row, plus an index from a run's file number to the row that holds it.
 * Each operation that moves rows or changes numbers keeps that index current: SetNumber and Swap
 * index the rows they touch, Remove rebuilds it, and Reset and Clear empty it. RowWithNumber reads
 * the index in constant time and confirms the answer against the row's own number.
 */
#include "base/run_list.h"

#include <algorithm>
#include <utility>

namespace marrowlake {

void RunList::Append() {
    // A new row has no state and no number, so Waits is false for it and a run that is under way
    // passes it by.
    rows_.push_back({});
}

void RunList::Remove(int row) {
    if (!Valid(row)) {
        return;
    }
    // Read before the erase. Afterwards the rows below sit one higher, and their slots would no
    // longer match, so RowWithNumber would answer -1 for them.
    const bool numbered = rows_[static_cast<std::size_t>(row)].number != 0;
    rows_.erase(rows_.begin() + row);
    // The rows below moved up; rare, and a user's action, so the index is simply made again.
    if (numbered || !row_of_number_.empty()) {
        RebuildNumberIndex();
    }
}

void RunList::Clear() {
    rows_.clear();
    // Also gives back the memory of a large batch.
    rows_.shrink_to_fit();
    row_of_number_.clear();
    row_of_number_.shrink_to_fit();
}

FileState RunList::State(int row) const {
    return Valid(row) ? rows_[static_cast<std::size_t>(row)].state : FileState::None;
}

QString RunList::Tip(int row) const {
    return Valid(row) ? rows_[static_cast<std::size_t>(row)].tip : QString();
}

int RunList::Number(int row) const {
    return Valid(row) ? rows_[static_cast<std::size_t>(row)].number : 0;
}

void RunList::SetState(int row, FileState state, const QString& tip) {
    if (Valid(row)) {
        Row& entry = rows_[static_cast<std::size_t>(row)];
        entry.state = state;
        entry.tip = tip;
    }
}

void RunList::Reset(int count, FileState state) {
    // A negative count gives no rows; every number goes back to 0, so the index is emptied with
    // them.
    rows_.assign(static_cast<std::size_t>(std::max(count, 0)), Row{{}, 0, state});
    row_of_number_.clear();
}

void RunList::Replace(FileState from, FileState to) {
    for (Row& row : rows_) {
        if (row.state == from) {
            row.state = to;
            row.tip.clear();
        }
    }
}

void RunList::SetNumber(int row, int number) {
    if (Valid(row)) {
        rows_[static_cast<std::size_t>(row)].number = number;
        // A number of 0 or less leaves the old slot in place, which RowWithNumber then refuses
        // because the row's number no longer matches.
        IndexNumber(row);
    }
}

int RunList::RowWithNumber(int number) const {
    // A number of 0 or less, or one that was never indexed, gives -1 without looking at any row.
    if (number <= 0 || static_cast<std::size_t>(number) >= row_of_number_.size()) {
        return -1;
    }
    const int row = row_of_number_[static_cast<std::size_t>(number)];
    return Valid(row) && rows_[static_cast<std::size_t>(row)].number == number ? row : -1;
}

bool RunList::Waits(int row) const {
    return Valid(row) && rows_[static_cast<std::size_t>(row)].state == FileState::Waiting &&
           rows_[static_cast<std::size_t>(row)].number == 0;
}

int RunList::NextToConvert(int expected) const {
    if (Waits(expected)) {
        return expected;
    }
    // Walks the rows: asked only when a reorder moved the row the run expected.
    for (int row = 0; row < Count(); ++row) {
        if (Waits(row)) {
            return row;
        }
    }
    return -1;
}

void RunList::Swap(int row_a, int row_b) {
    if (!Valid(row_a) || !Valid(row_b)) {
        return;
    }
    std::swap(rows_[static_cast<std::size_t>(row_a)], rows_[static_cast<std::size_t>(row_b)]);
    // After the exchange both numbers name their new rows; the slots of all other numbers stay
    // right.
    IndexNumber(row_a);
    IndexNumber(row_b);
}

void RunList::IndexNumber(int row) {
    const int number = rows_[static_cast<std::size_t>(row)].number;
    if (number <= 0) {
        return;
    }
    if (static_cast<std::size_t>(number) >= row_of_number_.size()) {
        // Numbers come 1, 2, 3, ... in a run: the index grows like a vector, not per call.
        row_of_number_.resize(static_cast<std::size_t>(number) + 1, -1);
    }
    row_of_number_[static_cast<std::size_t>(number)] = row;
}

void RunList::RebuildNumberIndex() {
    row_of_number_.clear();
    for (int row = 0; row < Count(); ++row) {
        IndexNumber(row);
    }
}

}  // namespace marrowlake
