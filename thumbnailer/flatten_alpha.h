// Drops the alpha channel of decoded rows by compositing onto white.
#pragma once

#include <cstddef>
#include <cstdint>

namespace thumbnailer {

// Composites `width` pixels of `colours` + 1 interleaved channels (the last one alpha) onto
// white, the usual page a thumbnail is shown on, writing `colours` channels per pixel.
void FlattenOntoWhite(const std::uint8_t* in, std::uint8_t* out, std::size_t width, int colours);

}  // namespace thumbnailer
