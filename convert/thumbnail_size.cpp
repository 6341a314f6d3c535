#include "convert/thumbnail_size.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/fit_size.h"
#include "base/picture_header.h"
#include "base/rounding.h"

namespace marrowlake {

float SizeScale(int size_percent) {
    // The quotient is formed in double precision and then stored in single precision, so
    // 1000 pixels at 33 % give 330.00001 and round to 330.
    return static_cast<float>(size_percent / 100.0);
}

std::optional<int> ScaledSide(int pixels, float scale) {
    // A float has a 24-bit mantissa, so the product is exact in double for sides below 2^29,
    // far beyond any picture the converter accepts.
    const double rounded =
        RoundHalfToEven(static_cast<double>(pixels) * static_cast<double>(scale));
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

QSize WrittenSize(int width, int height, int orientation) {
    return UprightSize(QSize(std::max(width, 1), std::max(height, 1)), orientation);
}

QSize FittedSize(QSize source_size, int orientation, int box_width, int box_height) {
    const QSize shown = UprightSize(source_size, orientation);
    const PixelSize fitted =
        FitWithin({static_cast<std::uint32_t>(std::max(shown.width(), 0)),
                   static_cast<std::uint32_t>(std::max(shown.height(), 0))},
                  static_cast<std::uint32_t>(box_width), static_cast<std::uint32_t>(box_height));
    return {static_cast<int>(fitted.width), static_cast<int>(fitted.height)};
}

}  // namespace marrowlake
