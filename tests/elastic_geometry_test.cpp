// Elements that keep their designed places at the designed size and follow the growth of their
// container: the rule for one rectangle, and the layout that applies it to a container.
#include <QTest>
#include <QWidget>

#include "base/designed_layout.h"
#include "base/elastic_geometry.h"

using namespace marrowlake;

// Registers Follow with Qt's meta-type system so it can be a column type in the data table and be
// read back with QFETCH.
Q_DECLARE_METATYPE(Follow)

class ElasticGeometryTest : public QObject {
    Q_OBJECT

  private slots:
    void ElasticRect_data() {
        QTest::addColumn<Follow>("follow");
        QTest::addColumn<QSize>("growth");
        QTest::addColumn<QRect>("expected");
        const QRect designed(10, 20, 100, 30);
        // With zero growth any follow leaves the rectangle as designed, even one that mixes halves
        // and wholes.
        QTest::newRow("designed size: as designed")
            << Follow{Share::Half, Share::All, Share::All, Share::All} << QSize(0, 0) << designed;
        QTest::newRow("stays") << follow::kStays << QSize(50, 40) << designed;
        QTest::newRow("widens") << follow::kWidens << QSize(50, 40) << QRect(10, 20, 150, 30);
        QTest::newRow("moves right")
            << follow::kMovesRight << QSize(50, 40) << QRect(60, 20, 100, 30);
        QTest::newRow("moved down")
            << MovedDown(follow::kWidens) << QSize(50, 40) << QRect(10, 60, 150, 30);
        // Half of 51 rounds down to 25, so the right edge moves 25 and the width becomes 100 + 25
        // = 125 while the left edge stays.
        QTest::newRow("left of a pair, odd growth")
            << follow::kLeftOfPair << QSize(51, 0) << QRect(10, 20, 125, 30);
        // The left edge moves the same 25 and the right edge the whole 51: x is 10 + 25 = 35,
        // width 100 + 51 - 25 = 126.
        QTest::newRow("right of a pair, odd growth")
            << follow::kRightOfPair << QSize(51, 0) << QRect(35, 20, 126, 30);
        // Negative growth shrinks: the bottom edge moves up 12, giving a height of 30 - 12 = 18.
        QTest::newRow("grows down, container smaller")
            << Follow{.bottom = Share::All} << QSize(0, -12) << QRect(10, 20, 100, 18);
        // Halving rounds toward negative: half of -3 is -2, so x is 10 - 2 = 8 and the width is
        // 100 - 3 + 2 = 99.
        QTest::newRow("half of an odd shrink rounds down")
            << follow::kRightOfPair << QSize(-3, 0) << QRect(8, 20, 99, 30);
    }
    void ElasticRect() {
        QFETCH(Follow, follow);
        QFETCH(QSize, growth);
        QFETCH(QRect, expected);
        // Every row starts from the same rectangle as the data function's designed one.
        QCOMPARE(marrowlake::ElasticRect(QRect(10, 20, 100, 30), follow, growth), expected);
    }

    // The layout keeps the designed places at the designed size, counts from the container's
    // corner, follows a resize, and tells the container's least and best sizes.
    void LayoutFollowsItsContainer() {
        QWidget container;
        container.resize(200, 100);
        auto* const left = new QWidget(&container);
        left->setGeometry(10, 10, 85, 20);
        auto* const right = new QWidget(&container);
        right->setGeometry(105, 10, 85, 20);
        auto* const below = new QWidget(&container);
        below->setGeometry(10, 40, 180, 50);
        // The designed size equals the container's starting size, so growth is zero until the
        // first resize.
        auto* const layout = new DesignedLayout(container, QSize(200, 100));
        layout->Keep(left, follow::kLeftOfPair);
        layout->Keep(right, follow::kRightOfPair);
        layout->Keep(below, {.right = Share::All, .bottom = Share::All});
        // The least size is the designed size plus this growth: 100 - 30 = 70 high, as the check
        // below expects.
        layout->SetLeastGrowth(QSize(0, -30));
        container.setContentsMargins(3, 3, 3, 3);  // a frame's border: the design ignores it
        QCOMPARE(layout->totalSizeHint(), QSize(200, 100));
        QCOMPARE(layout->totalMinimumSize(), QSize(200, 70));

        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        // Checked only once the window is exposed, when the layout has placed its children.
        QCOMPARE(left->geometry(), QRect(10, 10, 85, 20));
        QCOMPARE(right->geometry(), QRect(105, 10, 85, 20));
        // Growth is (100, 50): left widens by half of 100 to 135, right moves 50 to 155 and widens
        // 100 - 50, below takes all of both to 280 by 100.
        container.resize(300, 150);
        // The retry waits for the layout to apply the resize through the event loop; the checks
        // after it then need no wait.
        QTRY_COMPARE(below->geometry(), QRect(10, 40, 280, 100));
        QCOMPARE(left->geometry(), QRect(10, 10, 135, 20));
        QCOMPARE(right->geometry(), QRect(155, 10, 135, 20));
        // Going back to the designed size restores the designed places exactly, since growth is
        // counted from the design and not from the last geometry.
        container.resize(200, 100);
        QTRY_COMPARE(below->geometry(), QRect(10, 40, 180, 50));
        QCOMPARE(right->geometry(), QRect(105, 10, 85, 20));
    }
};

// QTEST_MAIN makes a QApplication, which the widgets need.
QTEST_MAIN(ElasticGeometryTest)
#include "elastic_geometry_test.moc"
