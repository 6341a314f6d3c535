// libFuzzer entry for the metadata a thumbnail keeps: any list of a photo's segments (JPEG
// APP1, APP13, comments, APP2; a PNG's or WebP's EXIF and XMP) gives, in no-location, one clean
// EXIF block at most and nothing else; in all, one clean EXIF block and one upright XMP packet
// at most, IPTC without previews, comments without our mark; never more than the cap.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/metadata_checks.h"
#include "thumbnailer/kept_metadata.h"

namespace {

using thumbnailer::MarkerSegment;
using thumbnailer::MetadataMode;

// Each segment: a kind byte, a two-byte length, the payload (cut at the input's end).
std::vector<MarkerSegment> Segments(std::span<const std::uint8_t> data) {
    std::vector<MarkerSegment> segments;
    std::size_t at = 0;
    while (at + 3 <= data.size()) {
        const int kind = data[at] % 6;
        const std::size_t length = std::min<std::size_t>(
            (std::size_t{data[at + 1]} << 8) | data[at + 2], data.size() - at - 3);
        const auto payload = data.subspan(at + 3, length);
        at += 3 + length;
        switch (kind) {
            case 0:
                segments.push_back({0xE1, {payload.begin(), payload.end()}});
                break;
            case 1:
                segments.push_back({0xED, {payload.begin(), payload.end()}});
                break;
            case 2:
                segments.push_back({0xFE, {payload.begin(), payload.end()}});
                break;
            case 3:
                segments.push_back({0xE2, {payload.begin(), payload.end()}});
                break;
            case 4:
                segments.push_back(thumbnailer::ExifSegment(payload));
                break;
            default:
                segments.push_back(thumbnailer::XmpSegment(payload));
                break;
        }
    }
    return segments;
}

constexpr std::string_view kMark = "Marrowlake Imaging thumbnail";

bool Starts(std::span<const std::uint8_t> bytes, std::string_view text) {
    return bytes.size() >= text.size() && std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

// A segment other than EXIF that all may keep: one upright XMP packet, IPTC without previews,
// a comment that is not our mark.
bool CleanInAll(const MarkerSegment& segment, int& xmp) {
    constexpr std::string_view kXmpHeader{"http://ns.adobe.com/xap/1.0/\0", 29};
    const std::span<const std::uint8_t> payload = segment.payload;
    switch (segment.marker) {
        case 0xE1:
            return ++xmp == 1 && Starts(payload, kXmpHeader) &&
                   metadata_checks::XmpClean(
                       {reinterpret_cast<const char*>(payload.data()) + kXmpHeader.size(),
                        payload.size() - kXmpHeader.size()});
        case 0xED:
            return metadata_checks::IptcClean(payload);
        case 0xFE:
            return !Starts(payload, kMark);  // a mark of ours names its own source only
        default:
            return false;
    }
}

bool Clean(const thumbnailer::KeptMetadata& kept, bool no_location) {
    std::size_t total = 0;
    int exif = 0;
    int xmp = 0;
    for (const MarkerSegment& segment : kept.segments) {
        const std::span<const std::uint8_t> payload = segment.payload;
        total += 4 + payload.size();
        if (payload.size() > 65533) {
            return false;
        }
        if (segment.marker == 0xE1 && Starts(payload, {"Exif\0\0", 6})) {
            if (++exif > 1 || !metadata_checks::ExifClean(payload, no_location)) {
                return false;
            }
        } else if (no_location || !CleanInAll(segment, xmp)) {
            return false;  // no-location keeps no XMP, no IPTC, nothing else
        }
    }
    return total <= thumbnailer::kMaxKeptBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<MarkerSegment> segments = Segments({data, size});
    for (const MetadataMode mode : {MetadataMode::kNoLocation, MetadataMode::kAll}) {
        const auto kept = thumbnailer::KeptSegments(segments, mode, 320, 240);
        if (!Clean(kept, mode == MetadataMode::kNoLocation)) {
            std::abort();
        }
    }
    if (!thumbnailer::KeptSegments(segments, MetadataMode::kProfile, 320, 240).segments.empty()) {
        std::abort();
    }
    return 0;
}
