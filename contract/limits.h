// The converter's bounds, which the window checks before it starts the converter, so that a
// file the converter would refuse is refused with the same figures.
#pragma once

#include <cstdint>

namespace contract {

// Largest side of a thumbnail: libjpeg's JPEG_MAX_DIMENSION (the format itself would allow
// 65535). Sources are not bound by it.
inline constexpr std::uint32_t kMaxSide = 65500;
// Largest picture (declared in its header) the converter decodes: well above the 102-megapixel
// photos of current cameras, far below the 4-gigapixel headers of decompression bombs.
inline constexpr std::uint64_t kMaxPixels = 200'000'000;
// Largest thumbnail; an enlargement beyond it is refused like a huge source.
inline constexpr std::uint64_t kMaxOutputPixels = 200'000'000;
// Bytes of a JPEG before its first scan (its metadata and tables): far above the few megabytes
// of the most heavily annotated photographs. The window's header reader reads no further, so
// that it accepts every header the converter accepts.
inline constexpr std::uint64_t kMaxHeaderBytes = 64'000'000;

}  // namespace contract
