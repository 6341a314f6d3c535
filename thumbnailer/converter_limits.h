// The bounds the converter puts on the work a single input may cause.
#pragma once

#include <cstdint>

#include "contract/failure_reasons.h"
#include "contract/limits.h"
#include "outcome.h"

namespace thumbnailer {

#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
inline constexpr std::uint64_t kMaxPixels = contract::kMaxPixels;
#else
// Fuzz builds only: a few megapixels reach every path, and each input then takes milliseconds
// instead of seconds of decoding blank rows, so the fuzzer's time goes to the parsers.
inline constexpr std::uint64_t kMaxPixels = 4'000'000;
#endif
using contract::kMaxHeaderBytes;
using contract::kMaxOutputPixels;
using contract::kMaxSide;
// Progressive files from encoders have about 10 scans; thousands mean a CPU bomb.
inline constexpr int kMaxScans = 500;
// libjpeg's own budget for its buffers (a 102-megapixel 4:4:4 progressive file needs about
// 620 MB of coefficients); keeps us well inside a 2 GB address-space ceiling.
inline constexpr long kMaxDecoderMemory = 1'200'000'000;

// Ok, or an over-limit failure naming the size, when width x height exceeds `limit` pixels;
// `reason` says whose pixels they are (the source's, or the thumbnail's).
Outcome CheckPixels(std::uint32_t width, std::uint32_t height, std::uint64_t limit = kMaxPixels,
                    contract::Reason reason = contract::Reason::kPixelsOverLimit);

}  // namespace thumbnailer
