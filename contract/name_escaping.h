// How the converter prints a name on standard error, and how the window reads it back.
#pragma once

#include <string>
#include <string_view>

namespace contract {

// A name printed on one line whatever it holds: backslash, line break, tab and the other ASCII
// control characters escaped (\\, \n, \t, \xNN). Nothing else is escaped, so escaping a name
// gives what the converter prints for it.
std::string Escaped(std::string_view text);

// The name an escaped text stands for.
std::string Unescaped(std::string_view text);

}  // namespace contract
