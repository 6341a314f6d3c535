// The converter's bounds as the window needs them, to refuse a file the converter could not
// take before starting it. The converter keeps its own copy (thumbnailer/converter_limits.h, as
// it includes nothing of the program); a test holds the two equal.
#pragma once

#include <cstdint>

namespace marrowlake {

// Largest side of a thumbnail: libjpeg's largest JPEG side.
inline constexpr std::int64_t kConverterMaxSide = 65500;
// Largest source picture, in pixels, as its header declares it.
inline constexpr std::int64_t kConverterMaxPixels = 200'000'000;
// Largest thumbnail, in pixels.
inline constexpr std::int64_t kConverterMaxOutputPixels = 200'000'000;

}  // namespace marrowlake
