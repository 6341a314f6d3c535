/*
 * Keeps each row's path in a vector and its run data (state, tooltip text, number) in a RunList at
 * the same index. Every insert, removal and reset changes both inside the same begin/end
 * notification, so views never see them out of step. data() builds each role on request from the
 * path, the run list and the plan callback; the state icons are drawn once and picked by the
 * state's value. Changed() and PlansChanged() tell views which rows and roles to read again.
 */
#include "filelist/file_list_model.h"

#include "filelist/row_state_icons.h"

namespace marrowlake {

FileListModel::FileListModel(QObject* parent) : QAbstractListModel(parent) {
    // Drawn once: a row holds only its state, never a picture of its own.
    for (const FileState state :
         {FileState::None, FileState::Waiting, FileState::Converting, FileState::Converted,
          FileState::NotConverted, FileState::UpToDate}) {
        icons_.at(static_cast<std::size_t>(state)) = RowStateIcon(state);
    }
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    // A list model has rows only under the invisible root; any valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(paths_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() != 0 || !Valid(index.row())) {
        return {};
    }
    const int row = index.row();
    const QString& path = paths_[static_cast<std::size_t>(row)];
    switch (role) {
        case Qt::DisplayRole:
            return path;
        case Qt::ToolTipRole: {
            QString tip = path;
            // The state's text and the plan each get their own line only when non-empty; a row
            // with a plan but no state text shows two lines: path, then plan.
            for (const QString& below : {run_.Tip(row), PlanText(path)}) {
                if (!below.isEmpty()) {
                    tip += QLatin1Char('\n') + below;
                }
            }
            return tip;
        }
        case Qt::AccessibleDescriptionRole:
            return PlanText(path);
        case Qt::DecorationRole: {
            const FileState state = run_.State(row);
            return state == FileState::None ? QVariant()
                                            : QVariant(icons_.at(static_cast<std::size_t>(state)));
        }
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
    const int row = static_cast<int>(paths_.size());
    beginInsertRows({}, row, row);
    paths_.push_back(path);
    // Growing run_ before endInsertRows keeps it as long as paths_ by the time views ask for the
    // new row.
    run_.Append();
    endInsertRows();
}

void FileListModel::Remove(int row) {
    if (!Valid(row)) {
        return;
    }
    beginRemoveRows({}, row, row);
    paths_.erase(paths_.begin() + row);
    run_.Remove(row);
    endRemoveRows();
}

void FileListModel::Clear() {
    beginResetModel();
    paths_.clear();
    // clear() keeps its capacity, so a long batch's memory would otherwise stay allocated.
    paths_.shrink_to_fit();
    run_.Clear();
    endResetModel();
}

QString FileListModel::Text(int row) const {
    return Valid(row) ? paths_[static_cast<std::size_t>(row)] : QString();
}

void FileListModel::SetText(int row, const QString& text) {
    if (Valid(row)) {
        paths_[static_cast<std::size_t>(row)] = text;
        Changed(row, row);
    }
}

FileState FileListModel::State(int row) const {
    return run_.State(row);
}

void FileListModel::SetState(int row, FileState state, const QString& tip) {
    if (Valid(row)) {
        run_.SetState(row, state, tip);
        Changed(row, row);
    }
}

void FileListModel::ResetStates(FileState state) {
    run_.Reset(static_cast<int>(paths_.size()), state);
    // With an empty list, last is -1, and Changed emits nothing because first is greater than
    // last.
    Changed(0, static_cast<int>(paths_.size()) - 1);
}

void FileListModel::ReplaceState(FileState from, FileState to) {
    run_.Replace(from, to);
    Changed(0, static_cast<int>(paths_.size()) - 1);
}

void FileListModel::SetNumber(int row, int number) {
    // No signal is emitted: data() shows the number in no role.
    run_.SetNumber(row, number);
}

int FileListModel::Number(int row) const {
    return run_.Number(row);
}

int FileListModel::RowWithNumber(int number) const {
    return run_.RowWithNumber(number);
}

void FileListModel::SwapRunData(int row_a, int row_b) {
    if (!Valid(row_a) || !Valid(row_b)) {
        return;
    }
    run_.Swap(row_a, row_b);
    // Two one-row signals rather than one range, so the rows between the two, which did not
    // change, are not read again.
    Changed(row_a, row_a);
    Changed(row_b, row_b);
}

void FileListModel::SetPlanText(PlanTextOf plan_text) {
    plan_text_ = std::move(plan_text);
    PlansChanged();
}

void FileListModel::PlansChanged() {
    // On an empty list, index(-1) would be invalid. Only the tooltip and description roles are
    // named, as they are the only ones built from the plan.
    if (!paths_.empty()) {
        emit dataChanged(index(0), index(static_cast<int>(paths_.size()) - 1),
                         {Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
    }
}

QString FileListModel::PlanText(const QString& path) const {
    // With no callback set, every plan reads as not yet known.
    return plan_text_ ? plan_text_(path) : QString();
}

void FileListModel::Changed(int first, int last) {
    if (first <= last) {
        emit dataChanged(index(first), index(last));
    }
}

}  // namespace marrowlake
