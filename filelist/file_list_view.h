// The file list ListView1: the ordered input files of the next run, and what the user can do
// to it directly (remove, reorder by dragging, drop files and folders from the file manager).
#pragma once

#include <functional>

#include <QCursor>
#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTreeView>

#include "base/file_state.h"

class QMimeData;

namespace marrowlake {

class BusyFlag;
class Toolkit;

class FileListModel;

// A list of 100,000 entries stays light: the rows live in a FileListModel, and no call a run
// makes per file searches the list.
class FileListView : public QTreeView {
    Q_OBJECT

  public:
    // The toolkit tells the busy condition (the hourglass pointer) and the program folder
    // (for drag.ico); busy is the program's busy flag, set during a run.
    FileListView(Toolkit& toolkit, const BusyFlag& busy, QWidget* parent = nullptr);

    // The caption above the paths.
    void SetHeaderText(const QString& text);

    // Adds one entry at the end; never refuses, never selects or scrolls.
    void Append(const QString& path);
    int Count() const;
    // The text of entry index, 1 to Count.
    QString EntryText(int index) const;
    QStringList Texts() const;
    // What the row of entry index shows: its text, shortened in the middle to the row's room so
    // that the file name stays in sight.
    QString ShownText(int index) const;

    // The busy condition: the window shows the hourglass; removal and clearing do nothing.
    bool IsBusy() const;
    // Removes the selected entry unless busy; nothing when nothing is selected.
    void RemoveSelected();
    // Removes every entry unless busy, and forgets the dragged entry.
    void ClearEntries();

    // Appends dropped paths: a folder contributes every file of its tree ("*.*", through the
    // found-file test), anything else is appended as given.
    void AddDroppedPaths(const QStringList& paths);

    // A folder being added fills the list in steps while the window answers; for as long as an
    // object of this class lives, AddingProgress tells how far it has come.
    class Adding {
      public:
        explicit Adding(FileListView& list);
        ~Adding();
        Adding(const Adding&) = delete;
        Adding& operator=(const Adding&) = delete;

      private:
        FileListView& list_;
    };

  signals:
    // While a folder is added: the entries it has added so far, at most every few hundredths
    // of a second; -1 when the add has ended.
    void AddingProgress(int added);

  public:
    // Row states of the last run: an icon and a tooltip on the row; its text never changes. A
    // row also carries the run's number for the file it holds (0: none), and a reorder moves
    // state and number with the text, so a later state still reaches that file's row.
    // Every row gets `state`, its path as tooltip and no number; a run starts here, so the list
    // follows it again (FollowEntry).
    void ResetRowStates(FileState state);
    // Entry index (1 to Count) shows state; its tooltip is its path, and below it tip when tip
    // is not empty (the thumbnail's path, or why it was not converted).
    void SetRowState(int index, FileState state, const QString& tip = {});
    FileState RowState(int index) const;
    // A stopped run: every row still in state `from` shows no state.
    void ClearRowStates(FileState from);
    void SetRowNumber(int index, int number);
    // The entry whose row carries number, or 0.
    int EntryWithNumber(int number) const;
    // The entry the run converts next by RunList::NextToConvert, from entry `expected`; 0 when
    // none waits.
    int NextWaitingEntry(int expected) const;

    // Scrolls entry index into view with the least movement, unless the user has scrolled the
    // list since the last ResetRowStates.
    void FollowEntry(int index);

    // The row of the entry being reordered, or -1.
    int DraggedRow() const { return dragged_.isValid() ? dragged_.row() : -1; }

    static QString HintText();

    // Each row's plan for the next run, below its path in the tooltip and as its accessible
    // description: plan_text answers at once for a path, empty while the plan is not known.
    void SetPlanText(std::function<QString(const QString& path)> plan_text);
    void PlansChanged();
    // The rows in sight, from the top: their texts.
    QStringList VisibleTexts() const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void TakeDraggedEntry(const QModelIndex& index);
    void ReorderAt(const QPoint& position);
    Toolkit& toolkit_;
    const BusyFlag& busy_;
    FileListModel* model_ = nullptr;  // a child of the view
    QCursor drag_cursor_;
    bool armed_ = false;
    QPersistentModelIndex dragged_;
    bool following_ = false;      // the list scrolls itself to follow a run
    bool user_scrolled_ = false;  // since the last ResetRowStates
    int adding_ = 0;              // adds in progress (a drop during an add nests)
    int added_ = 0;               // entries appended since the outermost add began
    QElapsedTimer since_progress_;
};

// File paths of a drag's data: every URL must be a local file, else nothing (refused).
QStringList DroppedFilePaths(const QMimeData* data);

}  // namespace marrowlake
