// PNG decoding through libpng: 8-bit gray or RGB rows, transparency flattened onto white.
#pragma once

#include <memory>

#include "image_source.h"
#include "input_stream.h"

namespace thumbnailer {

// With keep_segments, its facts also hold its EXIF and XMP as the JPEG segments they would be
// (ExifSegment, XmpSegment).
std::unique_ptr<ImageSource> OpenPng(InputStream& stream, Outcome& outcome,
                                     bool keep_segments = false);

}  // namespace thumbnailer
