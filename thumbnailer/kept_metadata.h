// Which of a photo's metadata segments a thumbnail carries (-metadata).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

// The segments to write after the colour profile and our mark, in the source's order: the
// EXIF block rewritten (RewriteExif) for a thumbnail of width x height as shown; with kAll
// also the other APP1 blocks (XMP, its orientation set upright), APP13 (IPTC) and the
// comments, except a mark of ours (a thumbnail of a thumbnail names only its own source).
std::vector<MarkerSegment> KeptSegments(std::span<const MarkerSegment> source, MetadataMode mode,
                                        std::uint32_t width, std::uint32_t height);

}  // namespace thumbnailer
