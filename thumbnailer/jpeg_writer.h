// JPEG encoding of the thumbnail into memory, with its ICC profile, orientation tag and our mark.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "image_source.h"
#include "jpeg_error.h"

namespace thumbnailer {

// The text of the comment segment every thumbnail carries: the program takes a file for one of
// its own thumbnails only when this is there, so it may replace it on a later run.
inline constexpr std::string_view kThumbnailMark = "Marrowlake Imaging thumbnail";

struct EncodedJpeg {
    std::vector<std::uint8_t> data;

    std::span<const std::uint8_t> bytes() const { return data; }
};

// libjpeg destination manager that appends to a vector we own, so no buffer changes hands
// behind our back when the output grows.
struct VectorDestination {
    jpeg_destination_mgr manager{};
    std::vector<std::uint8_t> bytes;
};

class JpegWriter {
  public:
    JpegWriter();
    ~JpegWriter();
    JpegWriter(const JpegWriter&) = delete;
    JpegWriter& operator=(const JpegWriter&) = delete;

    // Optimised Huffman tables always; chroma 4:2:0 below quality 90, 4:4:4 from 90 up. Writes
    // the EXIF orientation and ICC profile of `metadata` (when there) and then kThumbnailMark.
    Outcome Begin(std::uint32_t width, std::uint32_t height, int channels, int quality,
                  const PictureFacts& metadata);
    Outcome WriteRow(const std::uint8_t* row);
    Outcome Finish(EncodedJpeg& result);

  private:
    Outcome Failure() const;

    JpegErrors errors_;
    jpeg_compress_struct info_{};
    VectorDestination destination_;
};

}  // namespace thumbnailer
