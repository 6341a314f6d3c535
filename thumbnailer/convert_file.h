// One conversion from a file to a file, as the command line asks for it.
#pragma once

#include "contract/converter_request.h"
#include "outcome.h"

namespace thumbnailer {

using contract::Request;

// Opens and checks the input, refuses an unusable output before any pixel work, makes the
// thumbnail in memory and writes it atomically.
Outcome ConvertFile(const Request& request);

}  // namespace thumbnailer
