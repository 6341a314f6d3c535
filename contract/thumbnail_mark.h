// The mark the converter writes into every thumbnail (a JPEG comment): it tells our thumbnails
// from the user's files, names by a digest the source each was made from (so that the mark
// tells nothing about the user's folders), and vouches by a digest of the thumbnail's own bytes
// that the file is as the converter wrote it. It also records what the thumbnail was made from:
// the source's size and modification time and a digest of the request, so that a re-run can
// tell a thumbnail that is still current (contract/up_to_date.h). Both sides read files their
// own way and hand the bytes here.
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

// The source's size and time in the mark: 16 bytes in base64url without padding.
inline constexpr std::size_t kSourceStateChars = 22;

// The request digest in the mark: 48 bits of a SHA-256 in base64url. It only has to tell one
// request from another for the same source, never to resist a forger.
inline constexpr std::size_t kRequestDigestChars = 8;

// The sealed mark of the previous version: kThumbnailMark, a space, the source digest, a space,
// the content digest. Still ours and replaceable, but it records nothing to be current by.
inline constexpr std::size_t kRecordlessMarkSize =
    kThumbnailMarkText.size() + 2 * (1 + kDigestChars);

// This version's mark: kThumbnailMark, then each after a space: the source digest, the source's
// state, the request digest, the content digest.
inline constexpr std::size_t kMarkSize =
    kRecordlessMarkSize + 1 + kSourceStateChars + 1 + kRequestDigestChars;

// The longest mark of any version (this one; the oldest with 64 hex digits is shorter); a
// longer comment is never a mark.
inline constexpr std::size_t kLongestMark = kMarkSize;
static_assert(kMarkSize >= kThumbnailMarkText.size() + 1 + 64);

// A file larger than this is no thumbnail of ours (nor worth reading whole to find out).
inline constexpr std::uint64_t kLargestThumbnail = std::uint64_t{256} << 20;

// In a WebP the mark is the whole payload of a chunk of this type, after the VP8X chunk (and
// the colour profile) and before the image data: a chunk no reader interprets, which the
// container's rules make every reader skip.
inline constexpr char kWebpMarkChunk[] = "MLIT";

// True for a comment that has the shape of our mark, of this version or an earlier one.
bool IsThumbnailMark(std::string_view comment);

// True for a comment that has the shape of a mark with a content digest: this version's or the
// previous one's.
bool IsSealedMark(std::string_view comment);

// The source as the converter found it when it opened it (following links): what a thumbnail
// goes out of date by.
struct SourceState {
    std::uint64_t size = 0;     // bytes
    std::int64_t mtime_ns = 0;  // modification time in nanoseconds since 1970 (before: negative)

    friend bool operator==(const SourceState&, const SourceState&) = default;
};

// The request digest of a request's canonical text (contract/up_to_date.h makes the text).
std::string RequestDigest(std::string_view request_text);

// What a mark of this version records. The views point into the bytes it was read from.
struct MarkRecord {
    std::string_view source_mark;  // as SourceMark gives it
    SourceState source;
    std::string_view request_digest;
};

// The record of the first mark of this version in `head`: a file's first bytes, as far as its
// mark at least. Nothing when there is none (no mark, an earlier version's, or a placeholder where
// the content digest belongs). The content digest is not checked: the rest of the file is not here.
std::optional<MarkRecord> ReadMarkRecord(std::string_view head);

// The part of the mark that names the source: kThumbnailMark, a space and the digest of the
// canonical source path's bytes (every link, "." and ".." resolved; the absolute path when it
// cannot be resolved).
std::string SourceMark(std::string_view canonical_source);

// The comment the writer puts in the thumbnail: the source mark, the source's state and the
// request digest, each after a space, and a placeholder where SealMark puts the content digest
// once the whole file is known. A request digest of the wrong size is stored as zeros.
std::string UnsealedMark(std::string_view source_mark, const SourceState& source = {},
                         std::string_view request_digest = {});

// Puts the content digest into the unsealed mark of `jpeg`: the digest of the whole file with
// those kDigestChars characters read as the placeholder, so every byte before and after the
// mark (tables, pixels, profile, anything appended) is vouched for. False when `jpeg` holds no
// unsealed mark of source_mark.
bool SealMark(std::vector<std::uint8_t>& jpeg, std::string_view source_mark);

// `jpeg` with a sealed mark of source_mark in a comment right after its start of image, as the
// converter writes it; for making such files without the converter.
std::string WithSealedMark(std::string_view jpeg, std::string_view source_mark,
                           const SourceState& source = {}, std::string_view request_digest = {});

// The first sealed mark (IsSealedMark) in `jpeg` (before the frame header; in a WebP, in its
// chunk before the image data) when its content digest matches the file's bytes; nothing
// otherwise. SealMark and CarriesMark take a WebP the same way.
std::optional<std::string_view> VerifiedMark(std::string_view jpeg);

// True when `jpeg` is a thumbnail the converter wrote of the source source_mark names and is
// unchanged since.
bool CarriesMark(std::string_view jpeg, std::string_view source_mark);

}  // namespace contract
