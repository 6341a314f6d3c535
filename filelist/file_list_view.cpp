#include "filelist/file_list_view.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>

#include "base/busy_flag.h"
#include "base/off_thread.h"
#include "base/toolkit.h"
#include "filelist/file_list_model.h"
#include "filelist/folder_scan.h"
#include "filelist/path_elision.h"
#include "filelist/reorder.h"

namespace marrowlake {

namespace {

// Draws each row with its path shortened so that the file name stays in sight; the row's text
// itself stays the whole path.
class PathDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The option the style draws the row with: its text fits the room the style gives it.
    QStyleOptionViewItem RowOption(const QStyleOptionViewItem& base,
                                   const QModelIndex& index) const {
        QStyleOptionViewItem option = base;
        initStyleOption(&option, index);
        const QWidget* const widget = option.widget;
        const QStyle* const style = widget != nullptr ? widget->style() : QApplication::style();
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
        // The style keeps this margin on both sides of the text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;
        const QFontMetrics& metrics = option.fontMetrics;
        option.text = ElidePathKeepingName(
            option.text, room.width() - 2 * margin,
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
            QDir::separator());
        return option;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& base,
               const QModelIndex& index) const override {
        const QStyleOptionViewItem option = RowOption(base, index);
        const QWidget* const widget = option.widget;
        const QStyle* const style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
    }
};

QCursor LoadDragCursor(const QString& program_folder) {
    // Only a regular file is read: a FIFO of that name would block the window for ever.
    const QString file = QDir(program_folder).filePath(QStringLiteral("drag.ico"));
    const QPixmap picture = IsExistingFile(file) ? QPixmap(file) : QPixmap();
    if (picture.isNull()) {
        return QCursor(Qt::DragMoveCursor);
    }
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

}  // namespace

QStringList DroppedFilePaths(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) {
            return {};
        }
        paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
    return paths;
}

FileListView::FileListView(Toolkit& toolkit, const BusyFlag& busy, QWidget* parent)
    : QTreeView(parent),
      toolkit_(toolkit),
      busy_(busy),
      model_(new FileListModel(this)),
      drag_cursor_(LoadDragCursor(toolkit.ProgramFolder())) {
    setObjectName(QStringLiteral("ListView1"));
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Dragging inside the list reorders it; it never starts a transfer of entries.
    setDragEnabled(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setToolTip(HintText());
    setAccessibleName(QCoreApplication::translate("FileListView", "Files to convert"));
    setAccessibleDescription(QCoreApplication::translate(
        "FileListView",
        "The photographs to convert, in order. Drag an entry to move it; double-click it or "
        "press Delete to remove it."));
    // Long paths are read by dragging the column's divider past the list's edge. A path wider
    // than its column loses its middle, so the file's name stays in sight.
    header()->setStretchLastSection(false);
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new PathDelegate(this));
    connect(this, &QAbstractItemView::pressed, this, &FileListView::TakeDraggedEntry);
    // A scroll the list did not make itself is the user's: the run stops following then.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!following_) {
            user_scrolled_ = true;
        }
    });
}

QString FileListView::HintText() {
    return QCoreApplication::translate(
        "FileListView",
        "Drag and drop files here. Double-click item to remove it. Move | line to right and out "
        "of window to reveal full names.");
}

void FileListView::SetPlanText(std::function<QString(const QString& path)> plan_text) {
    model_->SetPlanText(std::move(plan_text));
}

void FileListView::PlansChanged() {
    model_->PlansChanged();
}

QStringList FileListView::VisibleTexts() const {
    const QModelIndex top = indexAt(QPoint(0, 0));
    if (!top.isValid()) {
        return {};
    }
    const QModelIndex bottom = indexAt(QPoint(0, viewport()->height() - 1));
    const int last = bottom.isValid() ? bottom.row() : Count() - 1;
    QStringList texts;
    for (int row = top.row(); row <= last; ++row) {
        texts.append(model_->Text(row));
    }
    return texts;
}

void FileListView::SetHeaderText(const QString& text) {
    model_->SetHeaderText(text);
}

void FileListView::Append(const QString& path) {
    model_->Append(path);
    if (adding_ > 0) {
        ++added_;
        // Told a few times a second: a label repainted per entry would cost more than the add.
        constexpr qint64 kProgressEveryMs = 40;
        if (since_progress_.elapsed() >= kProgressEveryMs) {
            since_progress_.start();
            emit AddingProgress(added_);
        }
    }
}

FileListView::Adding::Adding(FileListView& list) : list_(list) {
    if (list_.adding_++ == 0) {
        list_.added_ = 0;
        list_.since_progress_.start();
        emit list_.AddingProgress(0);
    }
}

FileListView::Adding::~Adding() {
    if (--list_.adding_ == 0) {
        emit list_.AddingProgress(-1);
    }
}

QString FileListView::ShownText(int index) const {
    const QModelIndex row = model()->index(index - 1, 0);
    const auto* delegate = dynamic_cast<const PathDelegate*>(itemDelegate());
    if (!row.isValid() || delegate == nullptr) {
        return {};
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(row);
    return delegate->RowOption(option, row).text;
}

int FileListView::Count() const {
    return model_->rowCount();
}

QString FileListView::EntryText(int index) const {
    return model_->Text(index - 1);
}

QStringList FileListView::Texts() const {
    QStringList texts;
    texts.reserve(Count());
    for (int row = 0; row < Count(); ++row) {
        texts.append(model_->Text(row));
    }
    return texts;
}

void FileListView::ResetRowStates(FileState state) {
    model_->ResetStates(state);
    user_scrolled_ = false;
}

void FileListView::FollowEntry(int index) {
    const QModelIndex row = model_->index(index - 1);
    if (!row.isValid() || user_scrolled_) {
        return;
    }
    following_ = true;
    scrollTo(row, QAbstractItemView::EnsureVisible);
    following_ = false;
}

void FileListView::SetRowState(int index, FileState state, const QString& tip) {
    model_->SetState(index - 1, state, tip);
}

FileState FileListView::RowState(int index) const {
    return model_->State(index - 1);
}

void FileListView::ClearRowStates(FileState from) {
    model_->ReplaceState(from, FileState::None);
}

void FileListView::SetRowNumber(int index, int number) {
    model_->SetNumber(index - 1, number);
}

int FileListView::NextWaitingEntry(int expected) const {
    return model_->NextToConvert(expected - 1) + 1;
}

int FileListView::EntryWithNumber(int number) const {
    return model_->RowWithNumber(number) + 1;
}

bool FileListView::IsBusy() const {
    // The run's own flag too: a folder added during a run puts the normal pointer back while
    // the run still reads its entries.
    return busy_.IsSet() || toolkit_.CurrentPointer() == Toolkit::Pointer::Hourglass;
}

void FileListView::RemoveSelected() {
    if (IsBusy() || Count() == 0) {
        return;
    }
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    model_->Remove(selected.first().row());
}

void FileListView::ClearEntries() {
    if (IsBusy()) {
        return;
    }
    model_->Clear();
    dragged_ = QPersistentModelIndex();
}

void FileListView::AddDroppedPaths(const QStringList& paths) {
    const AppendEntry append = [this](const QString& path) { Append(path); };
    const Adding adding(*this);
    LeftOut left_out;
    for (const QString& path : paths) {
        if (toolkit_.EndRequested()) {
            return;
        }
        // Off the window thread: a dropped path on a stalled share never freezes the window.
        const std::optional<bool> folder =
            RunOffThread(toolkit_, [path] { return QFileInfo(path).isDir(); });
        if (!folder) {
            return;
        }
        if (*folder) {
            AddFolderTree(toolkit_, path, QStringList{QStringLiteral("*.*")}, append, nullptr,
                          &left_out);
        } else {
            append(path);
        }
    }
    ReportLeftOut(toolkit_, left_out);
}

// The entry pressed becomes the one a drag moves, so a press and a drag move that entry.
void FileListView::TakeDraggedEntry(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    dragged_ = QPersistentModelIndex(index.siblingAtColumn(0));
    setCurrentIndex(dragged_);
    viewport()->setCursor(drag_cursor_);
}

void FileListView::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    armed_ = true;
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    armed_ = false;
    viewport()->setCursor(Qt::ArrowCursor);
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    if (!IsBusy()) {
        toolkit_.SetPointer(Toolkit::Pointer::Default);
    }
    if (!armed_) {
        QTreeView::mouseMoveEvent(event);
        return;
    }
    // While armed the view's own drag selection stays out: the reorder alone acts.
    ReorderAt(event->position().toPoint());
}

void FileListView::ReorderAt(const QPoint& position) {
    const QModelIndex target = indexAt(position);
    if (!target.isValid() || !dragged_.isValid()) {
        return;
    }
    const std::optional<int> moved = SwapDraggedEntry(
        dragged_.row(), target.row(), Count(), [this](int row) { return model_->Text(row); },
        [this](int row, const QString& text) { model_->SetText(row, text); });
    if (!moved) {
        return;
    }
    // The state belongs to the file, so it goes where the file's text went.
    model_->SwapRunData(dragged_.row(), *moved);
    const QModelIndex target_row = model_->index(*moved);
    setCurrentIndex(target_row);
    dragged_ = QPersistentModelIndex(target_row);
    const int band = std::max(visualRect(target_row).height(), 8);
    const std::optional<int> scroll_row =
        EdgeScrollRow(*moved, Count(), position.y(), viewport()->height(), band);
    if (scroll_row) {
        scrollTo(model_->index(*scroll_row));
    }
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    armed_ = true;
    RemoveSelected();
}

void FileListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        RemoveSelected();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void FileListView::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFilePaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void FileListView::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFilePaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void FileListView::dropEvent(QDropEvent* event) {
    const QStringList paths = DroppedFilePaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The scan runs after the drop has been answered, so the file manager is not kept waiting
    // while a large tree is read.
    QTimer::singleShot(0, this, [this, paths] { AddDroppedPaths(paths); });
}

}  // namespace marrowlake
