// One conversion from a file to a file, as the command line asks for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/converter_request.h"
#include "outcome.h"

namespace thumbnailer {

using contract::Request;

// Opens and checks the input, refuses an unusable output before any pixel work, makes the
// thumbnail in memory and writes it atomically.
Outcome ConvertFile(const Request& request);

// How one output of a call with several went.
struct OutputOutcome {
    std::string output;
    Outcome outcome;
    std::uint32_t max_kb = 0;
    int quality = 0;        // the quality it was written at, once written
    bool over_cap = false;  // written at quality 1, still over max_kb
    std::uint64_t bytes = 0;
};

struct CallOutcome {
    // The input's own outcome (unreadable, not a picture, over a limit): when it failed, no
    // output was written; its warning is what every output left out.
    Outcome input;
    std::vector<OutputOutcome> outputs;  // one per output group, in order
};

// Every output group of the request from one read of the input; each output is checked,
// written and marked as ConvertFile does it for one, and fails on its own.
CallOutcome ConvertFileToAll(const Request& request);

}  // namespace thumbnailer
