/*
 * Decodes a PNG through libpng into 8-bit gray or RGB rows, taking the compressed bytes from an
 * InputStream in whatever chunks it hands out. Every libpng call runs inside Guarded, so a libpng
 * error lands in OnError, which saves its text in message_ and jumps back to Guarded; the caller
 * then turns that into a kBadInput outcome naming the action. The order of calls is ReadHeader,
 * Start, one ReadRow per decoded row, then Finish. Interlaced pictures are decoded whole in Start
 * and then served from memory, while plain ones are decoded row by row.
 */
#include "png_source.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "contract/failure_reasons.h"
#include "converter_limits.h"
#include "flatten_alpha.h"
#include "kept_metadata.h"

namespace thumbnailer {
namespace {

class PngSource final : public ImageSource {
  public:
    PngSource(InputStream& stream, bool keep_segments)
        : stream_(stream), keep_segments_(keep_segments) {}
    ~PngSource() override {
        png_destroy_read_struct(png_ ? &png_ : nullptr, info_ ? &info_ : nullptr, nullptr);
    }
    PngSource(const PngSource&) = delete;
    PngSource& operator=(const PngSource&) = delete;

    Outcome ReadHeader() {
        // Passing this as the error pointer lets the static OnError find message_. OnWarning drops
        // every warning.
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_) {
            // When png_ cannot be made, info_ is left null as well, so both failures end up here.
            return Outcome::Fail(Status::kOverLimit,
                                 contract::ReasonWords(contract::Reason::kOutOfMemory));
        }
        png_set_read_fn(png_, this, OnRead);
        if (!Guarded([this] { ReadInfo(); })) {
            return Failure("reading the header");
        }
        // The size goes to CheckPixels only after the header is read, and before any row buffer is
        // sized from it.
        return CheckPixels(facts_.width, facts_.height);
    }

    const PictureFacts& Facts() const override { return facts_; }

    Outcome Start(std::uint32_t, std::uint32_t) override {
        // The row is sized by the channels libpng stores after its transforms, not by the colours
        // kept. For example, a 100-pixel RGBA row is 400 bytes, while Flatten writes 300.
        row_.resize(std::size_t{facts_.width} * static_cast<std::size_t>(stored_channels_));
        if (passes_ > 1) {
            // Interlaced rows only become final after the last pass: keep the whole picture.
            whole_.resize(row_.size() * facts_.height);
            std::vector<png_bytep> rows(facts_.height);
            for (std::uint32_t y = 0; y < facts_.height; ++y) {
                rows[y] = whole_.data() + y * row_.size();
            }
            // png_read_image runs every interlace pass, so the rows in whole_ are final once it
            // returns.
            if (!Guarded([&] { png_read_image(png_, rows.data()); })) {
                return Failure("decoding");
            }
        }
        return Outcome::Ok();
    }

    std::uint32_t decoded_width() const override { return facts_.width; }
    std::uint32_t decoded_height() const override { return facts_.height; }

    Outcome ReadRow(std::uint8_t* out) override {
        const std::uint8_t* row = nullptr;
        if (passes_ > 1) {
            // Interlaced rows are already decoded, so next_row_ only picks the next one out of
            // whole_.
            row = whole_.data() + next_row_ * row_.size();
        } else {
            if (!Guarded([this] { png_read_row(png_, row_.data(), nullptr); })) {
                return Failure("decoding");
            }
            row = row_.data();
        }
        ++next_row_;
        Flatten(row, out);
        return Outcome::Ok();
    }

    Outcome Finish() override {
        // png_read_end reads and checks the chunks after the pixel data, so damage there is still
        // reported as a decoding failure.
        return Guarded([this] { png_read_end(png_, nullptr); }) ? Outcome::Ok()
                                                                : Failure("decoding");
    }

  private:
    template <typename Call>
    bool Guarded(Call&& call) {
        // png_longjmp from OnError returns here with a nonzero value, while this frame is still
        // live around call().
        if (setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        call();
        return true;
    }

    Outcome Failure(const char* action) const {
        return Outcome::Fail(Status::kBadInput,
                             contract::ReasonWords(contract::Reason::kWhile, {action, message_}));
    }

    static void OnError(png_structp png, png_const_charp text) {
        auto* self = static_cast<PngSource*>(png_get_error_ptr(png));
        // At most 255 bytes are copied, so the last byte of message_ keeps the zero it was
        // initialised with and the text stays terminated.
        std::strncpy(self->message_, text, sizeof self->message_ - 1);
        png_longjmp(png, 1);
    }
    static void OnWarning(png_structp, png_const_charp) {}

    // libpng asks for exact byte counts, which need not match the stream's chunks. Whatever is
    // left of a chunk stays in chunk_ for the next call. For example, a request for 8 bytes with 5
    // left copies those 5, fetches the next chunk and takes 3 from it.
    static void OnRead(png_structp png, png_bytep data, png_size_t length) {
        auto* self = static_cast<PngSource*>(png_get_io_ptr(png));
        while (length > 0) {
            if (self->chunk_.empty()) {
                self->chunk_ = self->stream_.Next();
                if (self->chunk_.empty()) {
                    // An empty chunk means the stream failed or ended. png_error does not return;
                    // it reaches OnError and the jump back to Guarded.
                    png_error(png, self->stream_.failed() ? "read error" : "premature end of file");
                }
            }
            const std::size_t n = std::min(length, self->chunk_.size());
            std::memcpy(data, self->chunk_.data(), n);
            self->chunk_ = self->chunk_.subspan(n);
            data += n;
            length -= n;
        }
    }

    void ReadInfo() {
        png_read_info(png_, info_);
        facts_.width = png_get_image_width(png_, info_);
        facts_.height = png_get_image_height(png_, info_);
        const int colour = png_get_color_type(png_, info_);
        // Palette types carry the colour bit, so they count as 3 colours. Alpha is never counted
        // here.
        facts_.channels = (colour & PNG_COLOR_MASK_COLOR) ? 3 : 1;
        png_charp name = nullptr;
        int compression = 0;
        png_bytep profile = nullptr;
        png_uint_32 profile_size = 0;
        if (png_get_iCCP(png_, info_, &name, &compression, &profile, &profile_size) != 0) {
            facts_.icc_profile.assign(profile, profile + profile_size);
        }
        if (keep_segments_) {
            ReadMetadata();
        }
        // Expansion turns palettes into RGB, raises low-bit gray to 8 bits and turns tRNS into
        // alpha. After it and the 16-bit strip, rows hold 1 to 4 channels of 8 bits.
        // png_read_update_info must come before png_get_channels, or the channel count would
        // ignore these transforms.
        png_set_expand(png_);
        png_set_strip_16(png_);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        stored_channels_ = png_get_channels(png_, info_);
    }

    // The chunks before the pixels: eXIf, and XMP in its iTXt chunk.
    void ReadMetadata() {
        png_bytep exif = nullptr;
        png_uint_32 exif_size = 0;
        if (png_get_eXIf_1(png_, info_, &exif_size, &exif) != 0 && exif_size > 0) {
            facts_.segments.push_back(ExifSegment({exif, exif_size}));
        }
        png_textp texts = nullptr;
        int count = 0;
        png_get_text(png_, info_, &texts, &count);
        for (const png_text& text : std::span(texts, static_cast<std::size_t>(count))) {
            // Only iTXt entries have a compression value at or above PNG_ITXT_COMPRESSION_NONE, so
            // tEXt and zTXt entries with the same key are passed over.
            if (text.compression >= PNG_ITXT_COMPRESSION_NONE &&
                std::strcmp(text.key, "XML:com.adobe.xmp") == 0) {
                const auto* packet = reinterpret_cast<const std::uint8_t*>(text.text);
                facts_.segments.push_back(XmpSegment({packet, text.itxt_length}));
            }
        }
    }

    // Copies a row without alpha; drops alpha by compositing onto white.
    void Flatten(const std::uint8_t* in, std::uint8_t* out) const {
        const int colours = facts_.channels;
        // Equal counts mean there is no alpha (1 or 3 channels). A stored count of 2 or 4 goes
        // through FlattenOntoWhite.
        if (stored_channels_ == colours) {
            std::memcpy(out, in, std::size_t{facts_.width} * static_cast<std::size_t>(colours));
            return;
        }
        FlattenOntoWhite(in, out, facts_.width, colours);
    }

    InputStream& stream_;
    bool keep_segments_ = false;
    std::span<const std::uint8_t> chunk_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    char message_[256] = "unknown error";
    PictureFacts facts_;
    int stored_channels_ = 3;
    int passes_ = 1;
    std::vector<std::uint8_t> row_;
    std::vector<std::uint8_t> whole_;
    std::size_t next_row_ = 0;
};

}  // namespace

std::unique_ptr<ImageSource> OpenPng(InputStream& stream, Outcome& outcome, bool keep_segments) {
    return OpenSourceOf<PngSource>(stream, outcome, keep_segments);
}

}  // namespace thumbnailer
