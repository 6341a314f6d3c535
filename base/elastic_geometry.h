// How a designed element follows the growth of its container: at the designed size it lies
// exactly where it was designed, and each of its edges moves by none, half or all of the extra
// width or height (negative when the container is smaller than designed).
#pragma once

#include <QRect>
#include <QSize>

namespace marrowlake {

enum class Share { None, Half, All };

struct Follow {
    Share left = Share::None;
    Share top = Share::None;
    Share right = Share::None;
    Share bottom = Share::None;
};

// The usual ways of following. Pairs side by side split the extra width at one place, so the
// gap between them stays as designed.
namespace follow {
inline constexpr Follow kStays{};
inline constexpr Follow kWidens{.right = Share::All};
inline constexpr Follow kMovesRight{.left = Share::All, .right = Share::All};
inline constexpr Follow kLeftOfPair{.right = Share::Half};
inline constexpr Follow kRightOfPair{.left = Share::Half, .right = Share::All};
}  // namespace follow

// The same way of following, moved down with all of the extra height.
constexpr Follow MovedDown(Follow follow) {
    follow.top = Share::All;
    follow.bottom = Share::All;
    return follow;
}

// The element's rectangle in a container grown by growth from its designed size.
QRect ElasticRect(const QRect& designed, const Follow& follow, const QSize& growth);

}  // namespace marrowlake
