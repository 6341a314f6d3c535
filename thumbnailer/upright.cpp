#include "upright.h"

#include <cstring>

namespace thumbnailer {

void TurnUpright(std::span<const std::uint8_t> stored, std::uint32_t width, std::uint32_t height,
                 int channels, int orientation, std::span<std::uint8_t> upright) {
    const auto pixel = static_cast<std::size_t>(channels);
    const std::uint32_t out_width = SwapsSides(orientation) ? height : width;
    const std::uint32_t out_height = SwapsSides(orientation) ? width : height;
    // For each upright pixel (x, y): the stored column and row it shows. The tag says how the
    // stored picture must be turned to be seen upright (EXIF 2.32, tag 0x0112).
    const auto source_of = [&](std::uint32_t x, std::uint32_t y) -> std::size_t {
        std::uint32_t sx = x;
        std::uint32_t sy = y;
        switch (orientation) {
            case 2:  // mirrored
                sx = width - 1 - x;
                break;
            case 3:  // half turn
                sx = width - 1 - x;
                sy = height - 1 - y;
                break;
            case 4:  // flipped
                sy = height - 1 - y;
                break;
            case 5:  // transposed
                sx = y;
                sy = x;
                break;
            case 6:  // quarter turn right
                sx = y;
                sy = height - 1 - x;
                break;
            case 7:  // transversed
                sx = width - 1 - y;
                sy = height - 1 - x;
                break;
            case 8:  // quarter turn left
                sx = width - 1 - y;
                sy = x;
                break;
            default:
                break;
        }
        return (std::size_t{sy} * width + sx) * pixel;
    };
    // Along an upright row the stored pixel moves by a fixed step, so the turn is a strided
    // copy per row rather than an address computed per pixel.
    std::uint8_t* out = upright.data();
    for (std::uint32_t y = 0; y < out_height; ++y) {
        const std::uint8_t* from = stored.data() + source_of(0, y);
        const std::ptrdiff_t step = out_width > 1 ? static_cast<std::ptrdiff_t>(source_of(1, y)) -
                                                        static_cast<std::ptrdiff_t>(source_of(0, y))
                                                  : 0;
        if (pixel == 3) {
            for (std::uint32_t x = 0; x < out_width; ++x, out += 3, from += step) {
                out[0] = from[0];
                out[1] = from[1];
                out[2] = from[2];
            }
        } else {
            for (std::uint32_t x = 0; x < out_width; ++x, out += pixel, from += step) {
                std::memcpy(out, from, pixel);
            }
        }
    }
}

}  // namespace thumbnailer
