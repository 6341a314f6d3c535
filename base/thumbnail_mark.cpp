/*
 * Links Qt paths and files to the contract's byte-level mark functions: it converts between
 * QByteArray or QString and string_view, resolves the source path a mark names, and reads possible
 * thumbnails without opening anything but regular files. Each check has two stages. A short read
 * of the mark or file head settles most files cheaply, and only a sealed mark leads to reading the
 * whole file, capped at contract::kLargestThumbnail, for its digest. On Unix the file is opened
 * first and then checked with fstat on that descriptor; elsewhere QFileInfo checks the path before
 * it is opened.
 */
#include "base/thumbnail_mark.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "base/picture_header.h"
#include "contract/up_to_date.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marrowlake {

namespace {

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray Bytes(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// A file larger than this is no thumbnail of ours (nor worth reading whole to find out).
constexpr qint64 kLargestThumbnail = qint64(contract::kLargestThumbnail);

// The whole file at path, when it is a regular file of a thumbnail's size. Opens nothing else
// (a FIFO or device is refused without being read); with FollowLinks::kNo not a link either.
std::optional<QByteArray> ReadWhole(const QString& path, FollowLinks follow) {
#ifdef Q_OS_UNIX
    // O_NONBLOCK makes open return at once for a FIFO with no writer, so the S_ISREG test below
    // can refuse it; O_NOFOLLOW makes open fail when the path's last part is a symbolic link.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow == FollowLinks::kNo ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    struct stat info {};
    // fstat checks the descriptor already open, so the file tested is the file read. Each failure
    // here closes the descriptor by hand; once QFile::open succeeds, AutoCloseHandle makes the
    // QFile close it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestThumbnail ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    const QFileInfo info(path);
    if (!info.isFile() || (follow == FollowLinks::kNo && info.isSymLink()) ||
        info.size() > kLargestThumbnail) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
#endif
    QByteArray bytes = file.readAll();
    // The size is checked again after the read because the file can grow between the size check
    // and readAll.
    if (bytes.size() > kLargestThumbnail || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

// The first bytes of the regular file at path, never through a link; empty when it is none.
QByteArray ReadHead(const QString& path, qint64 bytes) {
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return {};
    }
    QFile file;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
#else
    if (!QFileInfo(path).isFile() || QFileInfo(path).isSymLink()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
#endif
    // Gives at most `bytes` bytes, and fewer when the file is shorter.
    return file.read(bytes);
}

}  // namespace

bool IsThumbnailMark(const QByteArray& comment) {
    return contract::IsThumbnailMark(View(comment));
}

QString MarkedSourcePath(const QString& source) {
    const QFileInfo info(source);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a source is named by its
    // absolute path instead.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QByteArray SourceMark(const QString& source) {
    return Bytes(contract::SourceMark(View(QFile::encodeName(MarkedSourcePath(source)))));
}

QByteArray WithSealedMark(const QByteArray& jpeg, const QString& source,
                          const contract::SourceState& state, const QByteArray& request_digest) {
    return Bytes(contract::WithSealedMark(View(jpeg), View(SourceMark(source)), state,
                                          View(request_digest)));
}

std::optional<contract::SourceState> SourceStateOf(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    // For example, tv_sec 2 and tv_nsec 5 give mtime_ns 2'000'000'005.
    return contract::SourceState{
        .size = static_cast<std::uint64_t>(info.st_size),
        .mtime_ns =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return std::nullopt;
    }
    // QFileInfo only gives milliseconds, so on this branch the last six digits of mtime_ns are
    // always zero.
    return contract::SourceState{.size = static_cast<std::uint64_t>(info.size()),
                                 .mtime_ns = info.lastModified().toMSecsSinceEpoch() * 1'000'000};
#endif
}

bool IsUpToDateThumbnail(const QString& output, const QString& source,
                         const contract::Request& request) {
    const std::optional<contract::SourceState> state = SourceStateOf(source);
    // A source that cannot be stat'ed never counts as up to date, so its thumbnail is made again.
    if (!state) {
        return false;
    }
    const QByteArray head = ReadHead(output, qint64(contract::kUpToDateHeadBytes));
    return contract::IsUpToDate(View(head), View(SourceMark(source)), *state, request);
}

bool IsOurThumbnail(const QString& path, FollowLinks follow) {
    // The short read first: most files are no thumbnail, and it stops early for them.
    const QByteArray mark = ReadThumbnailMark(path, follow);
    if (mark.isEmpty()) {
        return false;
    }
    if (!contract::IsSealedMark(View(mark))) {
        return true;  // an earlier version's mark: left out of scans, never replaced
    }
    const std::optional<QByteArray> bytes = ReadWhole(path, follow);
    return bytes && contract::VerifiedMark(View(*bytes)).has_value();
}

bool IsThumbnailOf(const QString& path, const QString& source) {
    const QByteArray expected = SourceMark(source);
    // The space after the expected source part stops a mark for a longer path with the same
    // leading bytes from matching. Only after this cheap test is the whole file read to check its
    // digest.
    if (!ReadThumbnailMark(path, FollowLinks::kNo).startsWith(expected + ' ')) {
        return false;
    }
    const std::optional<QByteArray> bytes = ReadWhole(path, FollowLinks::kNo);
    return bytes && contract::CarriesMark(View(*bytes), View(expected));
}

}  // namespace marrowlake
