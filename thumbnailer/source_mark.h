// The converter's side of the thumbnail mark (contract/thumbnail_mark.h): the path a mark names,
// and reading a file that may carry one.
#pragma once

#include <string>
#include <string_view>

#include "contract/thumbnail_mark.h"
#include "contract/up_to_date.h"

namespace thumbnailer {

using contract::CarriesMark;
using contract::kThumbnailMark;
using contract::SealMark;
using contract::SourceMark;
using contract::SourceState;
using contract::UnsealedMark;

// The absolute form of a path: an absolute path as it is, a relative one joined to the current
// folder; nothing resolved.
std::string AbsoluteSourcePath(std::string_view path);

// The path the mark names: the canonical path (every link and "..", "." resolved: realpath), so
// a source reached by another spelling or through a linked folder is the same source; the
// absolute path as given when it cannot be resolved. The program resolves it the same way.
std::string CanonicalSourcePath(std::string_view path);

// The size and modification time of the open file; zeros when they cannot be read.
SourceState StateOf(int fd);

// The first `bytes` bytes of the regular file at path (never through a symbolic link, never a
// FIFO or device); empty when there is none or it cannot be read.
std::string ReadHead(const std::string& path, std::size_t bytes);

// True when the JPEG open at fd is a thumbnail we wrote of the source source_mark names and is
// unchanged since. Reads by offset, so the descriptor's position does not matter; a file that
// cannot be read, or is too large to be a thumbnail of ours, does not carry it.
bool CarriesMark(int fd, std::string_view source_mark);

}  // namespace thumbnailer
