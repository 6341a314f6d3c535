// Tests of the Qt message box of the program: icon and buttons, and details that keep one line
// per entry, wide enough to read.
#include <QApplication>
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

    void DetailsKeepOneLinePerFile_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("fits");  // whether the screen has room for the longest line
        const QString common = QStringLiteral(
            "/home/someone/Pictures/2024 Lake/IMG_20240812_153012.jpg — not a picture we read");
        QTest::newRow("a common path and reason fit")
            << QStringList{common, QStringLiteral("/home/someone/a.jpg — could not be started")}
            << true;
        QStringList many;
        for (int i = 0; i < 40; ++i) {
            many << common;
        }
        QTest::newRow("many files scroll") << many << true;
        QTest::newRow("longer than the screen scrolls sideways")
            << QStringList{QStringLiteral("/deep").repeated(400) + QStringLiteral(" — gone")}
            << false;
    }
    void DetailsKeepOneLinePerFile() {
        QFETCH(QStringList, lines);
        QFETCH(bool, fits);
        QMessageBox box;
        Toolkit::Message message;
        message.text = QStringLiteral("Done.\n2 of 10 files could not be converted.");
        message.details = lines.join(QLatin1Char('\n'));
        FillMessageBox(box, message, QStringLiteral("Marrowlake"));
        QTextEdit* pane = OpenDetails(box);
        QVERIFY(pane);
        QCOMPARE(pane->lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(pane->document()->lineCount(), lines.size());
        const QRect screen = box.screen()->availableGeometry();
        // The grown box is moved back onto the screen where it reached past its edge.
        QVERIFY(screen.contains(box.geometry()));
        // A line that fits the screen is read whole, without scrolling sideways.
        QCOMPARE(pane->horizontalScrollBar()->maximum() == 0, fits);
        QVERIFY(pane->viewport()->height() >=
                pane->fontMetrics().lineSpacing() * std::min<int>(lines.size(), 12));
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
