#include "jpeg_writer.h"

#include <jerror.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "contract/failure_reasons.h"
#include "upright.h"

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
    return Outcome::Fail(errors_.status, contract::ReasonWords(contract::Reason::kWhile,
                                                               {"encoding", errors_.message}));
}

Outcome JpegWriter::Begin(std::uint32_t width, std::uint32_t height, int channels, int quality,
                          const PictureFacts& metadata, std::string_view mark,
                          std::span<const MarkerSegment> kept) {
    if (MovesPixels(metadata.orientation)) {
        // The thumbnail is small (it was resampled first), so holding it whole costs little,
        // and an upright picture is the same for every resampling order.
        orientation_ = metadata.orientation;
        stored_width_ = width;
        stored_height_ = height;
        stored_.resize(std::size_t{width} * height * static_cast<std::size_t>(channels));
        if (SwapsSides(orientation_)) {
            std::swap(width, height);
        }
    }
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
        if (!metadata.icc_profile.empty()) {
            jpeg_write_icc_profile(&info_, metadata.icc_profile.data(),
                                   static_cast<unsigned>(metadata.icc_profile.size()));
        }
        // After the APP segments and before the tables: the program finds it without
        // reading far.
        jpeg_write_marker(&info_, JPEG_COM, reinterpret_cast<const JOCTET*>(mark.data()),
                          static_cast<unsigned>(mark.size()));
        // The kept metadata after the mark: the program's scan for the mark stops at the first
        // segment a thumbnail without kept metadata would not have (a camera's EXIF).
        for (const MarkerSegment& segment : kept) {
            jpeg_write_marker(&info_, segment.marker, segment.payload.data(),
                              static_cast<unsigned>(segment.payload.size()));
        }
    });
    return started ? Outcome::Ok() : Failure();
}

Outcome JpegWriter::WriteRow(const std::uint8_t* row) {
    if (orientation_ == 0) {
        return WriteScanline(row);
    }
    const std::size_t row_bytes = stored_.size() / stored_height_;
    std::memcpy(stored_.data() + stored_used_, row, row_bytes);
    stored_used_ += row_bytes;
    return Outcome::Ok();
}

Outcome JpegWriter::WriteScanline(const std::uint8_t* row) {
    // libjpeg's row type is non-const but it only reads from it.
    JSAMPROW rows[1] = {const_cast<JSAMPLE*>(row)};
    return Guarded(errors_, [&] { jpeg_write_scanlines(&info_, rows, 1); }) ? Outcome::Ok()
                                                                            : Failure();
}

Outcome JpegWriter::Finish(EncodedJpeg& result) {
    if (orientation_ != 0) {
        std::vector<std::uint8_t> upright(stored_.size());
        TurnUpright(stored_, stored_width_, stored_height_, info_.input_components, orientation_,
                    upright);
        const std::size_t row_bytes =
            std::size_t{info_.image_width} * static_cast<std::size_t>(info_.input_components);
        for (std::size_t offset = 0; offset < upright.size(); offset += row_bytes) {
            if (Outcome written = WriteScanline(upright.data() + offset); !written.ok()) {
                return written;
            }
        }
    }
    if (!Guarded(errors_, [this] { jpeg_finish_compress(&info_); })) {
        return Failure();
    }
    result.data = std::move(destination_.bytes);
    return Outcome::Ok();
}

}  // namespace thumbnailer
