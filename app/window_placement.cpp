#include "app/window_placement.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/kept_choice.h"
#include "base/settings.h"

namespace marrowlake {

namespace {

// The frame a window system gives a window, guessed before it has framed it: a title bar of a
// desktop at up to 150 % and thin borders.
constexpr QMargins kFrameGuess{4, 40, 4, 4};

bool FitsFramed(const QSize& size, const QRect& available, const QMargins& frame) {
    const QSize room = available.size().shrunkBy(frame);
    return size.width() <= room.width() && size.height() <= room.height();
}

// Places a length of `length` plus its frame into [low, high): as wanted when it fits.
int FitSide(int wanted, int length, int frame_before, int frame_after, int low, int high) {
    const int last = high - frame_after - length;
    return std::max(low + frame_before, std::min(wanted, last));
}

}  // namespace

QString PlacementText(const QRect& client) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(client.x())
        .arg(client.y())
        .arg(client.width())
        .arg(client.height());
}

std::optional<QRect> PlacementFromText(const QString& text) {
    const std::optional<QList<int>> numbers = ToWholeNumbers(text, 4);
    if (!numbers || numbers->at(2) <= 0 || numbers->at(3) <= 0) {
        return std::nullopt;
    }
    return QRect(numbers->at(0), numbers->at(1), numbers->at(2), numbers->at(3));
}

QRect FitOnScreen(const QRect& wanted, const QMargins& frame, const QRect& available,
                  const QSize& minimum) {
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.size().boundedTo(room).expandedTo(minimum);
    const int x = FitSide(wanted.x(), size.width(), frame.left(), frame.right(), available.left(),
                          available.left() + available.width());
    const int y = FitSide(wanted.y(), size.height(), frame.top(), frame.bottom(), available.top(),
                          available.top() + available.height());
    return {QPoint(x, y), size};
}

QRect FirstStartPlace(const QSize& designed, const QSize& narrow_least, const QSize& wide_least,
                      const QRect& available, const QMargins& frame) {
    if (!FitsFramed(narrow_least, available, frame) && wide_least.isValid() &&
        FitsFramed(wide_least, available, frame)) {
        return available.marginsRemoved(frame);
    }
    QRect place(QPoint(), designed);
    place.moveCenter(available.center());
    return place;
}

WindowPlacement::WindowPlacement(QWidget& window, Toolkit& toolkit)
    : QObject(&window), window_(window), toolkit_(toolkit) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, &WindowPlacement::OnQuiet);
    window.installEventFilter(this);
}

void WindowPlacement::SetLeastSizes(const QSize& narrow, const QSize& wide) {
    narrow_least_ = narrow;
    wide_least_ = wide;
}

void WindowPlacement::ShowInPlace() {
    const std::optional<QRect> kept = PlacementFromText(GetSetting(SettingKey::WindowGeometry));
    const bool maximized = ToBoolean(GetSetting(SettingKey::WindowMaximized)).value_or(false);
    const QScreen* screen = kept ? QGuiApplication::screenAt(kept->center()) : nullptr;
    if (screen == nullptr) {
        screen = window_.screen();
    }
    const QRect available = screen->availableGeometry();
    const QSize designed = window_.sizeHint();
    const QRect wanted =
        kept.value_or(FirstStartPlace(designed, narrow_least_.isValid() ? narrow_least_ : designed,
                                      wide_least_, available, kFrameGuess));
    // Known before the window exists, the least size goes to the window system with it.
    window_.setMinimumSize(LeastSize());
    window_.setGeometry(FitOnScreen(wanted, QMargins(), available, window_.minimumSize()));
    shown_ = true;
    fit_when_framed_ = true;
    if (maximized) {
        window_.showMaximized();
    } else {
        window_.show();
    }
    FitOnceFramed();
    // The window system's own placing of a new window is not the user's: the first quiet time
    // after showing only marks the window as settled.
    quiet_.start();
}

// None until the window system has framed the shown window.
QMargins WindowPlacement::FrameMargins() const {
    const QRect frame = window_.frameGeometry();
    const QRect client = window_.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame is known only once the window system has framed the window: a window that then
// reaches past the free area is fitted again, once, before the user could have moved it.
void WindowPlacement::FitOnceFramed() {
    const QMargins frame = FrameMargins();
    if (frame.isNull() || !window_.isVisible()) {
        return;
    }
    fit_when_framed_ = false;
    const QRect available = window_.screen()->availableGeometry();
    if ((window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0 &&
        !available.contains(window_.frameGeometry())) {
        window_.setGeometry(FitOnScreen(window_.geometry(), frame, available, LeastSize()));
    }
}

QSize WindowPlacement::LeastSize() const {
    return window_.minimumSizeHint().expandedTo(window_.minimumSize());
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && shown_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::WindowStateChange || event->type() == QEvent::Show)) {
        if (fit_when_framed_) {
            FitOnceFramed();
        }
        quiet_.start();
    }
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::OnQuiet() {
    if (!watching_) {
        watching_ = true;
        return;
    }
    WriteChanges();
}

void WindowPlacement::WriteWaitingChange() {
    if (watching_ && quiet_.isActive()) {
        quiet_.stop();
        WriteChanges();
    }
}

// A value is written only when it differs from the stored one.
void WindowPlacement::WriteChanges() {
    const QString geometry = PlacementText(window_.normalGeometry());
    const QString maximized = BooleanText(window_.isMaximized());
    bool saved = true;
    if (GetSetting(SettingKey::WindowGeometry) != geometry) {
        saved = SaveSetting(SettingKey::WindowGeometry, geometry);
    }
    if (GetSetting(SettingKey::WindowMaximized, QString()) != maximized) {
        saved = SaveSetting(SettingKey::WindowMaximized, maximized) && saved;
    }
    if (!saved && !said_not_kept_) {
        said_not_kept_ = true;
        SayWhenNotKept(toolkit_,
                       QCoreApplication::translate("WindowPlacement", "Window size and place"),
                       saved);
    }
}

}  // namespace marrowlake
