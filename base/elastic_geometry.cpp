#include "base/elastic_geometry.h"

namespace marrowlake {

namespace {

// Half of an odd growth is rounded down, the same for every edge, so two edges that follow half
// of it always move together.
int ShareOf(Share share, int growth) {
    switch (share) {
        case Share::None:
            return 0;
        case Share::Half:
            return growth >= 0 ? growth / 2 : -((1 - growth) / 2);
        case Share::All:
            return growth;
    }
    return 0;
}

}  // namespace

QRect ElasticRect(const QRect& designed, const Follow& follow, const QSize& growth) {
    const int left = designed.x() + ShareOf(follow.left, growth.width());
    const int top = designed.y() + ShareOf(follow.top, growth.height());
    const int right = designed.x() + designed.width() + ShareOf(follow.right, growth.width());
    const int bottom = designed.y() + designed.height() + ShareOf(follow.bottom, growth.height());
    return {left, top, right - left, bottom - top};
}

}  // namespace marrowlake
