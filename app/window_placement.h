// The main window's size and place, kept between starts in the settings store: restored when
// they fit the screen (fitted into its free area when they do not), written when the user has
// moved or resized the window and then let it rest.
#pragma once

#include <optional>

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

class QWidget;

namespace marrowlake {

class Toolkit;

// The window's rectangle without its frame, as stored: "X,Y,WIDTH,HEIGHT".
QString PlacementText(const QRect& client);
// Nothing for a text that is not four whole numbers (as the store's numbers are read) with a
// positive width and height.
std::optional<QRect> PlacementFromText(const QString& text);

// Where a window whose rectangle without frame is `wanted` opens on a screen whose free area is
// `available`, its frame adding `frame`: as wanted when it lies on the free area, frame and
// all; otherwise moved onto it, and made smaller to fit when it is larger (never below
// minimum).
QRect FitOnScreen(const QRect& wanted, const QMargins& frame, const QRect& available,
                  const QSize& minimum);

// Where a window opens at its first start (nothing kept) on a free area `available`, its frame
// guessed as `frame`: at its designed size in the middle when the designed look fits there
// (shortened down to narrow_least when needed); otherwise, when wide_least fits, filling the
// free area, so its elements stand beside each other; otherwise designed, to be fitted.
QRect FirstStartPlace(const QSize& designed, const QSize& narrow_least, const QSize& wide_least,
                      const QRect& available, const QMargins& frame);

// A size and place that cannot be stored is said once (the toolkit must outlive the window):
// the next move would only say it again.
class WindowPlacement : public QObject {
  public:
    WindowPlacement(QWidget& window, Toolkit& toolkit);

    // The least sizes of the window's two looks: its elements as designed (the list at its
    // fewest rows), and side by side. Without them a first start is at the designed size.
    void SetLeastSizes(const QSize& narrow, const QSize& wide);
    // Shows the window with its kept size and place, maximised when it was left so; at the
    // first start by FirstStartPlace, its designed size being its size hint.
    void ShowInPlace();
    // True once the window has settled after being shown: from then on the user's moves and
    // resizes are written.
    bool Watching() const { return watching_; }
    // Writes a move or resize that is still waiting for its quiet time (the window closes).
    void WriteWaitingChange();

    // How long the window must rest after a move or resize before it is written.
    static constexpr int kQuietMilliseconds = 400;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OnQuiet();
    void WriteChanges();
    void FitOnceFramed();
    QMargins FrameMargins() const;
    QSize LeastSize() const;

    QWidget& window_;
    Toolkit& toolkit_;
    QSize narrow_least_;
    QSize wide_least_;
    QTimer quiet_;
    bool shown_ = false;
    bool fit_when_framed_ = false;
    bool watching_ = false;
    bool said_not_kept_ = false;
};

}  // namespace marrowlake
