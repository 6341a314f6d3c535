// The thumbnail's pixel size: the source's sides times the size percentage.
#pragma once

#include <optional>

namespace marrowlake {

// The size percentage as the single-precision factor the sides are multiplied by
// (1 % is 0.0099999998, 33 % is 0.33000001).
float SizeScale(int size_percent);

// One side of the thumbnail: the exact product of the side and the factor, rounded halves to
// even; nothing when it leaves the 32-bit range.
std::optional<int> ScaledSide(int pixels, float scale);

}  // namespace marrowlake
