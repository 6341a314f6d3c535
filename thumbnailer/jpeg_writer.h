// JPEG encoding of the thumbnail into memory, with its ICC profile and orientation tag.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "image_source.h"
#include "jpeg_error.h"

namespace thumbnailer {

struct EncodedJpeg {
    struct Free {
        void operator()(unsigned char* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<unsigned char, Free> data;
    unsigned long size = 0;

    std::span<const std::uint8_t> bytes() const { return {data.get(), size}; }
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
    unsigned char* buffer_ = nullptr;  // grown by libjpeg (malloc); ours once Finish succeeds
    unsigned long size_ = 0;
};

}  // namespace thumbnailer
