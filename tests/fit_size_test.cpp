// The -fit arithmetic the converter and the run share: never enlarged, proportions kept, the
// other side rounded halves to even and at least 1.
#include <QSize>
#include <QTest>

#include "contract/fit_size.h"

using namespace contract;

class FitSizeTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the size as shown, the box to fit it in and the size expected; in the
    // portrait row the height limits, 240 / 4000 = 0.06, so the width is 3000 x 0.06 = 180.
    void FitWithin_data() {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("landscape in a landscape box")
            << QSize(4000, 3000) << QSize(320, 240) << QSize(320, 240);
        QTest::newRow("portrait in a landscape box")
            << QSize(3000, 4000) << QSize(320, 240) << QSize(180, 240);
        // The height limits here: 2560 x 240 / 3837 is about 160.1, which rounds to 160.
        QTest::newRow("phone portrait") << QSize(2560, 3837) << QSize(320, 240) << QSize(160, 240);
        // A photo stored 4000 x 3000 with orientation 6 is shown 3000 x 4000.
        QTest::newRow("rotated, long edge")
            << QSize(3000, 4000) << QSize(320, 320) << QSize(240, 320);
        QTest::newRow("already small") << QSize(200, 100) << QSize(320, 320) << QSize(200, 100);
        QTest::newRow("exactly the box") << QSize(320, 240) << QSize(320, 240) << QSize(320, 240);
        // The width alone would fit, but the height must shrink to 240, which takes the width to
        // 300 x 240 / 500 = 144.
        QTest::newRow("one side fits, the other not")
            << QSize(300, 500) << QSize(320, 240) << QSize(144, 240);
        // The height would be 10 x 320 / 60000, about 0.05, and is raised to the floor of 1.
        QTest::newRow("panorama to a sliver")
            << QSize(60000, 10) << QSize(320, 240) << QSize(320, 1);
        QTest::newRow("1-pixel side stays 1") << QSize(1, 5000) << QSize(320, 240) << QSize(1, 240);
        QTest::newRow("1 x 1 box") << QSize(4000, 3000) << QSize(1, 1) << QSize(1, 1);
        // A zero box gives the same result as the 1 x 1 box in the row above.
        QTest::newRow("0 box counts as 1") << QSize(4000, 3000) << QSize(0, 0) << QSize(1, 1);
        // 3 x 5 in 2 x 2: width 1.2 rounds to 1; 5 x 3 in 2: 1.2 again.
        QTest::newRow("odd, below half") << QSize(3, 5) << QSize(2, 2) << QSize(1, 2);
        // 100 x 25 in 50: 12.5 goes down to 12; 100 x 27 in 50: 13.5 goes up to 14.
        QTest::newRow("half to even, down") << QSize(100, 25) << QSize(50, 50) << QSize(50, 12);
        QTest::newRow("half to even, up") << QSize(100, 27) << QSize(50, 50) << QSize(50, 14);
        QTest::newRow("square in a wide box")
            << QSize(1000, 1000) << QSize(1920, 1080) << QSize(1000, 1000);
        // The box height limits both sides: 65535 x 3 / 65535 = 3, with sides at the top of the
        // range these rows use.
        QTest::newRow("largest sides") << QSize(65535, 65535) << QSize(65500, 3) << QSize(3, 3);
    }
    void FitWithin() {
        QFETCH(QSize, shown);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        // Every QSize side in the rows is non-negative, so the casts keep its value; the braced
        // pair is the shown width and height.
        const PixelSize fitted = contract::FitWithin(
            {static_cast<std::uint32_t>(shown.width()), static_cast<std::uint32_t>(shown.height())},
            static_cast<std::uint32_t>(box.width()), static_cast<std::uint32_t>(box.height()));
        QCOMPARE(QSize(int(fitted.width), int(fitted.height)), expected);
    }

    // FitLongEdge with 320 gives what FitWithin gives for a 320 x 320 box, as the rotated and
    // already-small rows show.
    void LongEdgeIsASquareBox() {
        QCOMPARE(FitLongEdge({4000, 3000}, 320), (PixelSize{320, 240}));
        QCOMPARE(FitLongEdge({3000, 4000}, 320), (PixelSize{240, 320}));
        QCOMPARE(FitLongEdge({200, 100}, 320), (PixelSize{200, 100}));
    }
};

QTEST_GUILESS_MAIN(FitSizeTest)
#include "fit_size_test.moc"
