// JPEG encoding of the thumbnail into memory, with its ICC profile and orientation tag.
#pragma once

#include <cstdint>
#include <span>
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

    // Optimised Huffman tables always; chroma 4:2:0 below quality 90, 4:4:4 from 90 up.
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
