// Several thumbnails from one read of the source: decoded once, at the scale the largest one
// needs, and each resampled from that picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "contract/converter_request.h"
#include "input_stream.h"
#include "jpeg_writer.h"
#include "outcome.h"
#include "row_pump.h"
#include "thumbnail.h"

namespace thumbnailer {

struct OutputSpec {
    ThumbnailShape shape;  // every output's metadata mode is the same
    int quality = 85;
    // At most this many bytes, the quality lowered as far as needed (EncodeWithin); 0: no cap.
    std::uint64_t max_bytes = 0;
    contract::OutputFormat format = contract::OutputFormat::kJpeg;
    // This output's unsealed mark, when it is not the call's: each output records its own
    // request.
    std::string mark;
};

struct MadeOutput {
    Outcome outcome;        // this output's own failure; Ok with `encoded` set otherwise
    EncodedJpeg encoded;    // the file's bytes, JPEG or WebP
    int quality = 0;        // the quality it was encoded at
    bool over_cap = false;  // capped, and even quality 1 did not fit
};

// Each output as MakeThumbnail would make it on its own, with the same checks and failures,
// except that an uncapped one may come out better, never worse: it is resampled from a decode
// at least as large as its own would be. The returned outcome is the source's (not a picture,
// damaged, over a limit): when it fails, no output was made. Otherwise `made` has one entry
// for each of `specs`, in their order, and the outcome's warning is what every output left out.
Outcome MakeThumbnails(InputStream& input, std::span<const OutputSpec> specs, std::string_view mark,
                       std::vector<MadeOutput>& made, Threading threading = Threading::kAuto);

}  // namespace thumbnailer
