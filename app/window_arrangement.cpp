#include "app/window_arrangement.h"

namespace marrowlake {

bool IsWideArrangement(const QSize& area) {
    return area.width() >= kWideLeastWidth && area.width() > area.height();
}

int LeastAreaHeight(const QSize& area, int narrow_least) {
    return IsWideArrangement(area) ? kWideLeastHeight : narrow_least;
}

QRect ArrangeInWindow(ElementRole role, const QRect& designed, const Follow& follow,
                      const QSize& area) {
    if (!IsWideArrangement(area)) {
        return ElasticRect(designed, follow, area - kDesignedArea);
    }
    // Beside each other: the controls keep their designed sizes at the right, with the list's
    // margin, their top level with the list's; the list fills the rest of the area.
    const int margin = kDesignedListPlace.left();
    const QPoint controls_shift(area.width() - kDesignedArea.width(),
                                kDesignedListPlace.top() - kDesignedControlsTop);
    if (role == ElementRole::Content) {
        const int controls_left = margin + controls_shift.x();
        return {margin, margin, controls_left - 2 * margin, area.height() - 2 * margin};
    }
    return designed.translated(controls_shift);
}

}  // namespace marrowlake
