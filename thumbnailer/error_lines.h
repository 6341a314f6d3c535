// The lines the converter writes to standard error, which the program reads.
#pragma once

#include <string>
#include <string_view>

namespace thumbnailer {

// A name printed on one line whatever it holds: backslash, line break, tab and the other control
// characters escaped (\\, \n, \t, \xNN).
std::string Escaped(std::string_view text);

// "<program>: <input>: a file found at <output> was kept as <kept>" and a line break, names
// escaped: the program reads it to report the kept file, finding the output's text exactly.
std::string KeptLine(std::string_view program, std::string_view input, std::string_view output,
                     std::string_view kept);

}  // namespace thumbnailer
