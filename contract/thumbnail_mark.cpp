/*
 * Writes, finds and checks the comment that marks a thumbnail. UnsealedMark builds the mark with a
 * placeholder where the content digest belongs. SealMark finds that mark in the finished file and
 * overwrites the placeholder with a digest of the whole file, taken with those bytes read as
 * placeholders, so VerifiedMark can recompute the same digest from a sealed file. FindMark walks
 * JPEG segments or WebP chunks, at most kMaxSegments of them, to the first comment of a sealed
 * mark's size before the image data. ReadMarkRecord decodes the state and request fields without
 * checking the content digest.
 */
#include "contract/thumbnail_mark.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "contract/sha256.h"

namespace contract {
namespace {

// The hex digits of the oldest mark's full SHA-256. Such a mark is still recognised, but it
// vouches for nothing.
constexpr std::size_t kOldDigestDigits = 64;

// Where the content digest stands until it is known. Not a base64url character, so no sealed
// mark ever looks unsealed.
constexpr char kPlaceholder = '.';

// A thumbnail of ours has a handful of segments before its mark; a bound keeps a hostile file
// from costing more than a few steps.
constexpr int kMaxSegments = 64;

// The base64url alphabet; an index from 0 to 63 picks one character.
constexpr std::string_view kBase64Url =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Shifts bytes into a bit buffer and emits 6 bits at a time, padding the last partial group with
// zero bits and adding no '=' padding. Example: 16 bytes are 128 bits, which make 21 full groups
// with 2 bits left over, so 22 characters. The shifts discard high bits, but only the low bits
// still held are ever read.
std::string Base64Url(const std::uint8_t* bytes, std::size_t n) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < n; ++i) {
        bits = bits << 8 | bytes[i];
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kBase64Url[(bits >> held) & 63];
        }
    }
    if (held > 0) {
        text += kBase64Url[(bits << (6 - held)) & 63];
    }
    return text;
}

// Finish ends sha's use, and only the first 16 of the digest's 32 bytes are kept.
std::string ShortDigest(Sha256& sha) {
    const auto digest = sha.Finish();
    return Base64Url(digest.data(), 16);  // 128 bits: 22 characters
}

// Empty text counts as base64url.
bool IsBase64Url(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return kBase64Url.find(c) != std::string_view::npos; });
}

// Reads the vector's bytes as characters without copying them; the view is only as good as the
// vector's current buffer.
std::string_view View(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Where a sealed mark's payload is, and how long it is.
struct FoundMark {
    std::size_t offset = 0;
    std::size_t size = 0;
};

// True for `size` bytes at `at` that have a sealed mark's size (this version's or the previous
// one's) and start with kThumbnailMark and a space.
bool IsMarkAt(std::string_view file, std::size_t at, std::size_t size) {
    // The caller has already checked that `size` bytes at `at` lie inside the file. Since either
    // accepted size exceeds the fixed text, the space read stays in range.
    return (size == kMarkSize || size == kRecordlessMarkSize) &&
           file.substr(at, kThumbnailMarkText.size()) == kThumbnailMarkText &&
           file[at + kThumbnailMarkText.size()] == ' ';
}

// The payload of a WebP's mark chunk, walking its chunks up to the image data; nothing when
// there is none.
std::optional<FoundMark> FindWebpMark(std::string_view webp) {
    const auto byte = [webp](std::size_t at) { return static_cast<unsigned char>(webp[at]); };
    // Skips the 12-byte RIFF header (RIFF, the size, WEBP) to reach the first chunk.
    std::size_t offset = 12;
    for (int chunk = 0; chunk < kMaxSegments && offset + 8 <= webp.size(); ++chunk) {
        const std::string_view type = webp.substr(offset, 4);
        // Chunk lengths are little-endian; for example, bytes 0A 00 00 00 give 10.
        const std::size_t length =
            std::size_t{byte(offset + 4)} | std::size_t{byte(offset + 5)} << 8 |
            std::size_t{byte(offset + 6)} << 16 | std::size_t{byte(offset + 7)} << 24;
        // Image data, alpha or an animation frame ends the search, as does a length past the end
        // of the bytes. The subtraction cannot wrap, because the loop requires offset + 8 <= size.
        if (type == "VP8 " || type == "VP8L" || type == "ALPH" || type == "ANMF" ||
            length > webp.size() - offset - 8) {
            return std::nullopt;
        }
        if (type == kWebpMarkChunk && IsMarkAt(webp, offset + 8, length)) {
            return FoundMark{offset + 8, length};
        }
        // An odd-sized payload is followed by one pad byte, so a 7-byte payload moves the offset
        // on by 16.
        offset += 8 + length + (length & 1);
    }
    return std::nullopt;
}

// The first comment that is a sealed mark by IsMarkAt, before the frame header (in a WebP,
// FindWebpMark's); nothing when there is none. Only the segments up to it need be in `jpeg`.
std::optional<FoundMark> FindMark(std::string_view jpeg) {
    // A RIFF/WEBP header sends the bytes to the chunk walker; anything else must start with the
    // JPEG start-of-image bytes FF D8.
    if (jpeg.size() >= 12 && jpeg.starts_with("RIFF") && jpeg.substr(8, 4) == "WEBP") {
        return FindWebpMark(jpeg);
    }
    const auto byte = [jpeg](std::size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) {
        return std::nullopt;
    }
    std::size_t offset = 2;
    for (int segment = 0; segment < kMaxSegments && offset + 4 <= jpeg.size(); ++segment) {
        const unsigned char marker = byte(offset + 1);
        // The segment length is big-endian and counts its own two bytes but not the marker; for
        // example, 00 10 means 14 payload bytes.
        const std::size_t length = std::size_t{byte(offset + 2)} << 8 | byte(offset + 3);
        // A scan, the end, or a frame header: the mark would have come before them.
        if (byte(offset) != 0xFF || marker == 0xDA || marker == 0xD9 ||
            (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
             marker != 0xCC) ||
            length < 2 || offset + 2 + length > jpeg.size()) {
            // The search also stops at a byte that is not FF, where no marker starts, or at a
            // length that runs past the bytes given.
            return std::nullopt;
        }
        // Only a comment segment (FE) can hold the mark; its payload begins after the marker and
        // the two length bytes.
        if (marker == 0xFE && IsMarkAt(jpeg, offset + 4, length - 2)) {
            return FoundMark{offset + 4, length - 2};
        }
        offset += 2 + length;
    }
    return std::nullopt;
}

// Where each field of this version's mark begins.
constexpr std::size_t kSourceDigestAt = kThumbnailMarkText.size() + 1;
// Each field starts one byte past the previous field's end, after its space. With a fixed text of
// L bytes, the state starts at L+24, the request at L+47 and the content digest at L+56, for L+78
// characters in all.
constexpr std::size_t kStateAt = kSourceDigestAt + kDigestChars + 1;
constexpr std::size_t kRequestAt = kStateAt + kSourceStateChars + 1;
constexpr std::size_t kContentAt = kRequestAt + kRequestDigestChars + 1;
// Keeps these offsets in step with kMarkSize, so the layout and the size cannot drift apart.
static_assert(kContentAt + kDigestChars == kMarkSize);

// Eight big-endian bytes of size, then eight of time; 16 bytes encode to 22 characters, which is
// kSourceStateChars.
constexpr std::size_t kStateBytes = 16;

std::string StateText(const SourceState& source) {
    std::array<std::uint8_t, kStateBytes> bytes{};
    // A negative time is stored as its two's-complement bits and comes back through the matching
    // cast in ParseState.
    const auto mtime = static_cast<std::uint64_t>(source.mtime_ns);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(source.size >> (56 - 8 * i));
        bytes[8 + i] = static_cast<std::uint8_t>(mtime >> (56 - 8 * i));
    }
    return Base64Url(bytes.data(), bytes.size());
}

// Reverses StateText. 22 characters give 132 bits; the first 128 fill the 16 bytes and the 4 pad
// bits are left over. Characters that are missing leave their bytes zero.
SourceState ParseState(std::string_view text) {
    std::array<std::uint8_t, kStateBytes> bytes{};
    std::uint32_t bits = 0;
    int held = 0;
    std::size_t filled = 0;
    for (const char c : text) {
        bits = bits << 6 | static_cast<std::uint32_t>(kBase64Url.find(c));
        held += 6;
        if (held >= 8 && filled < bytes.size()) {
            held -= 8;
            bytes[filled++] = static_cast<std::uint8_t>(bits >> held);
        }
    }
    SourceState source;
    std::uint64_t mtime = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        source.size = source.size << 8 | bytes[i];
        mtime = mtime << 8 | bytes[8 + i];
    }
    source.mtime_ns = static_cast<std::int64_t>(mtime);
    return source;
}

// The digest of the whole file with the kDigestChars bytes at digest_at read as placeholders.
std::string ContentDigest(std::string_view jpeg, std::size_t digest_at) {
    // Hashes the file in three pieces so that it is not copied. The middle piece stands in for the
    // digest field whatever it holds, so sealing and verifying give the same digest.
    Sha256 sha;
    sha.Add(jpeg.substr(0, digest_at))
        .Add(std::string(kDigestChars, kPlaceholder))
        .Add(jpeg.substr(digest_at + kDigestChars));
    return ShortDigest(sha);
}

}  // namespace

// The comment's size alone picks the layout to check: the previous version's two digests, or this
// version's four fields.
bool IsSealedMark(std::string_view comment) {
    const std::size_t fixed = kThumbnailMarkText.size();
    if ((comment.size() != kRecordlessMarkSize && comment.size() != kMarkSize) ||
        !comment.starts_with(kThumbnailMarkText)) {
        return false;
    }
    // The fields after the fixed start, each after a space.
    const auto fields_are = [comment, fixed](std::initializer_list<std::size_t> sizes) {
        // Each field must follow a space and be all base64url, and the fields must end exactly at
        // the comment's end.
        std::size_t at = fixed;
        for (const std::size_t size : sizes) {
            if (at >= comment.size() || comment[at] != ' ' ||
                !IsBase64Url(comment.substr(at + 1, size))) {
                return false;
            }
            at += 1 + size;
        }
        return at == comment.size();
    };
    return comment.size() == kRecordlessMarkSize
               ? fields_are({kDigestChars, kDigestChars})
               : fields_are({kDigestChars, kSourceStateChars, kRequestDigestChars, kDigestChars});
}

// Accepts three forms: the bare fixed text, any sealed mark, and the oldest form of the fixed
// text, a space and 64 lowercase hex digits.
bool IsThumbnailMark(std::string_view comment) {
    if (comment == kThumbnailMarkText || IsSealedMark(comment)) {
        return true;
    }
    const std::size_t fixed = kThumbnailMarkText.size();
    if (comment.size() != fixed + 1 + kOldDigestDigits ||
        !comment.starts_with(kThumbnailMarkText) || comment[fixed] != ' ') {
        return false;
    }
    const std::string_view digest = comment.substr(fixed + 1);
    // Uppercase hex digits do not count.
    return std::all_of(digest.begin(), digest.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Hashes the canonical path so that the mark carries a digest rather than the path: the fixed
// text, a space and 22 characters.
std::string SourceMark(std::string_view canonical_source) {
    Sha256 sha;
    sha.Add(canonical_source);
    return std::string(kThumbnailMarkText) + ' ' + ShortDigest(sha);
}

std::string RequestDigest(std::string_view request_text) {
    Sha256 sha;
    sha.Add(request_text);
    const auto digest = sha.Finish();
    // kRequestDigestChars * 6 / 8 is 6 bytes, or 48 bits, which encode to exactly 8 characters.
    return Base64Url(digest.data(), kRequestDigestChars * 6 / 8);
}

std::optional<MarkRecord> ReadMarkRecord(std::string_view head) {
    const std::optional<FoundMark> found = FindMark(head);
    // Only a full-size mark has a record; the previous version's shorter mark gives nothing.
    if (!found || found->size != kMarkSize) {
        return std::nullopt;
    }
    const std::string_view comment = head.substr(found->offset, kMarkSize);
    // IsSealedMark also rejects the '.' placeholder, so an unsealed mark gives no record.
    if (!IsSealedMark(comment)) {
        return std::nullopt;
    }
    // source_mark runs through the source digest and excludes the space before the state.
    return MarkRecord{.source_mark = comment.substr(0, kStateAt - 1),
                      .source = ParseState(comment.substr(kStateAt, kSourceStateChars)),
                      .request_digest = comment.substr(kRequestAt, kRequestDigestChars)};
}

std::string UnsealedMark(std::string_view source_mark, const SourceState& source,
                         std::string_view request_digest) {
    // A digest of the wrong size or alphabet is replaced by eight 'A' characters, the encoding of
    // all-zero bits, so the field keeps its width of kRequestDigestChars.
    const bool digest_fits =
        request_digest.size() == kRequestDigestChars && IsBase64Url(request_digest);
    return std::string(source_mark) + ' ' + StateText(source) + ' ' +
           (digest_fits ? std::string(request_digest) : std::string(kRequestDigestChars, 'A')) +
           ' ' + std::string(kDigestChars, kPlaceholder);
}

bool SealMark(std::vector<std::uint8_t>& jpeg, std::string_view source_mark) {
    const std::optional<FoundMark> found = FindMark(View(jpeg));
    if (!found || found->size != kMarkSize) {
        return false;
    }
    const std::string_view comment = View(jpeg).substr(found->offset, kMarkSize);
    const std::size_t digest_at = found->offset + kContentAt;
    // The mark must begin with source_mark, which must be exactly the part before the state, and
    // must still hold placeholders, so a sealed mark is never sealed again.
    if (!comment.starts_with(source_mark) || source_mark.size() + 1 != kStateAt ||
        comment.substr(kContentAt) != std::string(kDigestChars, kPlaceholder)) {
        return false;
    }
    const std::string digest = ContentDigest(View(jpeg), digest_at);
    // The digest is written in place: neither the file's size nor the mark's offset changes.
    std::copy(digest.begin(), digest.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(digest_at));
    return true;
}

std::string WithSealedMark(std::string_view jpeg, std::string_view source_mark,
                           const SourceState& source, std::string_view request_digest) {
    const std::string unsealed = UnsealedMark(source_mark, source, request_digest);
    // Keeps the first two bytes, the start of image, and puts an FF FE comment segment straight
    // after them.
    std::vector<std::uint8_t> marked(jpeg.begin(),
                                     jpeg.begin() + std::min<std::size_t>(2, jpeg.size()));
    // The segment length counts its own two bytes, so a mark of kMarkSize characters gives
    // kMarkSize + 2.
    const std::size_t length = unsealed.size() + 2;
    marked.insert(marked.end(), {0xFF, 0xFE, static_cast<std::uint8_t>(length >> 8),
                                 static_cast<std::uint8_t>(length & 0xFF)});
    marked.insert(marked.end(), unsealed.begin(), unsealed.end());
    if (jpeg.size() > 2) {
        marked.insert(marked.end(), jpeg.begin() + 2, jpeg.end());
    }
    // Sealing comes after the rest of the file is appended, so the digest covers the whole result.
    SealMark(marked, source_mark);
    return std::string(View(marked));
}

std::optional<std::string_view> VerifiedMark(std::string_view jpeg) {
    const std::optional<FoundMark> found = FindMark(jpeg);
    if (!found) {
        return std::nullopt;
    }
    const std::string_view comment = jpeg.substr(found->offset, found->size);
    // Both sealed sizes end with the content digest, so its last kDigestChars characters are read
    // as placeholders for the recomputed digest and compared with what they hold.
    if (!IsSealedMark(comment) || ContentDigest(jpeg, found->offset + found->size - kDigestChars) !=
                                      comment.substr(found->size - kDigestChars)) {
        return std::nullopt;
    }
    return comment;
}

bool CarriesMark(std::string_view jpeg, std::string_view source_mark) {
    const std::optional<std::string_view> mark = VerifiedMark(jpeg);
    // Checking the size first keeps the index in range, and the space stops a source_mark that is
    // only a prefix of a longer mark's start from matching.
    return mark && mark->size() > source_mark.size() && mark->starts_with(source_mark) &&
           (*mark)[source_mark.size()] == ' ';
}

}  // namespace contract
