/*
 * Composites rows with alpha onto white, one pixel at a time.
 */
#include "flatten_alpha.h"

namespace thumbnailer {

void FlattenOntoWhite(const std::uint8_t* in, std::uint8_t* out, std::size_t width, int colours) {
    for (std::size_t x = 0; x < width; ++x, in += colours + 1, out += colours) {
        const unsigned alpha = in[colours];
        for (int c = 0; c < colours; ++c) {
            // This is a rounded blend: alpha 128 over value 0 gives (0 + 255*127 + 127) / 255 =
            // 127.
            out[c] = static_cast<std::uint8_t>((in[c] * alpha + 255 * (255 - alpha) + 127) / 255);
        }
    }
}

}  // namespace thumbnailer
