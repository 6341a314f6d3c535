// JPEG decoding through libjpeg: header checks, DCT-domain reduction, rows as RGB or gray.
#pragma once

#include <memory>

#include "image_source.h"
#include "input_stream.h"

namespace thumbnailer {

// Reads and checks the header of a JPEG (pixel limit, colour layout). The stream must outlive
// the returned source. On failure, outcome says why and the pointer is null. With
// keep_segments, its facts also hold the APP1, APP13 and comment segments.
std::unique_ptr<ImageSource> OpenJpeg(InputStream& stream, Outcome& outcome,
                                      bool keep_segments = false);

}  // namespace thumbnailer
