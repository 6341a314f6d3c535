// libFuzzer entry over the whole picture path (sniff, decode, resample, encode) from memory.
#include <cstddef>
#include <cstdint>
#include <new>

#include "input_stream.h"
#include "source_mark.h"
#include "thumbnail.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last byte picks the thumbnail size, so reductions, 1:1 and enlargements all run.
    const std::uint32_t side = size > 0 ? data[size - 1] % 97 + 1 : 16;
    auto input = thumbnailer::InputStream::FromMemory({data, size});
    thumbnailer::EncodedJpeg result;
    try {
        thumbnailer::MakeThumbnail(input, side, side / 2 + 1, 75, thumbnailer::kThumbnailMark,
                                   result);
    } catch (const std::bad_alloc&) {
        // Refused like any over-limit input; anything else escaping is a finding.
    }
    return 0;
}
