/*
 * Supplies the source path that a thumbnail mark names, the source's size and modification time, a
 * bounded read of a file's start, and a check of whether an open file carries a given mark. The
 * mark check reads the whole file by offset and compares the bytes read with the size fstat
 * reported before it hands them to the contract's check.
 */
#include "source_mark.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "unique_fd.h"

namespace thumbnailer {

std::string AbsoluteSourcePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    std::vector<char> folder(4096);
    // getcwd fails with ERANGE while the buffer is too small, so the buffer doubles (4096, then
    // 8192, and so on) until the folder fits.
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            return std::string(path);  // no current folder to name: the text as given
        }
        folder.resize(folder.size() * 2);
    }
    std::string absolute(folder.data());
    // The root folder already ends in '/', so only other folders get a separator.
    if (absolute.back() != '/') {
        absolute += '/';
    }
    return absolute.append(path);
}

std::string CanonicalSourcePath(std::string_view path) {
    const std::string text(path);
    // realpath with a null buffer returns storage it allocated, which the unique_ptr releases with
    // std::free.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(text.c_str(), nullptr),
                                                               &std::free);
    return resolved ? std::string(resolved.get()) : AbsoluteSourcePath(path);
}

SourceState StateOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return {};
    }
    // The modification time is in nanoseconds: 2 s and 5 ns give 2000000005.
    return {.size = static_cast<std::uint64_t>(info.st_size),
            .mtime_ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                        info.st_mtim.tv_nsec};
}

std::string ReadHead(const std::string& path, std::size_t bytes) {
    // The type is checked on the opened descriptor itself, so the file read is the same one that
    // was judged regular.
    const UniqueFd fd(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    std::string head(bytes, '\0');
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t read =
            ::pread(fd.get(), head.data() + got, head.size() - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        // A read of 0 bytes is the end of the file, and a failure other than EINTR also stops the
        // loop; either way the bytes already read are returned.
        if (read <= 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    head.resize(got);
    return head;
}

bool CarriesMark(int fd, std::string_view source_mark) {
    struct stat info {};
    // Files smaller than 4 bytes, or larger than the largest thumbnail, are rejected without being
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 4 ||
        static_cast<std::uint64_t>(info.st_size) > contract::kLargestThumbnail) {
        return false;
    }
    // Read whole: thumbnails are small, and every byte is vouched for. One byte more than the
    // size asked for, to see a file that grew meanwhile.
    std::vector<std::uint8_t> jpeg(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t got = 0;
    // Asks for one byte more than st_size: a file that grew yields more bytes, and one that shrank
    // yields fewer, and both fail the check below.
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
    // Passes the bytes to the contract's string_view overload.
    return CarriesMark(std::string_view(reinterpret_cast<const char*>(jpeg.data()), got),
                       source_mark);
}

}  // namespace thumbnailer
