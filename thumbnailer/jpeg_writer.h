// JPEG encoding of the thumbnail into memory, turned upright, with its ICC profile and our mark.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "image_source.h"
#include "jpeg_error.h"

namespace thumbnailer {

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

    // Optimised Huffman tables always; chroma 4:2:0 below quality 90, 4:4:4 from 90 up. Takes
    // rows of width x height pixels as stored in the source and writes them turned by the
    // source's orientation (sides exchanged for 5 to 8), with no orientation tag. Writes the
    // ICC profile of `metadata` (when there), then `mark` as a comment segment, then the
    // `kept` segments as they are.
    Outcome Begin(std::uint32_t width, std::uint32_t height, int channels, int quality,
                  const PictureFacts& metadata, std::string_view mark,
                  std::span<const MarkerSegment> kept = {});
    Outcome WriteRow(const std::uint8_t* row);
    Outcome Finish(EncodedJpeg& result);

  private:
    Outcome Failure() const;
    Outcome WriteScanline(const std::uint8_t* row);

    // The stored rows of a picture that must be turned: it can be turned only when whole.
    std::vector<std::uint8_t> stored_;
    std::size_t stored_used_ = 0;
    std::uint32_t stored_width_ = 0;
    std::uint32_t stored_height_ = 0;
    int orientation_ = 0;

    JpegErrors errors_;
    jpeg_compress_struct info_{};
    VectorDestination destination_;
};

}  // namespace thumbnailer
