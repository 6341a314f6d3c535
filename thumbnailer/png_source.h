// PNG decoding through libpng: 8-bit gray or RGB rows, transparency flattened onto white.
#pragma once

#include <memory>

#include "image_source.h"
#include "input_stream.h"

namespace thumbnailer {

std::unique_ptr<ImageSource> OpenPng(InputStream& stream, Outcome& outcome);

}  // namespace thumbnailer
