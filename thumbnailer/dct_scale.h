// Which libjpeg DCT scaling (N/8) to decode a JPEG at for a given thumbnail size.
#pragma once

#include <cstdint>

namespace thumbnailer {

// Smallest N of 1, 2, 4 and 8 whose decode (ceil(side * N / 8)) still leaves the resampler a margin
// over the target in both directions; 8 (full size) when no reduction leaves it. Decoding at
// exactly the target's scale loses fine detail to the DCT's box-like reduction; a margin lets the
// Lanczos filter do the last step (measured against a full-resolution reference).
int ChooseDctScale(std::uint32_t width, std::uint32_t height, std::uint32_t target_width,
                   std::uint32_t target_height);

}  // namespace thumbnailer
