// The rows' part in a run: the next file to convert after reorders and additions, and each
// file's row found by its number wherever it went.
#include <QList>
#include <QTest>

#include "base/run_list.h"

using namespace marrowlake;

namespace {

// A row of a table: the state it shows and its number (0: none yet).
struct Row {
    FileState state = FileState::Waiting;
    int number = 0;
};

RunList MakeRows(const QList<Row>& rows) {
    RunList list;
    list.Reset(static_cast<int>(rows.size()), FileState::Waiting);
    for (int row = 0; row < rows.size(); ++row) {
        list.SetState(row, rows.at(row).state);
        list.SetNumber(row, rows.at(row).number);
    }
    return list;
}

constexpr Row kWaits{FileState::Waiting, 0};
constexpr Row kDone1{FileState::Converted, 1};
constexpr Row kFailed2{FileState::NotConverted, 2};
constexpr Row kAdded{FileState::None, 0};  // appended during the run

}  // namespace

Q_DECLARE_METATYPE(QList<Row>)

class RunListTest : public QObject {
    Q_OBJECT

  private slots:
    void NextToConvert_data() {
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("next");
        QTest::newRow("the expected row waits") << QList<Row>{kDone1, kWaits, kWaits} << 1 << 1;
        // A converted file dragged down to where the run goes next is not converted again.
        QTest::newRow("a converted file moved to it")
            << QList<Row>{kWaits, kDone1, kWaits} << 1 << 0;
        QTest::newRow("a waiting file moved above the run")
            << QList<Row>{kWaits, kDone1, kFailed2, kAdded} << 2 << 0;
        QTest::newRow("rows added during the run stay out")
            << QList<Row>{kDone1, kFailed2, kAdded} << 2 << -1;
        QTest::newRow("beyond the last row") << QList<Row>{kDone1, kWaits} << 5 << 1;
        QTest::newRow("empty list") << QList<Row>{} << 0 << -1;
        QTest::newRow("numbered while still waiting")
            << QList<Row>{Row{FileState::Waiting, 1}, kWaits} << 0 << 1;
    }
    void NextToConvert() {
        QFETCH(QList<Row>, rows);
        QFETCH(int, expected);
        QFETCH(int, next);
        QCOMPARE(MakeRows(rows).NextToConvert(expected), next);
    }

    // A reorder or a removal moves the run's data with the row; the number still finds it.
    void NumbersFollowTheirRows() {
        RunList list = MakeRows({kDone1, kFailed2, kWaits, kWaits});
        list.SetState(1, FileState::NotConverted, QStringLiteral("not a picture"));
        list.Swap(1, 3);
        QCOMPARE(list.RowWithNumber(2), 3);
        QCOMPARE(list.Tip(3), QStringLiteral("not a picture"));
        QCOMPARE(list.State(1), FileState::Waiting);
        list.Remove(0);
        QCOMPARE(list.RowWithNumber(1), -1);
        QCOMPARE(list.RowWithNumber(2), 2);
        list.Swap(0, 7);  // out of range: nothing moves
        QCOMPARE(list.RowWithNumber(2), 2);
        list.Reset(list.Count(), FileState::Waiting);
        QCOMPARE(list.RowWithNumber(2), -1);
        QCOMPARE(list.Tip(2), QString());
    }

    void StopClearsOnlyWaitingRows() {
        RunList list = MakeRows({kDone1, kWaits, Row{FileState::Converting, 3}});
        list.Replace(FileState::Waiting, FileState::None);
        QCOMPARE(list.State(0), FileState::Converted);
        QCOMPARE(list.State(1), FileState::None);
        QCOMPARE(list.State(2), FileState::Converting);
    }
};

QTEST_GUILESS_MAIN(RunListTest)
#include "run_list_test.moc"
