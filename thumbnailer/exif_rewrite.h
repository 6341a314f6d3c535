// The EXIF block of a thumbnail made from a photo's EXIF block: a bounded reader and writer of
// the TIFF structure inside an APP1 segment, keeping what the user chose to keep.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace thumbnailer {

enum class ExifKeep {
    kNoLocation,  // IFD0's and the EXIF IFD's listed tags, less the maker notes; no GPS IFD
    kAll,         // also the GPS IFD and the maker notes (unless they hold a picture)
};

// Rebuilds an APP1 payload that readers take for EXIF ("Exif\0\0" and a TIFF block, or a lax
// writer's variant: "Exif\0\xff", stray bytes around the name) as "Exif\0\0" and a new block
// with what `keep` allows, by allow-list: in IFD0 its descriptive tags (make, model, date,
// resolution, artist, copyright, ...); in the EXIF IFD the exposure, date, lens and camera
// tags; in the interoperability IFD its own four; in the GPS IFD its tags 0 to 31. Everything
// else goes: XMP and IPTC kept as EXIF tags, image-data offsets, unknown sub-IFDs, the preview
// (IFD1), and any pointer other than IFD0's own that aims at the GPS IFD. The orientation
// becomes 1 (the pixels are turned already) and the pixel dimensions the thumbnail's (width x
// height as shown). The maker notes, when kept, stay at their offset in the block where the
// new layout leaves room, since most of them point into the block by absolute offsets. Any
// input is safe: every offset and count is checked, every IFD is read once; a part that is
// malformed is dropped, and when IFD0 itself is, the result is empty (no EXIF at all). Never
// longer than one APP1 segment.
std::vector<std::uint8_t> RewriteExif(std::span<const std::uint8_t> app1, ExifKeep keep,
                                      std::uint32_t width, std::uint32_t height);

// True when readers take an APP1 payload for an EXIF block ("Exif" in any case near its
// start), whether or not RewriteExif finds a sound block in it.
bool IsExifBlock(std::span<const std::uint8_t> app1);

}  // namespace thumbnailer
