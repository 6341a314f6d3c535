// The area below the menu bar as the window shows it: the designed area at the window's size,
// scrolled when the window is made smaller than the elements need, so a short screen can hold
// a small window and nothing is ever drawn over another.
#pragma once

#include <functional>

#include <QScrollArea>

namespace marrowlake {

class ClientScroller : public QScrollArea {
  public:
    // The least height the area's elements need in an area of a given size (their arrangement
    // depends on it). The scroller owns area.
    using LeastHeight = std::function<int(const QSize& area)>;
    ClientScroller(QWidget* area, LeastHeight least_height, int least_shown_height,
                   QWidget* parent = nullptr);

    // The area's own size hint: the window opens at the designed size.
    QSize sizeHint() const override;
    // The area's least width, and least_shown_height: below the elements' need it scrolls.
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitArea();

    LeastHeight least_height_;
    int least_shown_height_;
};

}  // namespace marrowlake
