// The mark every thumbnail carries in a JPEG comment segment: who made it, and from which
// source, named by a digest so that the mark tells nothing about the user's folders.
#pragma once

#include <string>
#include <string_view>

namespace thumbnailer {

// The mark's fixed start. A file whose comment is exactly this (an older thumbnail) is ours
// but names no source, so the program never replaces it.
inline constexpr std::string_view kThumbnailMark = "Marrowlake Imaging thumbnail";

// The absolute form of a path as the mark names it: an absolute path as it is, a relative one
// joined to the current folder; nothing is resolved, so the program, which gives absolute
// paths, computes the same text.
std::string AbsoluteSourcePath(std::string_view path);

// kThumbnailMark, a space and the SHA-256 of the absolute source path in lowercase hex.
std::string SourceMark(std::string_view absolute_source);

// True when the JPEG open at fd carries a comment segment that is exactly `mark`, before its
// first frame header (where the converter writes it). Reads by offset, so the descriptor's
// position does not matter; a file that cannot be read does not carry it.
bool CarriesMark(int fd, std::string_view mark);

}  // namespace thumbnailer
