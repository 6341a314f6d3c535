#include "jpeg_writer.h"

#include <vector>

#include "exif_orientation.h"

namespace thumbnailer {

JpegWriter::JpegWriter() {
    info_.err = errors_.Install();
}

JpegWriter::~JpegWriter() {
    jpeg_destroy_compress(&info_);
    std::free(buffer_);
}

Outcome JpegWriter::Failure() const {
    return Outcome::Fail(errors_.status, "while encoding: " + errors_.message);
}

Outcome JpegWriter::Begin(std::uint32_t width, std::uint32_t height, int channels, int quality,
                          const PictureFacts& metadata) {
    const std::vector<std::uint8_t> exif = metadata.orientation != 0
                                               ? MakeOrientationExif(metadata.orientation)
                                               : std::vector<std::uint8_t>{};
    const bool started = Guarded(errors_, [&] {
        jpeg_create_compress(&info_);
        jpeg_mem_dest(&info_, &buffer_, &size_);
        info_.image_width = width;
        info_.image_height = height;
        info_.input_components = channels;
        info_.in_color_space = channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_set_defaults(&info_);
        jpeg_set_quality(&info_, quality, TRUE);
        info_.optimize_coding = TRUE;
        info_.dct_method = JDCT_ISLOW;
        if (channels == 3) {
            // Halved chroma is invisible at ordinary qualities and saves a third of the bytes;
            // at 90 and above the user asked for fidelity.
            const int factor = quality < 90 ? 2 : 1;
            info_.comp_info[0].h_samp_factor = factor;
            info_.comp_info[0].v_samp_factor = factor;
        }
        jpeg_start_compress(&info_, TRUE);
        if (!exif.empty()) {
            jpeg_write_marker(&info_, JPEG_APP0 + 1, exif.data(),
                              static_cast<unsigned>(exif.size()));
        }
        if (!metadata.icc_profile.empty()) {
            jpeg_write_icc_profile(&info_, metadata.icc_profile.data(),
                                   static_cast<unsigned>(metadata.icc_profile.size()));
        }
    });
    return started ? Outcome::Ok() : Failure();
}

Outcome JpegWriter::WriteRow(const std::uint8_t* row) {
    // libjpeg's row type is non-const but it only reads from it.
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(row)};
    return Guarded(errors_, [&] { jpeg_write_scanlines(&info_, rows, 1); }) ? Outcome::Ok()
                                                                            : Failure();
}

Outcome JpegWriter::Finish(EncodedJpeg& result) {
    if (!Guarded(errors_, [this] { jpeg_finish_compress(&info_); })) {
        return Failure();
    }
    result.data.reset(buffer_);
    result.size = size_;
    buffer_ = nullptr;
    return Outcome::Ok();
}

}  // namespace thumbnailer
