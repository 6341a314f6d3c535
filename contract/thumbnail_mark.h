// The mark the converter writes into every thumbnail (a JPEG comment): it tells our thumbnails
// from the user's files, names by a digest the source each was made from (so that the mark
// tells nothing about the user's folders), and vouches by a digest of the thumbnail's own bytes
// that the file is as the converter wrote it. Both sides read files their own way and hand the
// bytes here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace contract {

// The mark's fixed start. A comment of exactly this, or this, a space and 64 lowercase hex
// digits, is the mark of an earlier version: ours, but it vouches for no content.
// (A character array, so that both sides' byte types are made from it directly.)
inline constexpr char kThumbnailMark[] = "Marrowlake Imaging thumbnail";
inline constexpr std::string_view kThumbnailMarkText = kThumbnailMark;

// Each digest in the mark: the first 128 bits of a SHA-256 in base64url without padding. Short,
// because the mark's bytes count against the thumbnail's size.
inline constexpr std::size_t kDigestChars = 22;

// This version's mark: kThumbnailMark, a space, the source digest, a space, the content digest.
inline constexpr std::size_t kMarkSize = kThumbnailMarkText.size() + 2 * (1 + kDigestChars);

// The longest mark of any version (the 64-digit one); a longer comment is never a mark.
inline constexpr std::size_t kLongestMark = kThumbnailMarkText.size() + 1 + 64;

// A file larger than this is no thumbnail of ours (nor worth reading whole to find out).
inline constexpr std::uint64_t kLargestThumbnail = std::uint64_t{256} << 20;

// In a WebP the mark is the whole payload of a chunk of this type, after the VP8X chunk (and
// the colour profile) and before the image data: a chunk no reader interprets, which the
// container's rules make every reader skip.
inline constexpr char kWebpMarkChunk[] = "MLIT";

// True for a comment that has the shape of our mark, of this version or an earlier one.
bool IsThumbnailMark(std::string_view comment);

// True for a comment that has the shape of this version's mark.
bool IsSealedMark(std::string_view comment);

// The part of the mark that names the source: kThumbnailMark, a space and the digest of the
// canonical source path's bytes (every link, "." and ".." resolved; the absolute path when it
// cannot be resolved).
std::string SourceMark(std::string_view canonical_source);

// The comment the writer puts in the thumbnail: the source mark, a space, and a placeholder
// where SealMark puts the content digest once the whole file is known.
std::string UnsealedMark(std::string_view source_mark);

// Puts the content digest into the unsealed mark of `jpeg`: the digest of the whole file with
// those kDigestChars characters read as the placeholder, so every byte before and after the
// mark (tables, pixels, profile, anything appended) is vouched for. False when `jpeg` holds no
// unsealed mark of source_mark.
bool SealMark(std::vector<std::uint8_t>& jpeg, std::string_view source_mark);

// `jpeg` with a sealed mark of source_mark in a comment right after its start of image, as the
// converter writes it; for making such files without the converter.
std::string WithSealedMark(std::string_view jpeg, std::string_view source_mark);

// The first mark of this version in `jpeg` (before the frame header; in a WebP, in its chunk
// before the image data) when its content digest matches the file's bytes; nothing otherwise.
// SealMark and CarriesMark take a WebP the same way.
std::optional<std::string_view> VerifiedMark(std::string_view jpeg);

// True when `jpeg` is a thumbnail the converter wrote of the source source_mark names and is
// unchanged since.
bool CarriesMark(std::string_view jpeg, std::string_view source_mark);

}  // namespace contract
