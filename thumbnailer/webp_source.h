// WebP decoding through libwebp's simple API: RGB rows, transparency flattened onto white.
#pragma once

#include <memory>

#include "image_source.h"
#include "input_stream.h"

namespace thumbnailer {

// With keep_segments, its facts also hold its EXIF and XMP as the JPEG segments they would be
// (ExifSegment, XmpSegment).
std::unique_ptr<ImageSource> OpenWebp(InputStream& stream, Outcome& outcome,
                                      bool keep_segments = false);

}  // namespace thumbnailer
