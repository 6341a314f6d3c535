#include "jpeg_writer.h"

#include <jerror.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "exif_orientation.h"

namespace thumbnailer {
namespace {

constexpr std::size_t kFirstBuffer = 64 * 1024;

VectorDestination& DestinationOf(j_compress_ptr info) {
    return *static_cast<VectorDestination*>(info->client_data);
}

// Makes room past `used` bytes; false when memory ran out (no exception may cross libjpeg).
bool Grow(VectorDestination& destination, std::size_t used) noexcept {
    try {
        destination.bytes.resize(std::max(kFirstBuffer, destination.bytes.size() * 2));
    } catch (const std::bad_alloc&) {
        return false;
    }
    destination.manager.next_output_byte = destination.bytes.data() + used;
    destination.manager.free_in_buffer = destination.bytes.size() - used;
    return true;
}

void InitDestination(j_compress_ptr info) {
    VectorDestination& destination = DestinationOf(info);
    destination.bytes.clear();
    if (!Grow(destination, 0)) {
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    }
}

// libjpeg calls this only with the whole buffer full.
boolean EmptyOutputBuffer(j_compress_ptr info) {
    VectorDestination& destination = DestinationOf(info);
    if (!Grow(destination, destination.bytes.size())) {
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
    }
    return TRUE;
}

void TermDestination(j_compress_ptr info) {
    VectorDestination& destination = DestinationOf(info);
    destination.bytes.resize(destination.bytes.size() - destination.manager.free_in_buffer);
}

}  // namespace

JpegWriter::JpegWriter() {
    info_.err = errors_.Install();
    destination_.manager.init_destination = InitDestination;
    destination_.manager.empty_output_buffer = EmptyOutputBuffer;
    destination_.manager.term_destination = TermDestination;
}

JpegWriter::~JpegWriter() {
    jpeg_destroy_compress(&info_);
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
        info_.dest = &destination_.manager;
        info_.client_data = &destination_;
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
        // After the APP segments and before the tables: the program finds it without
        // reading far.
        jpeg_write_marker(&info_, JPEG_COM, reinterpret_cast<const JOCTET*>(kThumbnailMark.data()),
                          static_cast<unsigned>(kThumbnailMark.size()));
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
    result.data = std::move(destination_.bytes);
    return Outcome::Ok();
}

}  // namespace thumbnailer
