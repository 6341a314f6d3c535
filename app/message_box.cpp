#include "app/message_box.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTextEdit>

namespace marrowlake {

namespace {

// At most this many detail lines show at once; more scroll.
constexpr int kVisibleDetailLines = 12;

// The box grows to the right and down when its details open; this moves it back where it
// then reaches past the screen's edge.
class OnScreenKeeper : public QObject {
  public:
    explicit OnScreenKeeper(QWidget& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ &&
            (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
            KeepOnScreen();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void KeepOnScreen() {
        const QScreen* screen = box_.screen();
        if (screen == nullptr || !box_.isVisible()) {
            return;
        }
        const QRect room = screen->availableGeometry();
        const QRect frame = box_.frameGeometry();
        const int x =
            std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
        const int y =
            std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
        if (x != frame.left() || y != frame.top()) {
            box_.move(x, y);
        }
    }

    QWidget& box_;
};

// The details pane is built by the box itself; it is the box's only text edit.
void FitDetails(QMessageBox& box, const QString& details) {
    auto* pane = box.findChild<QTextEdit*>();
    if (pane == nullptr) {
        return;
    }
    // A path broken mid-word is hard to read; one entry per line scrolls sideways instead.
    pane->setLineWrapMode(QTextEdit::NoWrap);
    const QFontMetrics metrics(pane->font());
    const QStringList lines = details.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int margins =
        2 * (pane->frameWidth() + static_cast<int>(pane->document()->documentMargin()));
    const int scroll_bar = pane->verticalScrollBar()->sizeHint().width();
    // The box's own margins and the screen's edge leave about a tenth of the screen.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screen_room = screen ? screen->availableGeometry().width() * 9 / 10 : widest;
    pane->setMinimumWidth(std::min(widest + margins + scroll_bar, screen_room));
    const int shown_lines = std::clamp(static_cast<int>(lines.size()), 1, kVisibleDetailLines);
    pane->setFixedHeight(shown_lines * metrics.lineSpacing() + margins +
                         pane->horizontalScrollBar()->sizeHint().height());
}

// Qt widens a box for its title by only a little; a desktop's title bar also holds the window's
// icon and buttons, so a short message's box showed its title as "M…". The title's font may be
// larger or bold there. The box sizes itself from its layout's minimum, which this sets.
void KeepTitleInSight(QMessageBox& box, const QString& title) {
    auto* const grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int icon_and_buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int needed = metrics.horizontalAdvance(title) * 5 / 4 + icon_and_buttons;
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void FillMessageBox(QMessageBox& box, const Toolkit::Message& message, const QString& title) {
    box.setWindowTitle(title);
    box.setText(message.text);
    box.setIcon(message.icon == Toolkit::Icon::Exclamation ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon);
    if (!message.details.isEmpty()) {
        box.setDetailedText(message.details);
        FitDetails(box, message.details);
        new OnScreenKeeper(box);  // owned by the box
    }
    if (message.buttons == Toolkit::Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Last: the box builds its layout anew when its parts change.
    KeepTitleInSight(box, title);
}

}  // namespace marrowlake
