// The bounds the converter puts on the work a single input may cause.
#pragma once

#include <cstdint>

#include "outcome.h"

namespace thumbnailer {

// Largest picture (declared in its header) we decode: well above the 102-megapixel photos of
// current cameras, far below the 4-gigapixel headers of decompression bombs.
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t kMaxPixels = 200'000'000;
#else
// Fuzz builds only: a few megapixels reach every path, and each input then takes milliseconds
// instead of seconds of decoding blank rows, so the fuzzer's time goes to the parsers.
inline constexpr std::uint64_t kMaxPixels = 4'000'000;
#endif
// Largest thumbnail we make; an enlargement beyond it is refused like a huge source.
inline constexpr std::uint64_t kMaxOutputPixels = 200'000'000;
// Largest side of the thumbnail: libjpeg's JPEG_MAX_DIMENSION (the format itself would allow
// 65535). Sources are not bound by it.
inline constexpr std::uint32_t kMaxSide = 65500;
// Progressive files from encoders have about 10 scans; thousands mean a CPU bomb.
inline constexpr int kMaxScans = 500;
// Bytes of a JPEG before its first scan (its metadata and tables): far above the few megabytes
// of the most heavily annotated photographs. The window's header reader reads no further
// (base/picture_header.cpp), so that it accepts every header we accept.
inline constexpr std::uint64_t kMaxHeaderBytes = 64'000'000;
// libjpeg's own budget for its buffers (a 102-megapixel 4:4:4 progressive file needs about
// 620 MB of coefficients); keeps us well inside a 2 GB address-space ceiling.
inline constexpr long kMaxDecoderMemory = 1'200'000'000;

// Ok, or an over-limit failure naming the size, when width x height exceeds `limit` pixels.
// `subject` starts the reason ("the thumbnail's ").
Outcome CheckPixels(std::uint32_t width, std::uint32_t height, std::uint64_t limit = kMaxPixels,
                    const char* subject = "");

}  // namespace thumbnailer
