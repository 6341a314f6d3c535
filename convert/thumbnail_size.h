// The thumbnail's pixel size: the source's sides times the size percentage.
#pragma once

#include <optional>

#include <QSize>

namespace marrowlake {

// The size percentage as the single-precision factor the sides are multiplied by
// (1 % is 0.0099999998, 33 % is 0.33000001).
float SizeScale(int size_percent);

// One side of the thumbnail: the exact product of the side and the factor, rounded halves to
// even; nothing when it leaves the 32-bit range.
std::optional<int> ScaledSide(int pixels, float scale);

// The upright size of a thumbnail of width x height as stored (the converter makes a side of 0
// into 1).
QSize WrittenSize(int width, int height, int orientation);

// The upright size of a thumbnail of source_size (as stored) fitted in box_width x box_height
// as shown.
QSize FittedSize(QSize source_size, int orientation, int box_width, int box_height);

}  // namespace marrowlake
