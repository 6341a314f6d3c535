// Tests of the Qt message box of the program: icon and buttons ("Open Folder" among them), and
// details that wrap and scroll inside a box that fits the screen.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/message_box.h"

using namespace marrowlake;

namespace {

// Shows the box and opens its details; the details pane, or null.
QTextEdit* OpenDetails(QMessageBox& box) {
    box.show();
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole) {
            button->click();
        }
    }
    auto* pane = box.findChild<QTextEdit*>();
    return pane != nullptr && pane->isVisible() ? pane : nullptr;
}

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // A desktop's usual font size, whatever the machine's default: whether a line fits the
    // offscreen screen (800 pixels wide) depends on it.
    void initTestCase() {
        QFont font = QApplication::font();
        font.setPixelSize(13);
        QApplication::setFont(font);
    }

    void IconAndButtons_data() {
        QTest::addColumn<Toolkit::Icon>("icon");
        QTest::addColumn<Toolkit::Buttons>("buttons");
        QTest::addColumn<int>("shown_icon");
        QTest::addColumn<int>("shown_buttons");
        QTest::newRow("plain") << Toolkit::Icon::None << Toolkit::Buttons::Ok
                               << int(QMessageBox::NoIcon) << int(QMessageBox::Ok);
        QTest::newRow("warning") << Toolkit::Icon::Exclamation << Toolkit::Buttons::Ok
                                 << int(QMessageBox::Warning) << int(QMessageBox::Ok);
        QTest::newRow("question") << Toolkit::Icon::None << Toolkit::Buttons::YesNo
                                  << int(QMessageBox::NoIcon)
                                  << int(QMessageBox::Yes | QMessageBox::No);
    }
    void IconAndButtons() {
        QFETCH(Toolkit::Icon, icon);
        QFETCH(Toolkit::Buttons, buttons);
        QFETCH(int, shown_icon);
        QFETCH(int, shown_buttons);
        QMessageBox box;
        Toolkit::Message message;
        message.text = QStringLiteral("Done.");
        message.buttons = buttons;
        message.icon = icon;
        FillMessageBox(box, message, QStringLiteral("Title"));
        QCOMPARE(box.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(box.text(), QStringLiteral("Done."));
        QCOMPARE(int(box.icon()), shown_icon);
        QCOMPARE(int(box.standardButtons()), shown_buttons);
        QVERIFY(box.detailedText().isEmpty());
    }

    // A short message's box is still wide enough for its title beside the title bar's icon
    // and buttons.
    void TitleInSight_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("application title") << "Marrowlake";
        QTest::newRow("long title") << "About Marrowlake Imaging";
    }
    void TitleInSight() {
        QFETCH(QString, title);
        QMessageBox box;
        Toolkit::Message message;
        message.text = QStringLiteral("Done.");
        FillMessageBox(box, message, title);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY2(box.width() >= metrics.horizontalAdvance(title) + 100,
                 qPrintable(QString::number(box.width())));
    }

    // "Open Folder" stands beside OK and answers OpenFolder; OK (and Esc) answer Ok.
    void OpenFolderBesideOk() {
        for (const bool open : {true, false}) {
            QMessageBox box;
            Toolkit::Message message;
            message.text = QStringLiteral("Done.");
            message.buttons = Toolkit::Buttons::OkOpenFolder;
            FillMessageBox(box, message, QStringLiteral("Marrowlake"));
            QCOMPARE(int(box.standardButtons()), int(QMessageBox::Ok));
            auto* button = box.findChild<QPushButton*>(QLatin1String(kOpenFolderButtonName));
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("Open Folder"));
            QCOMPARE(box.defaultButton(), box.button(QMessageBox::Ok));
            QCOMPARE(box.escapeButton(), box.button(QMessageBox::Ok));
            box.show();
            (open ? button : box.button(QMessageBox::Ok))->click();
            QCOMPARE(AnswerOf(box, message.buttons, box.result()),
                     open ? Toolkit::Answer::OpenFolder : Toolkit::Answer::Ok);
        }
    }

    // A box with a pause for Esc (the closing box of a stopped run): Esc, pressed where the
    // keyboard focus is (a button of the box), does nothing until the box has shown for the
    // pause, and closes it after; Enter closes it at once. Without a pause Esc closes at once.
    void EscapeWaitsForThePause_data() {
        QTest::addColumn<int>("pause_ms");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes_at_once");
        QTest::newRow("Esc in the pause") << 300 << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter in the pause") << 300 << int(Qt::Key_Return) << true;
        QTest::newRow("Esc, no pause") << 0 << int(Qt::Key_Escape) << true;
    }
    void EscapeWaitsForThePause() {
        QFETCH(int, pause_ms);
        QFETCH(int, key);
        QFETCH(bool, closes_at_once);
        QMessageBox box;
        Toolkit::Message message;
        message.text = QStringLiteral("Stopped after 3 of 8 files.");
        message.buttons = Toolkit::Buttons::OkOpenFolder;
        message.escape_pause = std::chrono::milliseconds(pause_ms);
        FillMessageBox(box, message, QStringLiteral("Marrowlake"));
        QElapsedTimer shown;
        shown.start();
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        const auto press = [&] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &box, Qt::Key(key));
        };
        press();
        QCOMPARE(box.isVisible(), !closes_at_once);
        if (!closes_at_once) {
            QTRY_VERIFY((press(), !box.isVisible()));
            QVERIFY(shown.elapsed() >= pause_ms);
        }
        QCOMPARE(AnswerOf(box, message.buttons, box.result()), Toolkit::Answer::Ok);
    }

    void DetailsWrapAndFitTheScreen_data() {
        QTest::addColumn<QStringList>("entries");
        const QString common = QStringLiteral(
            "/home/someone/Pictures/2024 Lake/IMG_20240812_153012.jpg — damaged or incomplete "
            "JPEG (Premature end of input file)");
        QTest::newRow("a common path and reason")
            << QStringList{common, QStringLiteral("/home/someone/a.jpg — could not be started")};
        QStringList many;
        for (int i = 0; i < 40; ++i) {
            many << common;
        }
        QTest::newRow("many files scroll down") << many;
        QTest::newRow("a path longer than the screen")
            << QStringList{QStringLiteral("/deep").repeated(400) +
                           QStringLiteral(" — not a JPEG, PNG or WebP picture")};
        QTest::newRow("a long reason with spaces")
            << QStringList{QStringLiteral("/in/a.jpg — ") +
                           QStringLiteral("the converter could not use the file ").repeated(30)};
    }
    // Every entry is read whole without scrolling sideways: it wraps at the pane's edge, and
    // the box, its details open, fits the screen.
    void DetailsWrapAndFitTheScreen() {
        QFETCH(QStringList, entries);
        QMessageBox box;
        Toolkit::Message message;
        message.text = QStringLiteral("Done.\n2 of 10 files could not be converted.");
        message.details = entries.join(QLatin1Char('\n'));
        FillMessageBox(box, message, QStringLiteral("Marrowlake"));
        QTextEdit* pane = OpenDetails(box);
        QVERIFY(pane);
        QCOMPARE(pane->lineWrapMode(), QTextEdit::WidgetWidth);
        QCOMPARE(pane->toPlainText(), message.details);  // one paragraph per entry
        QCOMPARE(pane->document()->blockCount(), entries.size());
        const QRect screen = box.screen()->availableGeometry();
        QTRY_VERIFY(screen.contains(box.frameGeometry()));
        QVERIFY(box.frameGeometry().width() <= screen.width());
        QVERIFY(pane->geometry().right() < box.width());
        // No line is wider than the pane: nothing to scroll sideways.
        QCOMPARE(pane->horizontalScrollBar()->maximum(), 0);
        QVERIFY(pane->document()->size().width() <= pane->viewport()->width() + 1);
        // A long entry takes several lines; the pane shows a few lines at least and scrolls
        // down when the entries need more room.
        const int line = pane->fontMetrics().lineSpacing();
        QVERIFY(pane->viewport()->height() >= line);
        const bool overflows = pane->document()->size().height() > pane->viewport()->height();
        QCOMPARE(pane->verticalScrollBar()->maximum() > 0, overflows);
        if (entries.size() == 40) {
            QVERIFY(overflows);
            QVERIFY(pane->viewport()->height() >= line * 8);
        }
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
