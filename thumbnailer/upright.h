// Turning a finished thumbnail upright by its source's EXIF orientation, so that viewers and
// tools that drop EXIF show it the same way.
#pragma once

#include <cstdint>
#include <span>

namespace thumbnailer {

// Orientations 5 to 8 turn the picture a quarter: its width and height change places.
inline bool SwapsSides(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

// True for the orientations that move pixels (2 to 8); 0 (no tag) and 1 leave them as stored.
inline bool MovesPixels(int orientation) {
    return orientation >= 2 && orientation <= 8;
}

// Writes the upright form of the stored picture (width x height pixels of `channels` bytes,
// rows top to bottom) into `upright`, which holds as many bytes; for orientations 5 to 8 its
// rows are `height` pixels wide.
void TurnUpright(std::span<const std::uint8_t> stored, std::uint32_t width, std::uint32_t height,
                 int channels, int orientation, std::span<std::uint8_t> upright);

}  // namespace thumbnailer
