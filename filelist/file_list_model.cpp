#include "filelist/file_list_model.h"

#include <algorithm>
#include <utility>

#include "filelist/row_state_icons.h"

namespace marrowlake {

FileListModel::FileListModel(QObject* parent) : QAbstractListModel(parent) {
    // Drawn once: a row holds only its state, never a picture of its own.
    for (const FileState state : {FileState::None, FileState::Waiting, FileState::Converting,
                                  FileState::Converted, FileState::NotConverted}) {
        icons_.at(static_cast<std::size_t>(state)) = RowStateIcon(state);
    }
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || !Valid(index.row())) {
        return {};
    }
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return entry.path;
        case Qt::ToolTipRole:
            return entry.tip.isEmpty() ? entry.path : entry.path + QLatin1Char('\n') + entry.tip;
        case Qt::DecorationRole:
            return entry.state == FileState::None
                       ? QVariant()
                       : QVariant(icons_.at(static_cast<std::size_t>(entry.state)));
        default:
            return {};
    }
}

QVariant FileListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return header_;
    }
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void FileListModel::SetHeaderText(const QString& text) {
    header_ = text;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void FileListModel::Append(const QString& path) {
    const int row = static_cast<int>(entries_.size());
    beginInsertRows({}, row, row);
    entries_.push_back({path, {}, 0, FileState::None});
    endInsertRows();
}

void FileListModel::Remove(int row) {
    if (!Valid(row)) {
        return;
    }
    beginRemoveRows({}, row, row);
    const bool numbered = entries_[static_cast<std::size_t>(row)].number != 0;
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
    // The rows below moved up; rare, and a user's action, so the index is simply made again.
    if (numbered || !row_of_number_.empty()) {
        RebuildNumberIndex();
    }
}

void FileListModel::Clear() {
    beginResetModel();
    entries_.clear();
    entries_.shrink_to_fit();
    row_of_number_.clear();
    row_of_number_.shrink_to_fit();
    endResetModel();
}

QString FileListModel::Text(int row) const {
    return Valid(row) ? entries_[static_cast<std::size_t>(row)].path : QString();
}

void FileListModel::SetText(int row, const QString& text) {
    if (Valid(row)) {
        entries_[static_cast<std::size_t>(row)].path = text;
        Changed(row, row);
    }
}

FileState FileListModel::State(int row) const {
    return Valid(row) ? entries_[static_cast<std::size_t>(row)].state : FileState::None;
}

void FileListModel::SetState(int row, FileState state, const QString& tip) {
    if (Valid(row)) {
        Entry& entry = entries_[static_cast<std::size_t>(row)];
        entry.state = state;
        entry.tip = tip;
        Changed(row, row);
    }
}

void FileListModel::ResetStates(FileState state) {
    for (Entry& entry : entries_) {
        entry.state = state;
        entry.tip.clear();
        entry.number = 0;
    }
    row_of_number_.clear();
    Changed(0, static_cast<int>(entries_.size()) - 1);
}

void FileListModel::ReplaceState(FileState from, FileState to) {
    for (Entry& entry : entries_) {
        if (entry.state == from) {
            entry.state = to;
            entry.tip.clear();
        }
    }
    Changed(0, static_cast<int>(entries_.size()) - 1);
}

void FileListModel::SetNumber(int row, int number) {
    if (Valid(row)) {
        entries_[static_cast<std::size_t>(row)].number = number;
        IndexNumber(row);
    }
}

int FileListModel::Number(int row) const {
    return Valid(row) ? entries_[static_cast<std::size_t>(row)].number : 0;
}

int FileListModel::FirstUnnumberedIn(FileState state) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [state](const Entry& entry) {
        return entry.state == state && entry.number == 0;
    });
    return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

int FileListModel::RowWithNumber(int number) const {
    if (number <= 0 || static_cast<std::size_t>(number) >= row_of_number_.size()) {
        return -1;
    }
    const int row = row_of_number_[static_cast<std::size_t>(number)];
    return Valid(row) && entries_[static_cast<std::size_t>(row)].number == number ? row : -1;
}

void FileListModel::SwapRunData(int row_a, int row_b) {
    if (!Valid(row_a) || !Valid(row_b)) {
        return;
    }
    Entry& a = entries_[static_cast<std::size_t>(row_a)];
    Entry& b = entries_[static_cast<std::size_t>(row_b)];
    std::swap(a.state, b.state);
    std::swap(a.tip, b.tip);
    std::swap(a.number, b.number);
    IndexNumber(row_a);
    IndexNumber(row_b);
    Changed(row_a, row_a);
    Changed(row_b, row_b);
}

void FileListModel::Changed(int first, int last) {
    if (first <= last) {
        emit dataChanged(index(first), index(last));
    }
}

void FileListModel::IndexNumber(int row) {
    const int number = entries_[static_cast<std::size_t>(row)].number;
    if (number <= 0) {
        return;
    }
    if (static_cast<std::size_t>(number) >= row_of_number_.size()) {
        // Numbers come 1, 2, 3, ... in a run: the index grows like a vector, not per call.
        row_of_number_.resize(static_cast<std::size_t>(number) + 1, -1);
    }
    row_of_number_[static_cast<std::size_t>(number)] = row;
}

void FileListModel::RebuildNumberIndex() {
    row_of_number_.clear();
    for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
        IndexNumber(row);
    }
}

}  // namespace marrowlake
