// The main window on a laptop: 1366 x 768 at 125 % with a 32-pixel panel (the offscreen
// platform with frames and that free area, set up by CTest). The first start fits the free
// area, frame and all, with every element in sight; the smallest window is short enough.
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include "app/main_window.h"
#include "app/window_arrangement.h"
#include "app/window_placement.h"
#include "filelist/file_list_view.h"
#include "tests/support/started_window.h"

using namespace marrowlake;

namespace {

// A desktop's title bar at 125 % is at most this high; the offscreen frames are thinner.
constexpr int kTitleBar = 40;

}  // namespace

class LaptopScreenTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.25);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1093, 582));
    }
    void init() { started_.emplace(QStringLiteral("/home/someone/Desktop")); }
    void cleanup() { started_.reset(); }

    // The designed look where it fits; side by side, filling the free area, where only that
    // fits; the designed size (fitted later) where neither does.
    void FirstStartPlace_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("expected");
        const QMargins frame(4, 30, 4, 4);
        QTest::newRow("large screen: designed, in the middle")
            << QRect(0, 0, 1920, 1040) << QRect(692, 170, 536, 700);
        QTest::newRow("laptop at 125 % with a panel: side by side")
            << QRect(0, 0, 1093, 582) << QRect(0, 0, 1093, 582).marginsRemoved(frame);
        QTest::newRow("panel on top")
            << QRect(0, 26, 1093, 582) << QRect(0, 26, 1093, 582).marginsRemoved(frame);
        QTest::newRow("short and narrow: designed, to be fitted")
            << QRect(0, 0, 1024, 560) << QRect(244, -70, 536, 700);
        QTest::newRow("shortened design fits: designed, to be fitted")
            << QRect(0, 0, 1093, 680) << QRect(279, -10, 536, 700);
    }
    void FirstStartPlace() {
        QFETCH(QRect, available);
        QFETCH(QRect, expected);
        QCOMPARE(marrowlake::FirstStartPlace(QSize(536, 700), QSize(536, 620), QSize(1072, 520),
                                             available, QMargins(4, 30, 4, 4)),
                 expected);
    }

    // Every element, the progress bar and the status line in sight, nothing scrolled, the
    // window's frame on the free area.
    void FirstStartFitsTheFreeArea() {
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        const QRect available = window.screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())));
        // With a real title bar as well.
        QVERIFY(window.geometry().height() + kTitleBar <= available.height());
        QVERIFY(IsWideArrangement(window.client_area()->size()));
        const auto* scroller = qobject_cast<const QScrollArea*>(window.centralWidget());
        QVERIFY(scroller != nullptr);
        QTRY_COMPARE(window.client_area()->size(), scroller->viewport()->size());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        for (const char* name :
             {"ListView1", "PushButton1", "PushButton3", "PushButton4", "PushButton5", "Frame1",
              "Frame2", "Frame5", "PushButton2", "ProgressBar1", "StatusLine"}) {
            const QWidget* element = window.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(element != nullptr && element->isVisible(), name);
            const QRect in_window(element->mapTo(&window, QPoint()), element->size());
            QVERIFY2(window.rect().contains(in_window), name);
            QVERIFY2(!in_window.intersects(window.menuBar()->geometry()), name);
            if (element != window.status_line()) {
                QVERIFY2(!in_window.intersects(window.statusBar()->geometry()), name);
            }
        }
        QVERIFY(window.file_list()->height() >= 300);
    }

    // The smallest window, title bar included, is at most 560 pixels tall; what it cannot show
    // scrolls into sight, nothing drawn over anything else.
    void SmallestWindowIsShort() {
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        const QSize least = window.minimumSizeHint();
        QVERIFY2(least.height() + kTitleBar <= 560, qPrintable(QString::number(least.height())));
        window.resize(least);
        QTRY_COMPARE(window.size(), least);
        auto* scroller = qobject_cast<QScrollArea*>(window.centralWidget());
        QVERIFY(scroller != nullptr);
        QTRY_VERIFY(scroller->verticalScrollBar()->maximum() > 0);
        const QWidget* bar = window.progress_bar();
        const QWidget* list = window.file_list();
        QVERIFY(bar->geometry().top() > list->geometry().bottom());
        QVERIFY(bar->geometry().bottom() < window.client_area()->height());
        scroller->ensureWidgetVisible(window.progress_bar());
        const QRect shown(bar->mapTo(scroller->viewport(), QPoint()), bar->size());
        QVERIFY(scroller->viewport()->rect().contains(shown));
    }

  private:
    std::optional<StartedWindow> started_;
};

QTEST_MAIN(LaptopScreenTest)
#include "laptop_screen_test.moc"
