#include "kept_metadata.h"

#include <algorithm>
#include <cstring>

#include "exif_rewrite.h"
#include "source_mark.h"

namespace thumbnailer {
namespace {

constexpr int kApp1 = 0xE1;
constexpr int kApp13 = 0xED;
constexpr int kComment = 0xFE;

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

// XMP may say the orientation too (tiff:Orientation, as an attribute or an element); some
// viewers believe it over EXIF. Its digit becomes 1 in place, so the packet keeps its length.
void SetXmpUpright(std::vector<std::uint8_t>& xmp) {
    constexpr std::string_view kName = "tiff:Orientation";
    auto at = xmp.begin();
    while ((at = std::search(at, xmp.end(), kName.begin(), kName.end())) != xmp.end()) {
        at += static_cast<std::ptrdiff_t>(kName.size());
        auto value = at;
        while (value != xmp.end() && (*value == '=' || *value == '"' || *value == '\'' ||
                                      *value == '>' || *value == ' ')) {
            ++value;
        }
        const bool single_digit = value != xmp.end() && *value >= '2' && *value <= '8' &&
                                  (value + 1 == xmp.end() || value[1] < '0' || value[1] > '9');
        if (value != at && single_digit) {
            *value = '1';
        }
    }
}

}  // namespace

std::vector<MarkerSegment> KeptSegments(std::span<const MarkerSegment> source, MetadataMode mode,
                                        std::uint32_t width, std::uint32_t height) {
    std::vector<MarkerSegment> kept;
    if (mode == MetadataMode::kProfile) {
        return kept;
    }
    const bool all = mode == MetadataMode::kAll;
    bool exif_seen = false;
    for (const MarkerSegment& segment : source) {
        if (segment.marker == kApp1 && IsExifBlock(segment.payload)) {
            if (exif_seen) {
                continue;  // one EXIF block: readers take the first
            }
            exif_seen = true;
            std::vector<std::uint8_t> exif = RewriteExif(
                segment.payload, all ? ExifKeep::kAll : ExifKeep::kNoLocation, width, height);
            if (!exif.empty()) {
                kept.push_back({kApp1, std::move(exif)});
            }
        } else if (!all) {
            continue;  // XMP and IPTC may hold the location; comments are not asked for
        } else if (segment.marker == kApp1) {
            MarkerSegment xmp = segment;
            SetXmpUpright(xmp.payload);
            kept.push_back(std::move(xmp));
        } else if (segment.marker == kApp13 ||
                   (segment.marker == kComment && !StartsWith(segment.payload, kThumbnailMark))) {
            kept.push_back(segment);
        }
    }
    return kept;
}

}  // namespace thumbnailer
