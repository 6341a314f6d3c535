// Whether a thumbnail already at the output is current: made by the converter from this same
// source, unchanged in size and time since, with the same request. The one test the converter's
// -skip-current, the window's "Only new or changed photos" and the rows' plans all ask.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "contract/converter_request.h"
#include "contract/thumbnail_mark.h"

namespace contract {

// The version of what the converter makes from a request. Raise it whenever the same request
// makes other pixels or bytes (a new filter, other encoder settings), so that every thumbnail
// made before is made again.
inline constexpr int kConverterFormatVersion = 1;

// How many of an output's first bytes the test reads: a thumbnail's mark follows its JFIF
// segment and its colour profile. A thumbnail whose profile pushes its mark further is simply
// never current (it is made again).
inline constexpr std::size_t kUpToDateHeadBytes = 16 * 1024;

// The digest of what in `request` shapes the thumbnail: its size (the sides as the converter
// reads them, and whether they are a box), its quality as the converter clamps it, the metadata
// mode, -keep-date, the output format, -max-kb and kConverterFormatVersion. Names, threads and
// the replacement rules do not shape it.
std::string RequestDigestOf(const Request& request);

// True when `head` (an output's first bytes, kUpToDateHeadBytes or the whole file when it is
// shorter) holds a mark of this version that names source_mark (SourceMark of the canonical
// source path) and records `source` and the digest of `request`. It trusts the rest of the
// file to be as the converter wrote it: only the head is here, so the content digest is not
// checked. A mark of an earlier version is never current.
bool IsUpToDate(std::string_view head, std::string_view source_mark, const SourceState& source,
                const Request& request);

}  // namespace contract
