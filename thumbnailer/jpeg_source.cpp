#include "jpeg_source.h"

#include <jerror.h>
// jpeglib.h uses size_t and FILE without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "contract/failure_reasons.h"
#include "converter_limits.h"
#include "dct_scale.h"
#include "exif_orientation.h"
#include "jpeg_error.h"

namespace thumbnailer {
namespace {

// libjpeg-turbo decodes an MCU on its fast Huffman path only while at least 512 bytes per block
// of the MCU are buffered (jdhuff.c, BUFSIZE * blocks_in_MCU), and that path turns an invalid
// code into a zero without a warning, so damage in the scan would pass as success. Handing
// libjpeg fewer bytes than one block's threshold keeps every MCU of every scan, whatever its
// layout, on the checked path, however the input itself is read. The file is still read in
// 64 KB chunks; the checked path costs 0.4-0.7 % more instructions over the benchmark corpus.
constexpr std::size_t kMaxServedBytes = 511;

// libjpeg source manager pulling chunks from an InputStream and serving them in short pieces.
struct StreamSource {
    jpeg_source_mgr manager{};
    InputStream* stream = nullptr;
    std::span<const std::uint8_t> pending;  // what is left of the stream's current chunk
    // While the header is read: the bytes handed to libjpeg so far, and where to report a
    // header longer than kMaxHeaderBytes.
    std::uint64_t header_bytes = 0;
    JpegErrors* header_errors = nullptr;
    // Ready before decoding: the jump out of libjpeg must not skip a std::string's end.
    std::string header_limit_message = contract::ReasonWords(
        contract::Reason::kHeaderOverLimit, {std::to_string(kMaxHeaderBytes / 1'000'000)});
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr info) {
    auto* source = reinterpret_cast<StreamSource*>(info->src);
    if (source->pending.empty()) {
        source->pending = source->stream->Next();
    }
    if (source->pending.empty()) {
        // A truncated file fails; libjpeg's own sources would invent an end marker instead.
        ERREXIT(info, source->stream->failed() ? JERR_FILE_READ : JERR_INPUT_EOF);
    }
    const std::size_t served = std::min(source->pending.size(), kMaxServedBytes);
    if (source->header_errors != nullptr) {
        // Everything served counts, read or not, so a header accepted here ends within the
        // limit, where the window's reader still reads it.
        source->header_bytes += served;
        if (source->header_bytes > kMaxHeaderBytes) {
            source->header_errors->Raise(Status::kOverLimit, source->header_limit_message.c_str());
        }
    }
    source->manager.next_input_byte = source->pending.data();
    source->manager.bytes_in_buffer = served;
    source->pending = source->pending.subspan(served);
    return TRUE;
}

void SkipInputData(j_decompress_ptr info, long count) {
    auto* source = reinterpret_cast<StreamSource*>(info->src);
    while (count > static_cast<long>(source->manager.bytes_in_buffer)) {
        count -= static_cast<long>(source->manager.bytes_in_buffer);
        FillInputBuffer(info);
    }
    if (count > 0) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= static_cast<std::size_t>(count);
    }
}

struct ScanLimit {
    jpeg_progress_mgr manager{};
    JpegErrors* errors = nullptr;
    char message[64] = {};  // ready before decoding: the jump must not skip a std::string
};

void CheckScans(j_common_ptr info) {
    auto* limit = reinterpret_cast<ScanLimit*>(info->progress);
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
        limit->errors->Raise(Status::kOverLimit, limit->message);
    }
}

class JpegSource final : public ImageSource {
  public:
    JpegSource(InputStream& stream, bool keep_segments) : keep_segments_(keep_segments) {
        info_.err = errors_.Install();
        source_.stream = &stream;
        source_.manager.init_source = InitSource;
        source_.manager.fill_input_buffer = FillInputBuffer;
        source_.manager.skip_input_data = SkipInputData;
        source_.manager.resync_to_restart = jpeg_resync_to_restart;
        source_.manager.term_source = TermSource;
        scan_limit_.manager.progress_monitor = CheckScans;
        scan_limit_.errors = &errors_;
        std::snprintf(
            scan_limit_.message, sizeof scan_limit_.message, "%s",
            contract::ReasonWords(contract::Reason::kScansOverLimit, {std::to_string(kMaxScans)})
                .c_str());
    }
    ~JpegSource() override { jpeg_destroy_decompress(&info_); }
    JpegSource(const JpegSource&) = delete;
    JpegSource& operator=(const JpegSource&) = delete;

    Outcome ReadHeader() {
        const bool read = Guarded(errors_, [this] {
            jpeg_create_decompress(&info_);
            info_.src = &source_.manager;
            info_.mem->max_memory_to_use = kMaxDecoderMemory;
            jpeg_save_markers(&info_, JPEG_APP0 + 1, 0xFFFF);
            jpeg_save_markers(&info_, JPEG_APP0 + 2, 0xFFFF);
            source_.header_errors = &errors_;
            if (keep_segments_) {
                jpeg_save_markers(&info_, JPEG_APP0 + 13, 0xFFFF);
                jpeg_save_markers(&info_, JPEG_COM, 0xFFFF);
            }
            jpeg_read_header(&info_, TRUE);
            source_.header_errors = nullptr;
        });
        source_.header_errors = nullptr;
        if (!read) {
            return Failure("reading the header");
        }
        facts_.width = info_.image_width;
        facts_.height = info_.image_height;
        if (Outcome pixels = CheckPixels(facts_.width, facts_.height); !pixels.ok()) {
            return pixels;
        }
        switch (info_.jpeg_color_space) {
            case JCS_GRAYSCALE:
                info_.out_color_space = JCS_GRAYSCALE;
                facts_.channels = 1;
                break;
            case JCS_CMYK:
            case JCS_YCCK:
                info_.out_color_space = JCS_CMYK;
                cmyk_ = true;
                break;
            default:
                info_.out_color_space = JCS_RGB;
                break;
        }
        ReadMetadata();
        return Outcome::Ok();
    }

    const PictureFacts& Facts() const override { return facts_; }

    Outcome Start(std::uint32_t target_width, std::uint32_t target_height) override {
        info_.scale_num = static_cast<unsigned>(
            ChooseDctScale(info_.image_width, info_.image_height, target_width, target_height));
        info_.scale_denom = 8;
        info_.dct_method = JDCT_ISLOW;
        info_.do_fancy_upsampling = TRUE;
        info_.progress = &scan_limit_.manager;
        if (!Guarded(errors_, [this] { jpeg_start_decompress(&info_); })) {
            return Failure("decoding");
        }
        if (cmyk_) {
            cmyk_row_.resize(std::size_t{info_.output_width} * 4);
        }
        return Outcome::Ok();
    }

    std::uint32_t decoded_width() const override { return info_.output_width; }
    std::uint32_t decoded_height() const override { return info_.output_height; }
    // Measured: a 4:4:4 baseline photo spends 70 % of its time in the decoder with the vertical
    // pass beside it, a 4:2:0 one 50 %.
    bool HeavyRows() const override {
        return !info_.progressive_mode && info_.max_h_samp_factor == 1 &&
               info_.max_v_samp_factor == 1;
    }

    Outcome ReadRow(std::uint8_t* row) override {
        JSAMPROW target = cmyk_ ? cmyk_row_.data() : row;
        JDIMENSION got = 0;
        if (!Guarded(errors_, [&] { got = jpeg_read_scanlines(&info_, &target, 1); })) {
            return Failure("decoding");
        }
        if (got != 1) {
            return Outcome::Fail(
                Status::kBadInput,
                contract::ReasonWords(contract::Reason::kWhile, {"decoding", "no more rows"}));
        }
        if (cmyk_) {
            CmykToRgb(row);
        }
        return Outcome::Ok();
    }

    Outcome Finish() override {
        if (!Guarded(errors_, [this] { jpeg_finish_decompress(&info_); })) {
            return Failure("decoding");
        }
        return Outcome::Ok();
    }

  private:
    Outcome Failure(const char* action) const {
        return Outcome::Fail(errors_.status, contract::ReasonWords(contract::Reason::kWhile,
                                                                   {action, errors_.message}));
    }

    void ReadMetadata() {
        JOCTET* icc = nullptr;
        unsigned int icc_size = 0;
        // A bad ICC marker only drops the profile (libjpeg warns; we carry on without it).
        if (Guarded(errors_, [&] { jpeg_read_icc_profile(&info_, &icc, &icc_size); }) && icc) {
            facts_.icc_profile.assign(icc, icc + icc_size);
        }
        std::free(icc);
        for (auto* marker = info_.marker_list; marker; marker = marker->next) {
            if (marker->marker == JPEG_APP0 + 1 && facts_.orientation == 0) {
                facts_.orientation = ReadExifOrientation({marker->data, marker->data_length});
            }
            // A segment cut short by the end of the file is not carried into a thumbnail.
            if (keep_segments_ && marker->marker != JPEG_APP0 + 2 &&
                marker->data_length == marker->original_length) {
                facts_.segments.push_back(
                    {marker->marker, {marker->data, marker->data + marker->data_length}});
            }
        }
    }

    void CmykToRgb(std::uint8_t* rgb) const {
        // Adobe writes CMYK inverted (0 = full ink); others store ink amounts directly.
        const bool inverted = info_.saw_Adobe_marker;
        const std::uint8_t* cmyk = cmyk_row_.data();
        for (JDIMENSION x = 0; x < info_.output_width; ++x, cmyk += 4, rgb += 3) {
            const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
            for (int c = 0; c < 3; ++c) {
                const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
                rgb[c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
            }
        }
    }

    JpegErrors errors_;
    jpeg_decompress_struct info_{};
    StreamSource source_;
    ScanLimit scan_limit_;
    PictureFacts facts_;
    bool keep_segments_ = false;
    bool cmyk_ = false;
    std::vector<std::uint8_t> cmyk_row_;
};

}  // namespace

std::unique_ptr<ImageSource> OpenJpeg(InputStream& stream, Outcome& outcome, bool keep_segments) {
    return OpenSourceOf<JpegSource>(stream, outcome, keep_segments);
}

}  // namespace thumbnailer
