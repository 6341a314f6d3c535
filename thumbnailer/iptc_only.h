// The IPTC a thumbnail keeps of a Photoshop APP13 segment (-metadata all).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace thumbnailer {

// An APP13 payload ("Photoshop 3.0\0" and image resources) with its IPTC resources (0x0404)
// alone, and those without the IPTC preview (datasets 2:200 to 2:202); every other resource
// goes: the thumbnails (0x0409, 0x040C), EXIF and XMP copies, and whatever else Photoshop
// keeps there. Nothing when no IPTC is left or the payload is not one. A resource or dataset
// that runs past the payload ends the reading; what was read before it stays.
std::vector<std::uint8_t> IptcOnly(std::span<const std::uint8_t> app13);

}  // namespace thumbnailer
