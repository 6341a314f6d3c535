// The EXIF orientation tag: read from a source's APP1 block, written into a minimal one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace thumbnailer {

// The orientation (1..8) in an APP1 payload starting "Exif\0\0", or 0 when it has none or the
// block is malformed (a bad block is dropped, never a failure).
int ReadExifOrientation(std::span<const std::uint8_t> app1);

// An APP1 payload holding only the orientation tag, so the thumbnail shows upright in viewers
// while every other piece of metadata (GPS, camera, thumbnail) is dropped.
std::vector<std::uint8_t> MakeOrientationExif(int orientation);

}  // namespace thumbnailer
