// Where the main window's elements go as the area below its menu bar grows or shrinks. At the
// designed size every element lies where it was designed; a taller area gives its extra height
// to the file list; a wider one stretches the list, the paired buttons and the frames. Once the
// area is at least twice as wide as designed and wider than tall, the controls stand beside the
// list, as designed, and the list takes the whole height.
#pragma once

#include <QRect>
#include <QSize>

#include "base/designed_layout.h"
#include "base/elastic_geometry.h"
#include "base/twips.h"

namespace marrowlake {

// The area below the menu bar as designed, and the file list's place in it.
inline constexpr QSize kDesignedArea{Twips(8040), Twips(9765)};
inline constexpr QRect kDesignedListPlace = TwipsRect(120, 120, 7800, 2535);
// The top of the first row of buttons: everything below the list starts here.
inline constexpr int kDesignedControlsTop = Twips(2750);

bool IsWideArrangement(const QSize& area);

// The least height of the area beside each other: the controls, from the list's top margin
// down to the designed bottom margin.
inline constexpr int kWideLeastHeight =
    kDesignedArea.height() - kDesignedControlsTop + kDesignedListPlace.top();
// The least width of the area beside each other.
inline constexpr int kWideLeastWidth = 2 * kDesignedArea.width();

// The least height the elements need in an area of size `area`: beside each other
// kWideLeastHeight, otherwise narrow_least (the list at its fewest rows above the controls).
int LeastAreaHeight(const QSize& area, int narrow_least);

// The place of an element designed at `designed` that follows `follow`, in an area of size
// `area`; the list is the content, everything else a control.
QRect ArrangeInWindow(ElementRole role, const QRect& designed, const Follow& follow,
                      const QSize& area);

}  // namespace marrowlake
