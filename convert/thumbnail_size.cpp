#include "convert/thumbnail_size.h"

#include <limits>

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

}  // namespace marrowlake
