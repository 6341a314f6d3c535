// The names tried after a taken one: "<stem> (n)<ext>", used by the window for its thumbnails and
// by the converter for a file it keeps aside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace contract {

// The longest name in bytes that the file systems of this platform take.
inline constexpr std::size_t kMaxNameBytes = 255;

// The last number tried: a bound on the work for a folder where every name is taken, far beyond
// any real number of same-named files.
inline constexpr int kLastNumber = 10000;

// The name (UTF-8, no folder) of the given number: 1 is the name itself, 2 and up are
// "<stem> (n)<ext>", the extension being the part from the last dot (none when the only dot
// leads the name). A name longer than kMaxNameBytes is shortened at the end of its stem, at a
// whole character, so that the number and the extension fit; a stem ending in kept_suffix
// (and longer than it) keeps the suffix too, as part of what the name says.
std::string NumberedName(std::string_view name, int number, std::string_view kept_suffix = {});

}  // namespace contract
