/*
 * Sorts a photo's marker segments into the ones a thumbnail may carry, by metadata mode and in
 * source order, and caps their total size. EXIF, XMP and IPTC payloads are rebuilt by their own
 * helpers before being kept, while comments are copied unchanged. ExifSegment and XmpSegment wrap
 * PNG and WebP chunks in the same APP1 form, so KeptSegments reads them like JPEG segments.
 * Segments that pass the mode but not the cap are counted, and DroppedNote turns that count into
 * the warning text.
 */
#include "kept_metadata.h"

#include <algorithm>
#include <cstring>

#include "exif_rewrite.h"
#include "iptc_only.h"
#include "source_mark.h"
#include "xmp_upright.h"

namespace thumbnailer {
namespace {

// Compared with MarkerSegment::marker as plain ints, so these are the bare marker codes without
// the 0xFF prefix.
constexpr int kApp1 = 0xE1;
constexpr int kApp13 = 0xED;
constexpr int kComment = 0xFE;
// A segment's payload: 65535 less the two bytes of its length.
constexpr std::size_t kMaxPayload = 65533;
// A segment's marker and length.
constexpr std::size_t kSegmentHeader = 4;
// The length is given so the NUL after the namespace is part of the prefix that is matched and
// copied; built from the literal alone, the view would end at that NUL.
constexpr std::string_view kXmpHeader{"http://ns.adobe.com/xap/1.0/\0", 29};
constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

// The caller has already matched kXmpHeader at the start, so the subtraction cannot wrap. An empty
// result means UprightXmp declined the packet, and the caller then drops it without counting it.
std::vector<std::uint8_t> UprightXmpSegment(const std::vector<std::uint8_t>& payload) {
    const std::string_view packet(reinterpret_cast<const char*>(payload.data()) + kXmpHeader.size(),
                                  payload.size() - kXmpHeader.size());
    const std::optional<std::string> upright = UprightXmp(packet);
    if (!upright) {
        return {};
    }
    std::vector<std::uint8_t> out(kXmpHeader.begin(), kXmpHeader.end());
    out.insert(out.end(), upright->begin(), upright->end());
    return out;
}

}  // namespace

// used counts each kept segment's 4-byte header plus its payload. For example, with used at 250000
// a 20000-byte payload needs 270004, which is over 262144, so it is dropped; the loop still goes
// on, and a later, smaller segment can still fit.
KeptMetadata KeptSegments(std::span<const MarkerSegment> source, MetadataMode mode,
                          std::uint32_t width, std::uint32_t height) {
    KeptMetadata kept;
    if (mode == MetadataMode::kProfile) {
        return kept;
    }
    const bool all = mode == MetadataMode::kAll;
    bool exif_seen = false;
    bool xmp_seen = false;
    std::size_t used = 0;
    for (const MarkerSegment& segment : source) {
        std::vector<std::uint8_t> payload;
        if (segment.marker == kApp1 && StartsWith(segment.payload, kXmpHeader)) {
            // One packet: readers take the first; the rest could say anything.
            if (!all || xmp_seen) {
                continue;
            }
            // Set before the size check, so a first packet that is too long is not replaced by a
            // later one.
            xmp_seen = true;
            // A packet from a PNG or WebP may be too long for one segment.
            if (segment.payload.size() > kMaxPayload) {
                ++kept.dropped;
                kept.dropped_bytes += segment.payload.size();
                continue;
            }
            payload = UprightXmpSegment(segment.payload);
            if (payload.empty()) {
                continue;  // not sure to be upright, or it carries a preview
            }
        } else if (segment.marker == kApp1 && IsExifBlock(segment.payload)) {
            if (exif_seen) {
                continue;  // one EXIF block: readers take the first
            }
            exif_seen = true;
            // EXIF is kept in both modes; only kAll keeps its location.
            payload = RewriteExif(segment.payload, all ? ExifKeep::kAll : ExifKeep::kNoLocation,
                                  width, height);
            if (payload.empty()) {
                continue;
            }
        } else if (all && segment.marker == kApp13) {
            payload = IptcOnly(segment.payload);
            if (payload.empty()) {
                continue;
            }
        } else if (all && segment.marker == kComment &&
                   !StartsWith(segment.payload, kThumbnailMark)) {
            // A comment that starts with our mark is skipped, so a thumbnail of a thumbnail names
            // only its own source.
            payload = segment.payload;
        } else {
            continue;
        }
        if (used + kSegmentHeader + payload.size() > kMaxKeptBytes) {
            ++kept.dropped;
            kept.dropped_bytes += payload.size();
            continue;
        }
        used += kSegmentHeader + payload.size();
        kept.segments.push_back({segment.marker, std::move(payload)});
    }
    return kept;
}

std::string DroppedNote(const KeptMetadata& kept) {
    // Ties the "256 KB" in the message below to the constant.
    static_assert(kMaxKeptBytes == 256 * 1024, "the note names the cap");
    if (kept.dropped == 0) {
        return {};
    }
    // For example, 2 segments of 70000 bytes give "2 metadata segments (70000 bytes) left out:
    // ...".
    return std::to_string(kept.dropped) + " metadata segment" + (kept.dropped == 1 ? "" : "s") +
           " (" + std::to_string(kept.dropped_bytes) +
           " bytes) left out: a thumbnail keeps at most 256 KB of metadata, 64 KB a segment";
}

MarkerSegment ExifSegment(std::span<const std::uint8_t> exif) {
    MarkerSegment segment{kApp1, {}};
    // The header is added only when the block lacks it, so a chunk with or without "Exif\0\0" ends
    // up with exactly one.
    if (!IsExifBlock(exif)) {
        segment.payload.assign(std::begin(kExifHeader), std::end(kExifHeader));
    }
    segment.payload.insert(segment.payload.end(), exif.begin(), exif.end());
    return segment;
}

MarkerSegment XmpSegment(std::span<const std::uint8_t> packet) {
    MarkerSegment segment{kApp1, std::vector<std::uint8_t>(kXmpHeader.size() + packet.size())};
    std::copy(kXmpHeader.begin(), kXmpHeader.end(), segment.payload.begin());
    std::copy(packet.begin(), packet.end(),
              segment.payload.begin() + static_cast<std::ptrdiff_t>(kXmpHeader.size()));
    return segment;
}

}  // namespace thumbnailer
