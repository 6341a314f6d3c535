// The EXIF orientation tag of a source's APP1 block, by which the thumbnail is turned upright.
#pragma once

#include <cstdint>
#include <span>

namespace thumbnailer {

// The orientation (1..8) in an APP1 payload starting "Exif\0\0", or 0 when it has none or the
// block is malformed (a bad block is dropped, never a failure).
int ReadExifOrientation(std::span<const std::uint8_t> app1);

}  // namespace thumbnailer
