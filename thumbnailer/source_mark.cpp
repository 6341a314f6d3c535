#include "source_mark.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>

#include "sha256.h"

namespace thumbnailer {
namespace {

// Where the content digest stands until it is known. Not a base64url character, so no sealed
// mark ever looks unsealed.
constexpr char kPlaceholder = '.';

// A file larger than this is no thumbnail of ours (nor worth reading whole to find out).
constexpr off_t kLargestThumbnail = off_t{256} << 20;

// A thumbnail of ours has a handful of segments before its mark; a bound keeps a hostile file
// from costing more than a few steps.
constexpr int kMaxSegments = 64;

std::string Base64Url(const std::uint8_t* bytes, std::size_t n) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < n; ++i) {
        bits = bits << 8 | bytes[i];
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 63];
        }
    }
    if (held > 0) {
        text += kAlphabet[(bits << (6 - held)) & 63];
    }
    return text;
}

std::string ShortDigest(std::string_view data) {
    const auto digest = Sha256(data);
    return Base64Url(digest.data(), 16);  // 128 bits: 22 characters
}

std::string_view View(const std::vector<std::uint8_t>& bytes, std::size_t from = 0,
                      std::size_t n = std::string_view::npos) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return all.substr(from, n);
}

// The offset of the payload of the first comment that has the shape of a sealed or unsealed
// mark (kThumbnailMark, a space, two digests), before the frame header; nothing when there is
// none.
std::optional<std::size_t> FindMark(const std::vector<std::uint8_t>& jpeg) {
    constexpr std::size_t kMarkSize = kThumbnailMark.size() + 2 * (1 + kDigestChars);
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t offset = 2;
    for (int segment = 0; segment < kMaxSegments && offset + 4 <= jpeg.size(); ++segment) {
        const std::uint8_t marker = jpeg[offset + 1];
        const std::size_t length = std::size_t{jpeg[offset + 2]} << 8 | jpeg[offset + 3];
        // A scan, the end, or a frame header: the mark would have come before them.
        if (jpeg[offset] != 0xFF || marker == 0xDA || marker == 0xD9 ||
            (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
             marker != 0xCC) ||
            length < 2 || offset + 2 + length > jpeg.size()) {
            return std::nullopt;
        }
        if (marker == 0xFE && length - 2 == kMarkSize &&
            View(jpeg, offset + 4, kThumbnailMark.size()) == kThumbnailMark &&
            jpeg[offset + 4 + kThumbnailMark.size()] == ' ') {
            return offset + 4;
        }
        offset += 2 + length;
    }
    return std::nullopt;
}

// The content digest of a file whose mark payload starts at `mark`: the digest field read as
// placeholders. `jpeg` is changed while the digest is taken and restored.
std::string ContentDigest(std::vector<std::uint8_t>& jpeg, std::size_t digest_at) {
    std::string kept(View(jpeg, digest_at, kDigestChars));
    std::fill_n(jpeg.begin() + static_cast<std::ptrdiff_t>(digest_at), kDigestChars,
                static_cast<std::uint8_t>(kPlaceholder));
    std::string digest = ShortDigest(View(jpeg));
    std::copy(kept.begin(), kept.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(digest_at));
    return digest;
}

}  // namespace

std::string AbsoluteSourcePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    std::vector<char> folder(4096);
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            return std::string(path);  // no current folder to name: the text as given
        }
        folder.resize(folder.size() * 2);
    }
    std::string absolute(folder.data());
    if (absolute.back() != '/') {
        absolute += '/';
    }
    return absolute.append(path);
}

std::string CanonicalSourcePath(std::string_view path) {
    const std::string text(path);
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(text.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : AbsoluteSourcePath(path);
}

std::string SourceMark(std::string_view canonical_source) {
    return std::string(kThumbnailMark) + ' ' + ShortDigest(canonical_source);
}

std::string UnsealedMark(std::string_view source_mark) {
    return std::string(source_mark) + ' ' + std::string(kDigestChars, kPlaceholder);
}

bool SealMark(std::vector<std::uint8_t>& jpeg, std::string_view source_mark) {
    const std::optional<std::size_t> mark = FindMark(jpeg);
    if (!mark ||
        View(jpeg, *mark, source_mark.size() + 1 + kDigestChars) != UnsealedMark(source_mark)) {
        return false;
    }
    const std::size_t digest_at = *mark + source_mark.size() + 1;
    const std::string digest = ContentDigest(jpeg, digest_at);
    std::copy(digest.begin(), digest.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(digest_at));
    return true;
}

bool CarriesMark(const std::vector<std::uint8_t>& jpeg, std::string_view source_mark) {
    const std::optional<std::size_t> mark = FindMark(jpeg);
    if (!mark || View(jpeg, *mark, source_mark.size() + 1) != std::string(source_mark) + ' ') {
        return false;
    }
    const std::size_t digest_at = *mark + source_mark.size() + 1;
    std::vector<std::uint8_t> copy = jpeg;
    return ContentDigest(copy, digest_at) == View(jpeg, digest_at, kDigestChars);
}

bool CarriesMark(int fd, std::string_view source_mark) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 4 ||
        info.st_size > kLargestThumbnail) {
        return false;
    }
    // Read whole: thumbnails are small, and every byte is vouched for. One byte more than the
    // size asked for, to see a file that grew meanwhile.
    std::vector<std::uint8_t> jpeg(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    while (got < jpeg.size()) {
        const ssize_t read =
            ::pread(fd, jpeg.data() + got, jpeg.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return false;
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    if (got != static_cast<std::size_t>(info.st_size)) {
        return false;  // changed while it was read: not the file that was judged
    }
    jpeg.resize(got);
    return CarriesMark(jpeg, source_mark);
}

}  // namespace thumbnailer
