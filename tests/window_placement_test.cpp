// The main window on a 1920 x 1080 screen (the offscreen platform with frames, set up by
// CTest): its size and place kept between starts and fitted into the screen, the arrangement
// of a maximised window, and the rules behind them.
#include <optional>

#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "app/main_window.h"
#include "app/window_arrangement.h"
#include "app/window_placement.h"
#include "base/settings.h"
#include "filelist/file_list_view.h"
#include "tests/support/started_window.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(std::optional<QRect>)

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    }

    void init() { started_.emplace(QStringLiteral("/home/someone/Desktop")); }
    void cleanup() { started_.reset(); }

    void PlacementFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QRect>>("expected");
        QTest::newRow("as written")
            << PlacementText(QRect(-20, 30, 700, 800)) << std::optional(QRect(-20, 30, 700, 800));
        QTest::newRow("spaces") << " 1, 2 ,3,4" << std::optional(QRect(1, 2, 3, 4));
        QTest::newRow("absent") << "" << std::optional<QRect>();
        QTest::newRow("three numbers") << "1,2,3" << std::optional<QRect>();
        QTest::newRow("not a number") << "1,2,wide,4" << std::optional<QRect>();
        QTest::newRow("no width") << "1,2,0,4" << std::optional<QRect>();
    }
    void PlacementFromText() {
        QFETCH(QString, text);
        QFETCH(std::optional<QRect>, expected);
        QCOMPARE(marrowlake::PlacementFromText(text), expected);
    }

    void FitOnScreen_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("expected");
        // Free area 0,0 1366 x 738 (a panel below), frame 4 around and a title bar of 30.
        QTest::newRow("fits: as wanted") << QRect(100, 80, 600, 500) << QRect(100, 80, 600, 500);
        QTest::newRow("title bar above the screen")
            << QRect(100, 10, 600, 500) << QRect(100, 34, 600, 500);
        QTest::newRow("off the right edge")
            << QRect(1200, 80, 600, 500) << QRect(762, 80, 600, 500);
        QTest::newRow("on a screen no longer there")
            << QRect(3000, 2000, 600, 500) << QRect(762, 234, 600, 500);
        QTest::newRow("taller than the screen")
            << QRect(100, 80, 600, 900) << QRect(100, 34, 600, 700);
        QTest::newRow("larger than the screen, not below the least size")
            << QRect(0, 0, 3000, 300) << QRect(4, 34, 1358, 400);
    }
    void FitOnScreen() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, expected);
        QCOMPARE(marrowlake::FitOnScreen(wanted, QMargins(4, 34, 4, 4), QRect(0, 0, 1366, 738),
                                         QSize(536, 400)),
                 expected);
    }

    // Nothing kept: the designed size in the middle of the screen; nothing is written for it.
    void FirstStartAtTheDesignedSize() {
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        QCOMPARE(window.client_area()->size(), QSize(536, 651));
        QVERIFY(std::abs(window.geometry().center().x() - 960) <= 1);
        QTRY_VERIFY(window.placement()->Watching());
        QCOMPARE(GetSetting(SettingKey::WindowGeometry, "absent"), QStringLiteral("absent"));
    }

    // A size and place written by hand, without quotes, is read as written.
    void HandWrittenPlacement() {
        QFile file(SettingsStoreFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nWindowGeometry=100,100,700,800\n");
        file.close();
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        QCOMPARE(window.geometry(), QRect(100, 100, 700, 800));
    }

    // A size and place the store cannot keep is said once, not again at every move.
    void NotKeptIsSaidOnce() {
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        QTRY_VERIFY(window.placement()->Watching());
        const UnwritableStore unwritable;
        ScriptedToolkit& toolkit = started_->toolkit();
        toolkit.messages.clear();
        window.setGeometry(300, 100, 800, 900);
        QTRY_COMPARE(toolkit.messages.size(), 1);
        QCOMPARE(toolkit.messages.constFirst().text,
                 QStringLiteral("The choice \"Window size and place\" could not be kept for the "
                                "next start: The settings store cannot be written."));
        window.setGeometry(320, 120, 800, 900);
        QTest::qWait(2 * WindowPlacement::kQuietMilliseconds);
        window.close();
        QCOMPARE(toolkit.messages.size(), 1);
    }

    // A size and place the user gave the window come back at the next start; maximised, it
    // opens maximised, with the list taking the height beside the controls.
    void KeptBetweenStarts() {
        QRect chosen;
        {
            MainWindow& window = started_->Start();
            window.ShowInPlace();
            QTRY_VERIFY(window.placement()->Watching());
            window.setGeometry(300, 100, 800, 900);
            chosen = window.geometry();
            QTRY_COMPARE(GetSetting(SettingKey::WindowGeometry), PlacementText(chosen));
            QCOMPARE(GetSetting(SettingKey::WindowMaximized), QStringLiteral("False"));
        }
        {
            MainWindow& window = started_->Start();
            QVERIFY(started_->Show());
            QCOMPARE(window.geometry(), chosen);
            QCOMPARE(window.client_area()->height(),
                     900 - window.menuBar()->height() - window.statusBar()->height());
            QTRY_VERIFY(window.placement()->Watching());
            window.showMaximized();
            QTRY_COMPARE(GetSetting(SettingKey::WindowMaximized), QStringLiteral("True"));
            // The size before maximising is what comes back when the window is restored.
            QCOMPARE(GetSetting(SettingKey::WindowGeometry), PlacementText(chosen));
        }
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        QTRY_VERIFY(window.isMaximized());
        QTRY_VERIFY(window.client_area()->height() > 1000);
        QVERIFY(IsWideArrangement(window.client_area()->size()));
        const QRect list = window.file_list()->geometry();
        QVERIFY2(list.height() >= 700, qPrintable(QString::number(list.height())));
        const QWidget* const start = window.findChild<QWidget*>("PushButton2");
        QCOMPARE(start->size(), QSize(520, 27));
        QVERIFY(start->x() > list.right());
        QVERIFY(window.client_area()->rect().contains(start->geometry()));
        window.showNormal();
        QTRY_COMPARE(window.geometry(), chosen);
    }

    // A kept window larger than the screen's free area opens fitted into it; one kept on a
    // screen that is gone opens on this one.
    void KeptWindowFittedIntoTheScreen_data() {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QSize>("size");  // empty: as wide and high as the free area allows
        QTest::newRow("larger than the screen") << "0,0,2500,1900" << QSize();
        QTest::newRow("on a screen that is gone") << "4000,100,700,800" << QSize(700, 800);
    }
    void KeptWindowFittedIntoTheScreen() {
        QFETCH(QString, kept);
        QFETCH(QSize, size);
        QVERIFY(SaveSetting(SettingKey::WindowGeometry, kept));
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(PlacementText(window.frameGeometry())));
        if (size.isEmpty()) {
            QCOMPARE(window.frameGeometry().size(), available.size());
        } else {
            QCOMPARE(window.size(), size);
        }
    }

  private:
    std::optional<StartedWindow> started_;
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
