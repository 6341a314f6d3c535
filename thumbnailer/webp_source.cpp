/*
 * Decodes a still WebP with libwebp's simple API. ReadHeader checks the features against the pixel
 * and size limits, reads the container up to its declared end into file_, and takes the ICC
 * profile and, with keep_segments, the EXIF and XMP chunks into facts_. Start decodes from those
 * bytes into one full-size RGB or RGBA buffer and frees file_, so ReadHeader must succeed before
 * Start. ReadRow then copies rows out one after another, flattening alpha onto white. OpenWebp
 * hands the class to OpenSourceOf.
 */
#include "webp_source.h"

#include <webp/decode.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "contract/failure_reasons.h"
#include "converter_limits.h"
#include "flatten_alpha.h"
#include "kept_metadata.h"

namespace thumbnailer {
namespace {

// A WebP's data never outgrows its pixels much: lossless at worst stays near 4 bytes a pixel,
// and the allowance covers the container with its ICC, EXIF and XMP chunks.
constexpr std::uint64_t kMaxBytesPerPixel = 4;
// The allowance is added once per file, not per pixel.
constexpr std::uint64_t kMetadataAllowance = 1'000'000;

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
    // Byte 3 is widened to 32 bits before its shift so it never moves into the sign bit of an int;
    // bytes 10 00 00 00 give 16.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
}

// A chunk of the RIFF container: "ICCP", "EXIF", "XMP " (extended format only).
std::span<const std::uint8_t> FindChunk(std::span<const std::uint8_t> file, const char* name) {
    // Chunks start after the 12-byte RIFF header ("RIFF", its size, "WEBP"); each is a 4-byte
    // name, a 4-byte little-endian size, then the payload.
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::uint32_t size = LittleEndian32(file.data() + at + 4);
        // A chunk claiming more bytes than remain ends the search, so a returned span never runs
        // past the file; the subtraction cannot wrap because the loop guarantees at + 8 <= size.
        if (size > file.size() - at - 8) {
            break;
        }
        if (std::memcmp(file.data() + at, name, 4) == 0) {
            return file.subspan(at + 8, size);
        }
        // Payloads are padded to an even length: a 5-byte chunk puts the next one 14 bytes on.
        at += 8 + size + (size & 1);
    }
    return {};
}

class WebpSource final : public ImageSource {
  public:
    WebpSource(InputStream& stream, bool keep_segments)
        : stream_(stream), keep_segments_(keep_segments) {}

    Outcome ReadHeader() {
        InputStream& stream = stream_;
        // The simple API decodes from one buffer, so the file is read whole (after the header
        // has passed the limits).
        const auto head = stream.Peek(64);
        WebPBitstreamFeatures features{};
        if (WebPGetFeatures(head.data(), head.size(), &features) != VP8_STATUS_OK) {
            return Outcome::Fail(Status::kBadInput,
                                 contract::ReasonWords(contract::Reason::kWhile,
                                                       {"reading the header", "not a valid WebP"}));
        }
        // The simple API decodes still pictures only; an animation would otherwise fail later
        // as if it were damaged.
        if (features.has_animation != 0) {
            return Outcome::Fail(Status::kBadInput,
                                 contract::ReasonWords(contract::Reason::kAnimatedWebp));
        }
        facts_.width = static_cast<std::uint32_t>(features.width);
        facts_.height = static_cast<std::uint32_t>(features.height);
        // The size is refused here, before any more of the file is read.
        if (Outcome pixels = CheckPixels(facts_.width, facts_.height); !pixels.ok()) {
            return pixels;
        }
        // Read no further than the container's declared end: bytes past it are not the
        // picture's, and a declared size beyond what the pixels can take is refused unread.
        const std::uint64_t declared = std::uint64_t{LittleEndian32(head.data() + 4)} + 8;
        // Worked in 64 bits: a 1000 x 1000 picture allows 4,000,000 + 1,000,000 = 5,000,000 bytes.
        const std::uint64_t most =
            kMaxBytesPerPixel * facts_.width * facts_.height + kMetadataAllowance;
        if (declared > most) {
            return Outcome::Fail(
                Status::kOverLimit,
                contract::ReasonWords(contract::Reason::kDeclaredSize, {std::to_string(declared)}));
        }
        file_.reserve(declared);
        // Stops at the stream's end or once the declared length is held; a stream shorter than
        // declared leaves file_ short, and the decoder judges it in Start.
        for (auto chunk = stream.Next(); !chunk.empty() && file_.size() < declared;
             chunk = stream.Next()) {
            // Clips the last chunk so bytes past the declared end are dropped.
            const std::size_t take = std::min<std::uint64_t>(chunk.size(), declared - file_.size());
            file_.insert(file_.end(), chunk.begin(), chunk.begin() + take);
        }
        if (stream.failed()) {
            return Outcome::Fail(Status::kBadInput,
                                 contract::ReasonWords(contract::Reason::kReadError));
        }
        // The ICC profile is kept whatever keep_segments says; a file without one gives an empty
        // profile.
        const auto profile = FindChunk(file_, "ICCP");
        facts_.icc_profile.assign(profile.begin(), profile.end());
        if (keep_segments_) {
            if (const auto exif = FindChunk(file_, "EXIF"); !exif.empty()) {
                facts_.segments.push_back(ExifSegment(exif));
            }
            if (const auto xmp = FindChunk(file_, "XMP "); !xmp.empty()) {
                facts_.segments.push_back(XmpSegment(xmp));
            }
        }
        has_alpha_ = features.has_alpha != 0;
        return Outcome::Ok();
    }

    const PictureFacts& Facts() const override { return facts_; }

    // The requested size is ignored: the picture is always decoded whole, as decoded_width and
    // decoded_height report.
    Outcome Start(std::uint32_t, std::uint32_t) override {
        const int channels = has_alpha_ ? 4 : 3;
        pixels_.resize(std::size_t{facts_.width} * facts_.height * channels);
        const int stride = static_cast<int>(facts_.width) * channels;
        const auto* decoded = has_alpha_
                                  ? WebPDecodeRGBAInto(file_.data(), file_.size(), pixels_.data(),
                                                       pixels_.size(), stride)
                                  : WebPDecodeRGBInto(file_.data(), file_.size(), pixels_.data(),
                                                      pixels_.size(), stride);
        // Swapping with an empty vector releases the file's memory whether or not decoding
        // succeeded.
        std::vector<std::uint8_t>().swap(file_);
        if (!decoded) {
            return Outcome::Fail(
                Status::kBadInput,
                contract::ReasonWords(
                    contract::Reason::kWhile,
                    {"decoding", contract::ReasonWords(contract::Reason::kCorruptWebp)}));
        }
        return Outcome::Ok();
    }

    std::uint32_t decoded_width() const override { return facts_.width; }
    std::uint32_t decoded_height() const override { return facts_.height; }

    Outcome ReadRow(std::uint8_t* out) override {
        const std::size_t width = facts_.width;
        // Row n starts n x width x channels bytes in; each call moves on one row, so rows come
        // only in order, at most height of them after Start.
        const std::uint8_t* in = pixels_.data() + next_row_++ * width * (has_alpha_ ? 4 : 3);
        if (!has_alpha_) {
            std::memcpy(out, in, width * 3);
            return Outcome::Ok();
        }
        FlattenOntoWhite(in, out, width, 3);
        return Outcome::Ok();
    }

    // Nothing is left to close: both buffers go with the object.
    Outcome Finish() override { return Outcome::Ok(); }

  private:
    InputStream& stream_;
    bool keep_segments_ = false;
    PictureFacts facts_;
    bool has_alpha_ = false;
    std::vector<std::uint8_t> file_;
    std::vector<std::uint8_t> pixels_;
    std::size_t next_row_ = 0;
};

}  // namespace

std::unique_ptr<ImageSource> OpenWebp(InputStream& stream, Outcome& outcome, bool keep_segments) {
    return OpenSourceOf<WebpSource>(stream, outcome, keep_segments);
}

}  // namespace thumbnailer
