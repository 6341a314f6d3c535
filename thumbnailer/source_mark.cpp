#include "source_mark.h"

#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "sha256.h"

namespace thumbnailer {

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

std::string SourceMark(std::string_view absolute_source) {
    return std::string(kThumbnailMark) + ' ' + Sha256Hex(absolute_source);
}

bool CarriesMark(int fd, std::string_view mark) {
    // Reads exactly n bytes at offset into `into`; false at the end or on an error.
    const auto read_at = [fd](off_t offset, std::uint8_t* into, std::size_t n) {
        std::size_t got = 0;
        while (got < n) {
            const ssize_t read = ::pread(fd, into + got, n - got, offset + static_cast<off_t>(got));
            if (read < 0 && errno == EINTR) {
                continue;
            }
            if (read <= 0) {
                return false;
            }
            got += static_cast<std::size_t>(read);
        }
        return true;
    };
    std::array<std::uint8_t, 4> head{};
    if (!read_at(0, head.data(), 2) || head[0] != 0xFF || head[1] != 0xD8) {
        return false;
    }
    off_t offset = 2;
    // A thumbnail of ours has a handful of segments before its mark; a bound keeps a hostile
    // file from costing more than a few reads.
    constexpr int kMaxSegments = 64;
    for (int segment = 0; segment < kMaxSegments; ++segment) {
        if (!read_at(offset, head.data(), 4) || head[0] != 0xFF) {
            return false;
        }
        const std::uint8_t marker = head[1];
        const std::size_t length = std::size_t{head[2]} << 8 | head[3];
        // A scan, the end, or a frame header: the mark would have come before them.
        if (marker == 0xDA || marker == 0xD9 ||
            (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
             marker != 0xCC) ||
            length < 2) {
            return false;
        }
        if (marker == 0xFE && length - 2 == mark.size()) {
            std::vector<std::uint8_t> comment(mark.size());
            if (read_at(offset + 4, comment.data(), comment.size()) &&
                std::equal(
                    comment.begin(), comment.end(), mark.begin(), mark.end(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); })) {
                return true;
            }
        }
        offset += static_cast<off_t>(2 + length);
    }
    return false;
}

}  // namespace thumbnailer
