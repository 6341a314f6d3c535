#include "filelist/file_list_view.h"

#include <algorithm>
#include <memory>

#include <QApplication>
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
#include "base/toolkit.h"
#include "filelist/folder_scan.h"
#include "filelist/path_elision.h"
#include "filelist/reorder.h"
#include "filelist/row_state_icons.h"

namespace marrowlake {

namespace {

// Where a row keeps its run state and the run's number for its file.
constexpr int kStateRole = Qt::UserRole;
constexpr int kNumberRole = Qt::UserRole + 1;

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
    : QTreeWidget(parent),
      toolkit_(toolkit),
      busy_(busy),
      drag_cursor_(LoadDragCursor(toolkit.ProgramFolder())) {
    setObjectName(QStringLiteral("ListView1"));
    setColumnCount(1);
    setRootIsDecorated(false);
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
    setAccessibleName(QStringLiteral("Files to convert"));
    setAccessibleDescription(QStringLiteral(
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
    return QStringLiteral(
        "Drag and drop files here. Double-click item to remove it. Move | line to right and out "
        "of window to reveal full names.");
}

void FileListView::Append(const QString& path) {
    auto* item = new QTreeWidgetItem(this, QStringList{path});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(0, path);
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
    return topLevelItemCount();
}

QString FileListView::EntryText(int index) const {
    const QTreeWidgetItem* item = topLevelItem(index - 1);
    return item != nullptr ? item->text(0) : QString();
}

QStringList FileListView::Texts() const {
    QStringList texts;
    texts.reserve(Count());
    for (int row = 0; row < Count(); ++row) {
        texts.append(topLevelItem(row)->text(0));
    }
    return texts;
}

void FileListView::ResetRowStates(FileState state) {
    for (int index = 1; index <= Count(); ++index) {
        SetRowState(index, state);
        SetRowNumber(index, 0);
    }
    user_scrolled_ = false;
}

void FileListView::FollowEntry(int index) {
    QTreeWidgetItem* const item = topLevelItem(index - 1);
    if (item == nullptr || user_scrolled_) {
        return;
    }
    following_ = true;
    scrollToItem(item, QAbstractItemView::EnsureVisible);
    following_ = false;
}

void FileListView::SetRowState(int index, FileState state, const QString& tip) {
    QTreeWidgetItem* const item = topLevelItem(index - 1);
    if (item == nullptr) {
        return;
    }
    item->setData(0, kStateRole, static_cast<int>(state));
    item->setIcon(0, RowStateIcon(state));
    const QString path = item->text(0);
    item->setToolTip(0, tip.isEmpty() ? path : path + QLatin1Char('\n') + tip);
}

FileState FileListView::RowState(int index) const {
    const QTreeWidgetItem* const item = topLevelItem(index - 1);
    return item != nullptr ? static_cast<FileState>(item->data(0, kStateRole).toInt())
                           : FileState::None;
}

void FileListView::SetRowNumber(int index, int number) {
    if (QTreeWidgetItem* const item = topLevelItem(index - 1)) {
        item->setData(0, kNumberRole, number);
    }
}

int FileListView::EntryWithNumber(int number) const {
    for (int row = 0; row < Count() && number != 0; ++row) {
        if (topLevelItem(row)->data(0, kNumberRole).toInt() == number) {
            return row + 1;
        }
    }
    return 0;
}

void FileListView::SwapRowStates(int row_a, int row_b) {
    QTreeWidgetItem* const a = topLevelItem(row_a);
    QTreeWidgetItem* const b = topLevelItem(row_b);
    const QVariant state = a->data(0, kStateRole);
    const QVariant number = a->data(0, kNumberRole);
    const QString tip = a->toolTip(0);
    const QIcon icon = a->icon(0);
    a->setData(0, kStateRole, b->data(0, kStateRole));
    a->setData(0, kNumberRole, b->data(0, kNumberRole));
    a->setToolTip(0, b->toolTip(0));
    a->setIcon(0, b->icon(0));
    b->setData(0, kStateRole, state);
    b->setData(0, kNumberRole, number);
    b->setToolTip(0, tip);
    b->setIcon(0, icon);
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
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        return;
    }
    const std::unique_ptr<QTreeWidgetItem> removed(
        takeTopLevelItem(indexOfTopLevelItem(selected.first())));
}

void FileListView::ClearEntries() {
    if (IsBusy()) {
        return;
    }
    clear();
    dragged_ = QPersistentModelIndex();
}

void FileListView::AddDroppedPaths(const QStringList& paths) {
    const AppendEntry append = [this](const QString& path) { Append(path); };
    for (const QString& path : paths) {
        if (toolkit_.EndRequested()) {
            return;
        }
        if (QFileInfo(path).isDir()) {
            AddFolderTree(toolkit_, path, QStringLiteral("*.*"), append);
        } else {
            append(path);
        }
    }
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
    QTreeWidget::mousePressEvent(event);
    armed_ = true;
}

void FileListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    armed_ = false;
    viewport()->setCursor(Qt::ArrowCursor);
}

void FileListView::mouseMoveEvent(QMouseEvent* event) {
    if (!IsBusy()) {
        toolkit_.SetPointer(Toolkit::Pointer::Default);
    }
    if (!armed_) {
        QTreeWidget::mouseMoveEvent(event);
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
        dragged_.row(), target.row(), Count(),
        [this](int row) { return topLevelItem(row)->text(0); },
        [this](int row, const QString& text) { topLevelItem(row)->setText(0, text); });
    if (!moved) {
        return;
    }
    // The state belongs to the file, so it goes where the file's text went.
    SwapRowStates(dragged_.row(), *moved);
    QTreeWidgetItem* target_item = topLevelItem(*moved);
    setCurrentItem(target_item);
    dragged_ = QPersistentModelIndex(indexFromItem(target_item));
    const int band = std::max(visualItemRect(target_item).height(), 8);
    const std::optional<int> scroll_row =
        EdgeScrollRow(*moved, Count(), position.y(), viewport()->height(), band);
    if (scroll_row) {
        scrollToItem(topLevelItem(*scroll_row));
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
    QTreeWidget::keyPressEvent(event);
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
