// The mark every thumbnail carries in a JPEG comment segment: who made it, from which source
// (named by a digest, so that the mark tells nothing about the user's folders), and a digest of
// the thumbnail's own bytes, so that a file changed after we wrote it no longer counts as ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace thumbnailer {

// The mark's fixed start. A file whose comment is exactly this, or this, a space and 64 hex
// digits (the marks of earlier versions), is ours but vouches for no content: never replaced.
inline constexpr std::string_view kThumbnailMark = "Marrowlake Imaging thumbnail";

// Each digest in the mark: the first 128 bits of a SHA-256 in base64url without padding. Short,
// because the mark's bytes count against the thumbnail's size.
inline constexpr std::size_t kDigestChars = 22;

// The absolute form of a path: an absolute path as it is, a relative one joined to the current
// folder; nothing resolved.
std::string AbsoluteSourcePath(std::string_view path);

// The path the mark names: the canonical path (every link and "..", "." resolved: realpath), so
// a source reached by another spelling or through a linked folder is the same source; the
// absolute path as given when it cannot be resolved. The program resolves it the same way.
std::string CanonicalSourcePath(std::string_view path);

// The part of the mark that names the source: kThumbnailMark, a space and the digest of the
// canonical source path.
std::string SourceMark(std::string_view canonical_source);

// The comment the writer puts in the thumbnail: the source mark, a space, and a placeholder
// where SealMark puts the content digest once the whole file is known.
std::string UnsealedMark(std::string_view source_mark);

// Puts the content digest into the unsealed mark of `jpeg`: the digest of the whole file with
// those kDigestChars characters read as the placeholder, so every byte before and after the
// mark (tables, pixels, profile, anything appended) is vouched for. False when `jpeg` holds no
// unsealed mark of source_mark.
bool SealMark(std::vector<std::uint8_t>& jpeg, std::string_view source_mark);

// True when the JPEG open at fd is a thumbnail we wrote of the source source_mark names and is
// unchanged since: its first mark (before the frame header) is source_mark with a content
// digest that matches its bytes. Reads by offset, so the descriptor's position does not matter;
// a file that cannot be read, or is too large to be a thumbnail of ours, does not carry it.
bool CarriesMark(int fd, std::string_view source_mark);

// The same check over bytes in memory.
bool CarriesMark(const std::vector<std::uint8_t>& jpeg, std::string_view source_mark);

}  // namespace thumbnailer
