// -max-kb: the highest quality whose encoding fits a size, found on the picture in memory.
#pragma once

#include <cstdint>
#include <functional>

#include "jpeg_writer.h"
#include "outcome.h"

namespace thumbnailer {

// Encodes the kept picture at a quality.
using EncodeAt = std::function<Outcome(int quality, EncodedJpeg& result)>;

struct CappedEncoding {
    EncodedJpeg encoded;
    int quality = 0;
    bool fits = false;  // false: even quality 1 is over the cap, and that is what `encoded` holds
};

// The highest quality from 1 to max_quality whose encoding is at most max_bytes, searched by
// halves: a file grows with the quality (the step to 4:4:4 at 90 only adds to that), so each
// quality below a fitting one fits too. One encoding when max_quality fits already.
Outcome EncodeWithin(int max_quality, std::uint64_t max_bytes, const EncodeAt& encode,
                     CappedEncoding& result);

}  // namespace thumbnailer
