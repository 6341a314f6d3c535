// Which of a photo's metadata segments a thumbnail carries (-metadata).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contract/metadata_mode.h"
#include "image_source.h"

namespace thumbnailer {

using contract::MetadataMode;

// Whether a decoder must keep the segments KeptSegments looks at (APP1, APP13, comments).
inline bool KeepsSegments(MetadataMode mode) {
    return mode != MetadataMode::kProfile;
}

// The most metadata a thumbnail carries, in payload and segment headers: a thumbnail stays
// small whatever its source holds.
constexpr std::size_t kMaxKeptBytes = 256 * 1024;

struct KeptMetadata {
    std::vector<MarkerSegment> segments;
    // Segments the mode allows that did not fit (kMaxKeptBytes in all, one segment each), and
    // their bytes: said on standard error.
    std::size_t dropped = 0;
    std::uint64_t dropped_bytes = 0;
};

// The segments to write after the colour profile and our mark, in the source's order, by
// allow-list; anything not named here is dropped. kNoLocation: the first EXIF block rewritten
// (RewriteExif, ExifKeep::kNoLocation) for a thumbnail of width x height as shown, and nothing
// else. kAll: that block with ExifKeep::kAll, the first XMP packet said upright (UprightXmp),
// the IPTC of the APP13 segments (IptcOnly), and the comments except a mark of ours (a thumbnail
// of a thumbnail names only its own source); no extended XMP, other APP1 blocks or other
// resources. Every kept segment counts against kMaxKeptBytes.
KeptMetadata KeptSegments(std::span<const MarkerSegment> source, MetadataMode mode,
                          std::uint32_t width, std::uint32_t height);

// The note for standard error when segments were dropped over the cap; empty when none were.
std::string DroppedNote(const KeptMetadata& kept);

// A PNG's eXIf chunk or a WebP's EXIF chunk (a TIFF block, "Exif\0\0" before it or not), and a
// PNG's or WebP's XMP packet, as the JPEG segments KeptSegments reads.
MarkerSegment ExifSegment(std::span<const std::uint8_t> exif);
MarkerSegment XmpSegment(std::span<const std::uint8_t> packet);

}  // namespace thumbnailer
