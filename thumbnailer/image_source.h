// A decoder seen from the pipeline: header facts first, then rows from top to bottom.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "input_stream.h"
#include "outcome.h"

namespace thumbnailer {

// A JPEG marker segment as found: its marker code (0xE1 for APP1, ...) and payload.
struct MarkerSegment {
    int marker = 0;
    std::vector<std::uint8_t> payload;
};

struct PictureFacts {
    std::uint32_t width = 0;  // as stored in the file
    std::uint32_t height = 0;
    int channels = 3;  // 1 (grayscale) or 3 (RGB) in the decoded rows
    std::vector<std::uint8_t> icc_profile;
    int orientation = 0;  // EXIF orientation 1..8, 0 when absent
    // APP1, APP13 and comment segments in file order, read only when the thumbnail may keep
    // some of them (-metadata other than profile)
    std::vector<MarkerSegment> segments;
};

class ImageSource {
  public:
    virtual ~ImageSource() = default;

    // Header facts; read (and checked against the limits) before any pixel work.
    virtual const PictureFacts& Facts() const = 0;
    // Begins decoding for a thumbnail of target_width x target_height. A decoder may reduce
    // while decoding; decoded_width/height say what the rows will be.
    virtual Outcome Start(std::uint32_t target_width, std::uint32_t target_height) = 0;
    virtual std::uint32_t decoded_width() const = 0;
    virtual std::uint32_t decoded_height() const = 0;
    // Whether reading the rows costs more than filtering them: true for a baseline JPEG
    // without chroma subsampling (a progressive one was decoded whole by Start()). The pump
    // then keeps all the filtering off the decoding thread.
    virtual bool HeavyRows() const { return false; }
    // Writes the next row (decoded_width * channels bytes).
    virtual Outcome ReadRow(std::uint8_t* row) = 0;
    // Reads what follows the last row, so damage there is found too.
    virtual Outcome Finish() = 0;
};

// Makes a Source over the stream and reads its header: the source, or nothing with the reason
// in outcome. Each decoder's Open function is this for its own Source type.
template <typename Source, typename... Options>
std::unique_ptr<ImageSource> OpenSourceOf(InputStream& stream, Outcome& outcome,
                                          Options... options) {
    auto source = std::make_unique<Source>(stream, options...);
    outcome = source->ReadHeader();
    if (!outcome.ok()) {
        return nullptr;
    }
    return source;
}

}  // namespace thumbnailer
