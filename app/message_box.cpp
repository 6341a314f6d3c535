#include "app/message_box.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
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
}

}  // namespace marrowlake
