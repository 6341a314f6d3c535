// WebP decoding through libwebp's simple API: RGB rows, transparency flattened onto white.
#pragma once

#include <memory>

#include "image_source.h"
#include "input_stream.h"

namespace thumbnailer {

std::unique_ptr<ImageSource> OpenWebp(InputStream& stream, Outcome& outcome);

}  // namespace thumbnailer
