// The EXIF block of a thumbnail made from a photo's EXIF block: a bounded reader and writer of
// the TIFF structure inside an APP1 segment, keeping what the user chose to keep.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace thumbnailer {

enum class ExifKeep {
    kNoLocation,  // everything but the GPS data and the maker notes
    kAll,         // everything
};

// Rebuilds the APP1 payload `app1` ("Exif\0\0" and a TIFF block) with what `keep` keeps, never
// the embedded preview (IFD1), an orientation of 1 (the pixels are turned already), and the
// pixel dimensions of the thumbnail (width x height as shown). Entries whose place in the
// block cannot be moved safely (strip and tile offsets, unknown sub-IFDs) are dropped. The
// maker notes, when kept, stay at their offset in the block where the new layout leaves room,
// since most of them point into the block by absolute offsets. Any input is safe: every offset
// and count is checked, every IFD is read once; a part that is malformed is dropped, and when
// IFD0 itself is, the result is empty (no EXIF at all). Never longer than one APP1 segment.
std::vector<std::uint8_t> RewriteExif(std::span<const std::uint8_t> app1, ExifKeep keep,
                                      std::uint32_t width, std::uint32_t height);

// True when an APP1 payload is an EXIF block.
bool IsExifBlock(std::span<const std::uint8_t> app1);

}  // namespace thumbnailer
