// Tests of the list control ListView1: appending, removal, the busy condition, the drag
// reorder and drops from the file manager.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "base/busy_flag.h"
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "filelist/path_elision.h"
#include "filelist/reorder.h"
#include "tests/support/files.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

namespace {

QStringList Numbered(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i) {
        texts.append(QStringLiteral("/p/%1.jpg").arg(i));
    }
    return texts;
}

// Model rows are zero-based, while the list's own entry calls (EntryText, RowState, SetRowState,
// EntryWithNumber, ShownText) count from 1, which is why the tests pair index with index - 1.
QModelIndex Row(const FileListView& list, int row) {
    return list.model()->index(row, 0);
}

QString ToolTip(const FileListView& list, int row) {
    return Row(list, row).data(Qt::ToolTipRole).toString();
}

bool HasIcon(const FileListView& list, int row) {
    return !Row(list, row).data(Qt::DecorationRole).value<QIcon>().isNull();
}

// The toolkit and busy flag are declared before the list, so both exist when the list is built
// from them and still exist when it is destroyed first.
class ListFixture {
  public:
    explicit ListFixture(const QStringList& texts) : list(toolkit, busy) {
        // A fixed size of 400 by 170 keeps row rectangles predictable, so that lists of 40 or 60
        // entries overflow the viewport and must scroll.
        list.resize(400, 170);
        list.show();
        for (const QString& text : texts) {
            list.Append(text);
        }
    }

    QPoint RowCentre(int row) { return list.visualRect(Row(list, row)).center(); }
    // A move carries no changed button, only the held buttons; a press, release or double click
    // always names the left button, and held tells whether it is still down. Events go to the
    // viewport, where an item view takes its mouse input.
    void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, list.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &event);
    }
    void Press(int row) { Mouse(QEvent::MouseButtonPress, RowCentre(row), Qt::LeftButton); }
    void MoveHeld(int row) { Mouse(QEvent::MouseMove, RowCentre(row), Qt::LeftButton); }
    void Release(int row) { Mouse(QEvent::MouseButtonRelease, RowCentre(row), Qt::NoButton); }
    // Replays the press, release, double click and release sequence that a real double click
    // delivers.
    void DoubleClick(int row) {
        Press(row);
        Release(row);
        Mouse(QEvent::MouseButtonDblClick, RowCentre(row), Qt::LeftButton);
        Release(row);
    }
    // Keys go to the list itself, not to its viewport, because the view receives keyboard focus
    // events.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&list, &event);
    }

    ScriptedToolkit toolkit;
    BusyFlag busy;
    FileListView list;
};

// Sends a drag of data over the list and drops it; true when the list accepted the drag.
bool DragAndDrop(FileListView& list, QMimeData& data) {
    // One fixed point is enough because a drop appends and does not depend on the row under it.
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &drop);
    // A drag counts as accepted only when the enter, the move and the drop were all accepted.
    return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

}  // namespace

class FileListViewTest : public QObject {
    Q_OBJECT

  private slots:
    void AppendKeepsOrderAndDuplicates();
    void KeysThatRemove_data();
    void KeysThatRemove();
    void DoubleClickRemovesTheEntry();
    void BusyListIsNotEmptiedButStillReorders();
    void SwapRules_data();
    void SwapRules();
    void EdgeScrollRows_data();
    void EdgeScrollRows();
    void DragSwapsEndPointsOnly();
    void DragNearTheBottomScrollsTheNextEntryIntoView();
    void RowStatesFollowTheirFiles();
    void PathElision_data();
    void PathElision();
    void LongPathKeepsItsFileNameInSight();
    void FollowsTheRunUntilTheUserScrolls();
    void ClearForgetsTheDraggedEntry();
    void DragPointerComesFromBesideTheProgram();
    void DropOfFilesAndFoldersAppendsInOrder();
    void AnythingButFilesIsRefused();
};

// Duplicates are kept in append order. EntryText past the last entry, here 4 of 3, yields a null
// string, and appending selects nothing.
void FileListViewTest::AppendKeepsOrderAndDuplicates() {
    ListFixture fixture({"/b.jpg", "/a.jpg", "/b.jpg"});
    const FileListView& list = fixture.list;
    QCOMPARE(list.objectName(), QStringLiteral("ListView1"));
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.Texts(), QStringList({"/b.jpg", "/a.jpg", "/b.jpg"}));
    QCOMPARE(list.EntryText(1), QStringLiteral("/b.jpg"));
    QCOMPARE(list.EntryText(3), QStringLiteral("/b.jpg"));
    QCOMPARE(list.EntryText(4), QString());
    QVERIFY(list.selectionModel()->selectedIndexes().isEmpty());
    QVERIFY(list.toolTip().startsWith("Drag and drop files here."));
}

// Delete removes the selected entry whatever modifiers are held; other keys, Backspace included,
// never remove.
void FileListViewTest::KeysThatRemove_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("removes");
    QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
    QTest::newRow("shift+delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true;
    QTest::newRow("ctrl+alt+delete")
        << int(Qt::Key_Delete) << int(Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << false;
    QTest::newRow("letter d") << int(Qt::Key_D) << int(Qt::NoModifier) << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier) << false;
}

void FileListViewTest::KeysThatRemove() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, removes);
    ListFixture fixture(Numbered(3));
    fixture.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));  // nothing selected yet
    QCOMPARE(fixture.list.Count(), 3);
    // Clicking the second row selects "/p/2.jpg", so a removing key leaves entries 1 and 3.
    fixture.Press(1);
    fixture.Release(1);
    fixture.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture.list.Texts(), removes ? QStringList({"/p/1.jpg", "/p/3.jpg"}) : Numbered(3));
}

void FileListViewTest::DoubleClickRemovesTheEntry() {
    ListFixture fixture(Numbered(3));
    fixture.DoubleClick(0);
    QCOMPARE(fixture.list.Texts(), QStringList({"/p/2.jpg", "/p/3.jpg"}));

    // On an empty list a double click on blank space and a Delete press must both leave the count
    // at zero.
    ListFixture empty({});
    empty.Mouse(QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton);
    empty.Key(Qt::Key_Delete);
    QCOMPARE(empty.list.Count(), 0);
}

void FileListViewTest::BusyListIsNotEmptiedButStillReorders() {
    ListFixture fixture(Numbered(3));
    fixture.Press(0);
    fixture.Release(0);
    // With the toolkit's pointer set to the hourglass, Delete, a double click and ClearList all
    // leave the entries untouched.
    fixture.toolkit.SetPointer(Toolkit::Pointer::Hourglass);
    fixture.Key(Qt::Key_Delete);
    fixture.DoubleClick(0);
    ClearList(fixture.toolkit, fixture.list);
    QCOMPARE(fixture.list.Texts(), Numbered(3));

    // A drag still swaps entries while the hourglass shows, and it leaves that pointer in place,
    // unlike the Custom pointer in DragSwapsEndPointsOnly.
    fixture.Press(0);
    fixture.MoveHeld(1);
    fixture.Release(1);
    QCOMPARE(fixture.list.Texts(), QStringList({"/p/2.jpg", "/p/1.jpg", "/p/3.jpg"}));
    QCOMPARE(fixture.toolkit.CurrentPointer(), Toolkit::Pointer::Hourglass);

    // Once the pointer is back to the default, ClearList empties the list.
    fixture.toolkit.SetPointer(Toolkit::Pointer::Default);
    ClearList(fixture.toolkit, fixture.list);
    QCOMPARE(fixture.list.Count(), 0);
}

// Rows are zero-based. dragged_after is where the dragged entry ends up, or the dragged row itself
// when no swap took place. The rows show that only the two end points trade places, and that equal
// texts do not swap. Texts that differ only in case do swap, so the comparison is case-sensitive.
// A dragged row of -1 or a target past the end, 2 of 2, changes nothing.
void FileListViewTest::SwapRules_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("dragged");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("dragged_after");
    QTest::newRow("position 2 over 5 in one motion")
        << QStringList{"1", "2", "3", "4", "5", "6"} << 1 << 4
        << QStringList{"1", "5", "3", "4", "2", "6"} << 4;
    QTest::newRow("upwards") << QStringList{"1", "2", "3"} << 2 << 0 << QStringList{"3", "2", "1"}
                             << 0;
    QTest::newRow("over itself") << QStringList{"1", "2"} << 1 << 1 << QStringList{"1", "2"} << 1;
    QTest::newRow("over the same path")
        << QStringList{"a", "b", "a"} << 0 << 2 << QStringList{"a", "b", "a"} << 0;
    QTest::newRow("same path differs in case")
        << QStringList{"a", "A"} << 0 << 1 << QStringList{"A", "a"} << 1;
    QTest::newRow("no dragged entry")
        << QStringList{"1", "2"} << -1 << 1 << QStringList{"1", "2"} << -1;
    QTest::newRow("no target") << QStringList{"1", "2"} << 0 << 2 << QStringList{"1", "2"} << 0;
}

void FileListViewTest::SwapRules() {
    QFETCH(QStringList, texts);
    QFETCH(int, dragged);
    QFETCH(int, target);
    QFETCH(QStringList, after);
    QFETCH(int, dragged_after);
    // An empty result means no swap, so value_or(dragged) lets the unchanged rows expect their own
    // row back.
    const std::optional<int> moved = SwapDraggedEntry(texts, dragged, target);
    QCOMPARE(texts, after);
    QCOMPARE(moved.value_or(dragged), dragged_after);
}

// EdgeScrollRow gets target, 10 entries, y, a 200-pixel viewport and 20-pixel bands. y below 20
// asks for the entry above, so target 3 at y 19 gives 2. y of 180 or more asks for the entry
// below, so 3 gives 4. Nothing is asked at the first or last entry, or for y from 20 to 179.
void FileListViewTest::EdgeScrollRows_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("scroll_to");  // -1: none
    // Ten entries in a viewport 200 pixels tall with bands of 20.
    QTest::newRow("top band, entry above") << 3 << 19 << 2;
    QTest::newRow("top band, first entry") << 0 << 5 << -1;
    QTest::newRow("middle") << 3 << 20 << -1;
    QTest::newRow("middle, last pixel") << 3 << 179 << -1;
    QTest::newRow("bottom band, entry below") << 3 << 180 << 4;
    QTest::newRow("bottom band, last entry") << 9 << 199 << -1;
}

void FileListViewTest::EdgeScrollRows() {
    QFETCH(int, target);
    QFETCH(int, y);
    QFETCH(int, scroll_to);
    QCOMPARE(EdgeScrollRow(target, 10, y, 200, 20).value_or(-1), scroll_to);
}

void FileListViewTest::DragSwapsEndPointsOnly() {
    ListFixture fixture(Numbered(6));
    // A Custom pointer is set so the test can see the first reordering move put the pointer back
    // to the default.
    fixture.toolkit.SetPointer(Toolkit::Pointer::Custom);
    fixture.Press(1);
    // Pressing on an entry gives the viewport the drag-move cursor while the button is down.
    QCOMPARE(fixture.list.viewport()->cursor().shape(), Qt::DragMoveCursor);
    // Moving from row 1 to row 4 swaps /p/2.jpg and /p/5.jpg in one step, and the rows between
    // them do not shift. The dragged row and the current index then follow the dragged entry to
    // row 4.
    fixture.MoveHeld(4);
    QCOMPARE(fixture.list.Texts(),
             QStringList({"/p/1.jpg", "/p/5.jpg", "/p/3.jpg", "/p/4.jpg", "/p/2.jpg", "/p/6.jpg"}));
    QCOMPARE(fixture.list.DraggedRow(), 4);
    QCOMPARE(fixture.list.currentIndex().row(), 4);
    QCOMPARE(fixture.toolkit.CurrentPointer(), Toolkit::Pointer::Default);
    fixture.MoveHeld(4);  // still over the dragged entry: nothing
    fixture.Release(4);
    // Release restores the arrow cursor.
    QCOMPARE(fixture.list.viewport()->cursor().shape(), Qt::ArrowCursor);
    // Without the button held, motion never reorders.
    fixture.Mouse(QEvent::MouseMove, fixture.RowCentre(0), Qt::NoButton);
    // EntryText(5) is model row 4, still /p/2.jpg, so the unheld move over row 0 did nothing.
    QCOMPARE(fixture.list.EntryText(5), QStringLiteral("/p/2.jpg"));
}

// A run's state is its file's: a reorder (allowed during a run) carries it, with the run's
// number for the file, to the row that now holds the text; the text itself never changes.
void FileListViewTest::RowStatesFollowTheirFiles() {
    ListFixture fixture(Numbered(4));
    FileListView& list = fixture.list;
    // Resetting to Waiting gives every row an icon and a tooltip equal to its plain text.
    list.ResetRowStates(FileState::Waiting);
    for (int index = 1; index <= 4; ++index) {
        QCOMPARE(list.RowState(index), FileState::Waiting);
        QVERIFY(HasIcon(list, index - 1));
        QCOMPARE(ToolTip(list, index - 1), list.EntryText(index));
    }
    // SetRowNumber ties a run's number to an entry. SetRowState adds its detail text to the
    // tooltip on a second line.
    list.SetRowNumber(1, 1);
    list.SetRowState(1, FileState::Converted, QStringLiteral("/out/1.jpg"));
    list.SetRowNumber(2, 2);
    list.SetRowState(2, FileState::NotConverted, QStringLiteral("not a picture"));
    {
        // The Hold marks the busy flag for this scope only, standing for a run in progress, and
        // the drag is still carried out.
        const BusyFlag::Hold during_a_run(fixture.busy);
        fixture.Press(1);
        fixture.MoveHeld(3);  // 2.jpg and 4.jpg change places
        fixture.Release(3);
    }
    QCOMPARE(list.Texts(), QStringList({"/p/1.jpg", "/p/4.jpg", "/p/3.jpg", "/p/2.jpg"}));
    // Number 2 now points at entry 4, where /p/2.jpg moved, and its NotConverted state and tooltip
    // moved with it. Entry 2 now holds /p/4.jpg in plain Waiting state. A number never set, such
    // as 3, gives 0.
    QCOMPARE(list.EntryWithNumber(2), 4);
    QCOMPARE(list.RowState(4), FileState::NotConverted);
    QCOMPARE(ToolTip(list, 3), QStringLiteral("/p/2.jpg\nnot a picture"));
    QCOMPARE(list.RowState(2), FileState::Waiting);
    QCOMPARE(ToolTip(list, 1), QStringLiteral("/p/4.jpg"));
    QCOMPARE(list.EntryWithNumber(1), 1);
    QCOMPARE(ToolTip(list, 0), QStringLiteral("/p/1.jpg\n/out/1.jpg"));
    QCOMPARE(list.EntryWithNumber(3), 0);
    // Removing an entry after the run moves the rows below it up; their files are still found.
    list.setCurrentIndex(Row(list, 0));
    list.RemoveSelected();
    QCOMPARE(list.EntryWithNumber(1), 0);
    QCOMPARE(list.EntryWithNumber(2), 3);
    QCOMPARE(list.RowState(3), FileState::NotConverted);
    // A new run starts clean.
    list.ResetRowStates(FileState::None);
    QCOMPARE(list.RowState(3), FileState::None);
    QVERIFY(!HasIcon(list, 2));
    QCOMPARE(ToolTip(list, 2), QStringLiteral("/p/2.jpg"));
    QCOMPARE(list.EntryWithNumber(2), 0);
}

// Widths counted in characters, so each case reads as what fits.
void FileListViewTest::PathElision_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits") << "/home/ann/a.jpg" << 15 << "/home/ann/a.jpg";
    // The room of 22 is filled exactly: "/home/ann/P" (11 characters), the ellipsis (1) and
    // "/IMG_1.jpg" (10).
    QTest::newRow("folders lose their middle")
        << "/home/ann/Pictures/2024/IMG_1.jpg" << 22 << "/home/ann/P…/IMG_1.jpg";
    // Room of 11 fits only the ellipsis and "/IMG_1.jpg", so the folder part goes entirely.
    QTest::newRow("room for the name alone") << "/home/ann/IMG_1.jpg" << 11 << "…/IMG_1.jpg";
    // When the name alone is too long, it keeps its end: 1 ellipsis plus the last 9 characters
    // make 10.
    QTest::newRow("the name keeps its end") << "/home/ann/IMG_20240714.jpg" << 10 << "…40714.jpg";
    QTest::newRow("no folder") << "IMG_20240714.jpg" << 8 << "…714.jpg";
    // Only the separator passed in, '/', splits folders, so the backslash part is cut like any
    // other text.
    QTest::newRow("backslashes are only characters here")
        << "/a\\b/very_long_name.jpg" << 10 << "…_name.jpg";
}

void FileListViewTest::PathElision() {
    QFETCH(QString, path);
    QFETCH(int, room);
    QFETCH(QString, shown);
    // Measuring width as a character count makes the room a number of characters instead of
    // pixels.
    const TextWidth characters = [](const QString& text) { return static_cast<int>(text.size()); };
    QCOMPARE(ElidePathKeepingName(path, room, characters, QLatin1Char('/')), shown);
}

// A path too wide for its row loses its middle, never its file name; the row's text and its
// tooltip stay the whole path.
void FileListViewTest::LongPathKeepsItsFileNameInSight() {
    const QString name = QStringLiteral("IMG_20240714_153012.jpg");
    QString folder = QStringLiteral("/home/ann/Pictures/2024/Holidays in the mountains/");
    // The 'd' padding is sized so that the folder, with the slash appended after it (the - 1),
    // plus the name comes to exactly 120 characters.
    folder += QString(120 - folder.size() - name.size() - 1, QLatin1Char('d')) + QLatin1Char('/');
    const QString path = folder + name;
    QCOMPARE(path.size(), 120);
    ListFixture fixture({path});
    FileListView& list = fixture.list;
    // At 300 pixels the column is too narrow for the path, as the shown != path check confirms.
    // Only ShownText is shortened; EntryText and the tooltip keep the whole path.
    list.setColumnWidth(0, 300);
    QCOMPARE(list.EntryText(1), path);
    QCOMPARE(ToolTip(list, 0), path);

    const QString shown = list.ShownText(1);
    QCOMPARE(QStringView(shown).left(10), QStringLiteral("/home/ann/"));
    QVERIFY2(shown != path, qPrintable(shown));
    QVERIFY2(shown.endsWith(name), qPrintable(shown));
    QVERIFY(shown.contains(QChar(0x2026) + QStringLiteral("/") + name));
    // The shortened text must fit the column in pixels as measured by the list's own font.
    QVERIFY(list.fontMetrics().horizontalAdvance(shown) <= list.columnWidth(0));
    // Widened past the path, the column shows it whole.
    list.setColumnWidth(0, list.fontMetrics().horizontalAdvance(path) + 100);
    QCOMPARE(list.ShownText(1), path);
}

// While a run goes on the list keeps the file being converted in sight, moving no more than
// it must, until the user scrolls it; the next run follows again.
void FileListViewTest::FollowsTheRunUntilTheUserScrolls() {
    ListFixture fixture(Numbered(60));
    FileListView& list = fixture.list;
    QScrollBar* scroll = list.verticalScrollBar();
    // An entry counts as in sight only when its whole row rectangle lies inside the viewport.
    // index is one-based.
    const auto in_sight = [&](int index) {
        return list.viewport()->rect().contains(list.visualRect(Row(list, index - 1)));
    };
    list.ResetRowStates(FileState::Waiting);
    for (int index = 1; index <= 30; ++index) {
        list.FollowEntry(index);
        QVERIFY2(in_sight(index), qPrintable(QString::number(index)));
    }
    // The least movement leaves the followed row at the bottom, the rows before it above.
    QVERIFY(in_sight(29));
    QVERIFY(!in_sight(31));

    // Scrolling by hand stops the following, so FollowEntry(31) leaves the scroll position at 0.
    scroll->setValue(0);  // the user looks at the top again
    list.FollowEntry(31);
    QCOMPARE(scroll->value(), 0);

    // Resetting the row states for a new run turns following back on.
    list.ResetRowStates(FileState::Waiting);
    list.FollowEntry(50);
    QVERIFY(in_sight(50));
}

void FileListViewTest::DragNearTheBottomScrollsTheNextEntryIntoView() {
    ListFixture fixture(Numbered(40));
    QScrollBar* scroll = fixture.list.verticalScrollBar();
    QCOMPARE(scroll->value(), 0);
    // The loop stops at the last row whose bottom lies above the viewport's bottom edge, the last
    // row fully shown.
    int last_visible = 0;
    while (fixture.list.visualRect(Row(fixture.list, last_visible + 1)).bottom() <
           fixture.list.viewport()->height()) {
        ++last_visible;
    }
    fixture.Press(0);
    // Dragging from row 0 to the bottom pixel of that row lands in the bottom band. The entries
    // swap there, and the list scrolls to bring the next entry into view.
    fixture.Mouse(QEvent::MouseMove,
                  QPoint(10, fixture.list.visualRect(Row(fixture.list, last_visible)).bottom()),
                  Qt::LeftButton);
    QCOMPARE(fixture.list.DraggedRow(), last_visible);
    QVERIFY(scroll->value() > 0);
}

void FileListViewTest::ClearForgetsTheDraggedEntry() {
    ListFixture fixture(Numbered(3));
    fixture.Press(0);
    fixture.Release(0);
    // ClearList also forgets a pressed entry, so DraggedRow reports -1.
    ClearList(fixture.toolkit, fixture.list);
    QCOMPARE(fixture.list.DraggedRow(), -1);
    for (const QString& text : Numbered(3)) {
        fixture.list.Append(text);
    }
    // Pressing on empty space arms the list but picks no entry to drag.
    fixture.Mouse(QEvent::MouseButtonPress, QPoint(10, fixture.list.viewport()->height() - 2),
                  Qt::LeftButton);
    fixture.MoveHeld(2);
    fixture.MoveHeld(0);
    QCOMPARE(fixture.list.Texts(), Numbered(3));
    // No message went through the toolkit either.
    QVERIFY(fixture.toolkit.messages.isEmpty());
}

// Unlike the fixture, which sets no program folder and shows Qt::DragMoveCursor, this toolkit
// names a program folder. Pressing on an entry then shows a 32 by 32 bitmap cursor.
void FileListViewTest::DragPointerComesFromBesideTheProgram() {
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(QStringLiteral(MARROWLAKE_PROGRAM_DIR));
    const BusyFlag busy;
    FileListView list(toolkit, busy);
    list.Append("/a.jpg");
    list.show();
    const QPoint at = list.visualRect(Row(list, 0)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    QCOMPARE(list.viewport()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(list.viewport()->cursor().pixmap().size(), QSize(32, 32));
}

void FileListViewTest::DropOfFilesAndFoldersAppendsInOrder() {
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* file : {"one.jpg", "two.txt", "tree/b10.jpg", "tree/b.jpg", "tree/B2.jpg",
                             "tree/~skip.jpg", "tree/.hidden.jpg", "tree/notes.txt",
                             "tree/sub/c.JPG", "tree/.git/d.jpg", "other/e.jpg"}) {
        MakeFile(d + QLatin1Char('/') + QLatin1String(file));
    }
    ListFixture fixture({"/already.jpg"});
    QMimeData data;
    // The URLs mix an existing file, a missing one, a folder, a text file, a folder with a
    // trailing slash and a repeat of the first file.
    data.setUrls({QUrl::fromLocalFile(d + "/one.jpg"), QUrl::fromLocalFile(d + "/gone.jpg"),
                  QUrl::fromLocalFile(d + "/tree"), QUrl::fromLocalFile(d + "/two.txt"),
                  QUrl::fromLocalFile(d + "/other/"), QUrl::fromLocalFile(d + "/one.jpg")});
    QVERIFY(DragAndDrop(fixture.list, data));
    // A folder comes in the scan's natural name order.
    const QStringList expected = {"/already.jpg",        d + "/one.jpg",        d + "/gone.jpg",
                                  d + "/tree/b.jpg",     d + "/tree/B2.jpg",    d + "/tree/b10.jpg",
                                  d + "/tree/notes.txt", d + "/tree/sub/c.JPG", d + "/two.txt",
                                  d + "/other/e.jpg",    d + "/one.jpg"};
    // QTRY_COMPARE polls, so the appending may finish after the drop has returned.
    QTRY_COMPARE(fixture.list.Texts(), expected);
    // The missing file raises no message.
    QVERIFY(fixture.toolkit.messages.isEmpty());
}

void FileListViewTest::AnythingButFilesIsRefused() {
    ListFixture fixture({});
    QMimeData text;
    text.setText(QStringLiteral("/etc/hosts"));
    // Plain text is refused even when it reads as a path.
    QVERIFY(!DragAndDrop(fixture.list, text));
    QMimeData web;
    // One non-local URL makes the whole drop refused, the local file in it included.
    web.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.jpg")),
                 QUrl(QStringLiteral("https://example.org/b.jpg"))});
    QVERIFY(!DragAndDrop(fixture.list, web));
    // Pending events are processed first, so an append deferred after the drop would show up in
    // the count.
    QCoreApplication::processEvents();
    QCOMPARE(fixture.list.Count(), 0);
}

// QTEST_MAIN supplies main and the QApplication the widgets need. The .moc include is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(FileListViewTest)
#include "filelist_view_test.moc"
