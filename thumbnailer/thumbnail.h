// The whole picture path: sniff the format, decode, resample to exactly W x H, encode as JPEG.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "image_source.h"
#include "input_stream.h"
#include "jpeg_writer.h"
#include "kept_metadata.h"
#include "outcome.h"
#include "row_pump.h"

namespace thumbnailer {

// Judges the input by its content (JPEG, PNG, WebP); anything else is kBadInput. The thumbnail
// is built in memory so a failure never touches the output file. It is width x height pixels
// as the source is stored, turned upright by its EXIF orientation (so height x width for
// orientations 5 to 8), and carries `mark` in a comment segment. `threading` holds the work to
// one thread when asked (-threads 1, and tests); the result is the same either way.
Outcome MakeThumbnail(InputStream& input, std::uint32_t width, std::uint32_t height, int quality,
                      std::string_view mark, EncodedJpeg& result,
                      Threading threading = Threading::kAuto);

// Reads the input's header as MakeThumbnail reads it first, and no further: the facts it
// works from, or why it refuses the input before any pixel (format, header, limits).
Outcome ReadPictureFacts(InputStream& input, PictureFacts& facts);
// How big, and with what metadata, a thumbnail is made.
struct ThumbnailShape {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    // false: exactly width x height as stored (-thumb); true: within width x height as shown,
    // never enlarged (-fit, FitWithin of contract/fit_size.h)
    bool fit = false;
    MetadataMode metadata = MetadataMode::kProfile;
};

// The same, with the size given by `shape` and the metadata it keeps.
Outcome MakeThumbnail(InputStream& input, const ThumbnailShape& shape, int quality,
                      std::string_view mark, EncodedJpeg& result,
                      Threading threading = Threading::kAuto);

// The decoder for the input, judged by its content, with its header read: nothing, with the
// reason in `outcome`, for anything it refuses. keep_segments: the metadata segments are kept.
std::unique_ptr<ImageSource> OpenSource(InputStream& input, Outcome& outcome, bool keep_segments);

// The stored size to resample to: -thumb's as given; -fit's fitted to the picture as shown
// and turned back to how it is stored.
void SettleSize(const ThumbnailShape& shape, const PictureFacts& facts, std::uint32_t& width,
                std::uint32_t& height);

}  // namespace thumbnailer
