#include "app/message_box.h"

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "base/shared_texts.h"

namespace marrowlake {

namespace {

// At most this many detail lines show at once; more scroll.
constexpr int kVisibleDetailLines = 12;
// The details are never wider than this many average characters.
constexpr int kReadableCharacters = 100;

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

// Swallows Esc meant for the box until it has shown for a while: keys already queued, or pressed
// right after it appears, were meant for what came before it. It watches the whole application
// because Esc reaches the box through whichever of its buttons has the focus.
class EscapePause : public QObject {
  public:
    EscapePause(QWidget& box, std::chrono::milliseconds pause)
        : QObject(&box), box_(box), pause_(pause) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::Show) {
            shown_.start();
        }
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
            return QObject::eventFilter(watched, event);
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        const bool for_box = widget != nullptr && widget->window() == &box_;
        return (for_box &&
                (!shown_.isValid() || std::chrono::milliseconds(shown_.elapsed()) < pause_)) ||
               QObject::eventFilter(watched, event);
    }

  private:
    QWidget& box_;
    std::chrono::milliseconds pause_;
    QElapsedTimer shown_;
};

// The details pane is built by the box itself; it is the box's only text edit.
void FitDetails(QMessageBox& box, const QString& details) {
    auto* pane = box.findChild<QTextEdit*>();
    if (pane == nullptr) {
        return;
    }
    // Every entry is read whole: lines wrap at the pane's edge (a long path anywhere), and
    // many entries scroll down, never sideways.
    pane->setLineWrapMode(QTextEdit::WidgetWidth);
    pane->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(pane->font());
    // An entry's wrapped lines stand indented under its first, with a little space below it,
    // so where one entry ends shows at a glance.
    const int indent = metrics.horizontalAdvance(QLatin1Char('M')) * 2;
    QTextBlockFormat entry;
    entry.setLeftMargin(indent);
    entry.setTextIndent(-indent);
    entry.setBottomMargin(metrics.lineSpacing() / 3.0);
    QTextCursor all(pane->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(entry);

    int widest = 0;
    for (const QString& line : details.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int margins =
        2 * (pane->frameWidth() + static_cast<int>(pane->document()->documentMargin()));
    const int scroll_bar = pane->verticalScrollBar()->sizeHint().width();
    // About a hundred characters read comfortably; the box's own margins and the screen's edge
    // leave a fifth of a small screen.
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screen_room = screen ? screen->availableGeometry().width() * 4 / 5 : widest;
    const int width = std::min({widest + indent + margins + scroll_bar,
                                metrics.averageCharWidth() * kReadableCharacters, screen_room});
    pane->setFixedWidth(width);
    // As high as the wrapped entries need, up to a screenful's share; more scroll.
    QTextDocument* document = pane->document();
    document->setTextWidth(width - margins - scroll_bar);
    const int most = std::min(kVisibleDetailLines * metrics.lineSpacing(),
                              screen ? screen->availableGeometry().height() / 3 : 0);
    const int needed = static_cast<int>(document->size().height());
    pane->setFixedHeight(std::max(metrics.lineSpacing(), std::min(needed, most)) + margins);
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
        if (message.buttons == Toolkit::Buttons::OkOpenFolder) {
            QPushButton* open = box.addButton(
                shared_text::Translated(shared_text::kOpenFolderButton), QMessageBox::ActionRole);
            open->setObjectName(QLatin1String(kOpenFolderButtonName));
        }
        // Enter and Esc both mean OK, as in a box with OK alone.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    if (message.escape_pause.count() > 0) {
        new EscapePause(box, message.escape_pause);  // owned by the box
    }
    // Last: the box builds its layout anew when its parts change.
    KeepTitleInSight(box, title);
}

Toolkit::Answer AnswerOf(const QMessageBox& box, Toolkit::Buttons buttons, int pressed) {
    switch (buttons) {
        case Toolkit::Buttons::YesNo:
            return pressed == QMessageBox::Yes ? Toolkit::Answer::Yes : Toolkit::Answer::No;
        case Toolkit::Buttons::OkOpenFolder: {
            const QAbstractButton* clicked = box.clickedButton();
            return clicked != nullptr &&
                           clicked->objectName() == QLatin1String(kOpenFolderButtonName)
                       ? Toolkit::Answer::OpenFolder
                       : Toolkit::Answer::Ok;
        }
        case Toolkit::Buttons::Ok:
            break;
    }
    return Toolkit::Answer::Ok;
}

}  // namespace marrowlake
