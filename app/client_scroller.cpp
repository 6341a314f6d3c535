#include "app/client_scroller.h"

#include <algorithm>

#include <QScrollBar>

namespace marrowlake {

ClientScroller::ClientScroller(QWidget* area, LeastHeight least_height, int least_shown_height,
                               QWidget* parent)
    : QScrollArea(parent),
      least_height_(std::move(least_height)),
      least_shown_height_(least_shown_height) {
    setObjectName(QStringLiteral("ClientScroller"));
    setFrameShape(QFrame::NoFrame);
    // Only the elements take the focus; tabbing to one out of sight scrolls it into view.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setWidget(area);
    // The window's background (a skin's too) shows through, as it did before the area scrolled.
    area->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

QSize ClientScroller::sizeHint() const {
    return widget()->sizeHint();
}

QSize ClientScroller::minimumSizeHint() const {
    return {widget()->minimumSizeHint().width(), least_shown_height_};
}

void ClientScroller::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    FitArea();
}

// The area fills the room; when the elements need more height than the room has, it is as
// tall as they need and a scroll bar takes its width from the room.
void ClientScroller::FitArea() {
    const QSize room = maximumViewportSize();
    const int least_width = widget()->minimumSizeHint().width();
    QSize area(std::max(room.width(), least_width), room.height());
    if (least_height_(area) > room.height()) {
        area.setWidth(
            std::max(room.width() - verticalScrollBar()->sizeHint().width(), least_width));
        area.setHeight(least_height_(area));
    }
    widget()->resize(area);
}

}  // namespace marrowlake
