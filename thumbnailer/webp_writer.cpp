/*
 * Encodes a finished thumbnail as an extended WebP. Pixels are turned upright when the orientation
 * moves them and gray is widened to RGB, then libwebp's simple encoder makes a lossy file whose
 * "VP8 " chunk is taken whole. A new RIFF container is built around it: VP8X, ICCP, the mark
 * chunk, the picture, EXIF and XMP. The RIFF size field is patched in last.
 */
#include "webp_writer.h"

#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "contract/failure_reasons.h"
#include "contract/thumbnail_mark.h"
#include "upright.h"

namespace thumbnailer {
namespace {

// Lengths are given explicitly so the trailing NULs are part of each prefix, as in the APP1
// segments they are matched against.
constexpr std::string_view kExifStart{"Exif\0\0", 6};
constexpr std::string_view kXmpStart{"http://ns.adobe.com/xap/1.0/\0", 29};

// Low byte first: 300 with count 3 gives 2C 01 00.
void PutLittle(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The size field records the unpadded payload length; the pad byte after an odd payload is not
// counted in it.
void PutChunk(std::vector<std::uint8_t>& file, std::string_view type,
              std::span<const std::uint8_t> payload) {
    file.insert(file.end(), type.begin(), type.end());
    PutLittle(file, static_cast<std::uint32_t>(payload.size()), 4);
    file.insert(file.end(), payload.begin(), payload.end());
    if (payload.size() % 2 != 0) {
        file.push_back(0);
    }
}

// The payload of a kept segment after its JPEG name, when it starts with `start`.
std::span<const std::uint8_t> After(const MarkerSegment& segment, std::string_view start) {
    const auto& payload = segment.payload;
    // Only APP1 (0xE1) segments with at least one byte after the prefix match; otherwise the
    // result is empty and the chunk is not written.
    if (segment.marker != 0xE1 || payload.size() <= start.size() ||
        std::memcmp(payload.data(), start.data(), start.size()) != 0) {
        return {};
    }
    return std::span(payload).subspan(start.size());
}

Outcome EncodingFailure(std::string_view why) {
    // Every encoding failure is reported as kOverLimit with the given reason.
    return Outcome::Fail(Status::kOverLimit,
                         contract::ReasonWords(contract::Reason::kWhile, {"encoding", why}));
}

}  // namespace

Outcome EncodeWebp(std::span<const std::uint8_t> stored, std::uint32_t width, std::uint32_t height,
                   int quality, const PictureFacts& facts, std::string_view mark,
                   std::span<const MarkerSegment> kept, EncodedJpeg& result) {
    const int channels = facts.channels;
    std::vector<std::uint8_t> upright;
    if (MovesPixels(facts.orientation)) {
        // Turning only reorders pixels, so the buffer has the stored size.
        upright.resize(stored.size());
        TurnUpright(stored, width, height, channels, facts.orientation, upright);
        stored = upright;
        // Swapped only after TurnUpright, which takes the stored sizes.
        if (SwapsSides(facts.orientation)) {
            std::swap(width, height);
        }
    }
    // Checked on the upright size, the one written into VP8X.
    if (width > kMaxWebpSide || height > kMaxWebpSide) {
        return EncodingFailure("a WebP is at most 16383 pixels a side");
    }
    std::vector<std::uint8_t> rgb;
    // Gray is widened because WebPEncodeRGB reads 3 bytes a pixel, at a stride of width x 3.
    if (channels == 1) {
        rgb.reserve(stored.size() * 3);
        for (const std::uint8_t gray : stored) {
            rgb.insert(rgb.end(), {gray, gray, gray});
        }
        stored = rgb;
    }
    std::uint8_t* simple = nullptr;
    const std::size_t simple_size =
        WebPEncodeRGB(stored.data(), static_cast<int>(width), static_cast<int>(height),
                      static_cast<int>(width * 3), static_cast<float>(quality), &simple);
    // Frees the encoder's buffer on every return below.
    const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> owned(simple, &WebPFree);
    // A simple file: "RIFF", its size, "WEBP", then the one "VP8 " chunk, taken over whole.
    if (simple_size < 20 || std::memcmp(simple + 12, "VP8 ", 4) != 0) {
        return EncodingFailure("the WebP encoder failed");
    }
    // Starting at offset 12 keeps the chunk's "VP8 " name and size, so it is copied as a complete
    // chunk; the check above ensures those 8 bytes exist.
    const std::span<const std::uint8_t> picture(simple + 12, simple_size - 12);

    std::span<const std::uint8_t> exif;
    std::span<const std::uint8_t> xmp;
    // The first matching segment of each kind is used; later ones are ignored.
    for (const MarkerSegment& segment : kept) {
        if (exif.empty()) {
            exif = After(segment, kExifStart);
        }
        if (xmp.empty()) {
            xmp = After(segment, kXmpStart);
        }
    }
    // The four zero bytes hold the RIFF size until it is known.
    std::vector<std::uint8_t> file = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    std::vector<std::uint8_t> header;
    // VP8X flags: 0x20 ICC, 0x08 EXIF, 0x04 XMP, each set only when that chunk is written below.
    header.push_back(static_cast<std::uint8_t>((facts.icc_profile.empty() ? 0 : 0x20) |
                                               (exif.empty() ? 0 : 0x08) |
                                               (xmp.empty() ? 0 : 0x04)));
    // Three reserved bytes, then the canvas width and height minus one in 24 bits each: 160 x 120
    // is stored as 159 and 119.
    PutLittle(header, 0, 3);
    PutLittle(header, width - 1, 3);
    PutLittle(header, height - 1, 3);
    PutChunk(file, "VP8X", header);
    if (!facts.icc_profile.empty()) {
        PutChunk(file, "ICCP", facts.icc_profile);
    }
    // The mark chunk is always written, with a size of 0 when the mark is empty.
    PutChunk(file, contract::kWebpMarkChunk,
             std::span(reinterpret_cast<const std::uint8_t*>(mark.data()), mark.size()));
    file.insert(file.end(), picture.begin(), picture.end());
    if (!exif.empty()) {
        PutChunk(file, "EXIF", exif);
    }
    if (!xmp.empty()) {
        PutChunk(file, "XMP ", xmp);
    }
    // File length less the 8 bytes of "RIFF" and the size field, written little-endian into bytes
    // 4 to 7.
    const auto riff_size = static_cast<std::uint32_t>(file.size() - 8);
    for (int i = 0; i < 4; ++i) {
        file[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff_size >> (8 * i));
    }
    result.data = std::move(file);
    return Outcome::Ok();
}

}  // namespace thumbnailer
