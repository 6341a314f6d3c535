// WebP encoding of a finished thumbnail: lossy, upright, with its colour profile, the kept EXIF
// and XMP, and our mark in a chunk of its own (contract/thumbnail_mark.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "image_source.h"
#include "jpeg_writer.h"
#include "outcome.h"

namespace thumbnailer {

// A WebP's largest side.
inline constexpr std::uint32_t kMaxWebpSide = 16383;

// Encodes `stored` (width x height pixels of facts.channels bytes, as the source is stored) at
// quality, turned upright by facts.orientation. The file is an extended WebP: VP8X, the ICC
// profile, the mark, the picture, then the EXIF block and the XMP packet of `kept` (its other
// segments, IPTC and comments, have no place in a WebP and are left out).
Outcome EncodeWebp(std::span<const std::uint8_t> stored, std::uint32_t width, std::uint32_t height,
                   int quality, const PictureFacts& facts, std::string_view mark,
                   std::span<const MarkerSegment> kept, EncodedJpeg& result);

}  // namespace thumbnailer
