#include "base/thumbnail_mark.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "base/picture_header.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marrowlake {

namespace {

constexpr qsizetype kOldDigestDigits = 64;
// Each digest of this version's mark: 128 bits in base64url, without padding.
constexpr qsizetype kDigestChars = 22;
constexpr qsizetype kMarkSize = qsizetype(sizeof kThumbnailMark) - 1 + 2 * (1 + kDigestChars);
// Where the content digest stands while it is taken (not a base64url character).
constexpr char kPlaceholder = '.';
// A file larger than this is no thumbnail of ours (nor worth reading whole to find out).
constexpr qint64 kLargestThumbnail = qint64{256} << 20;
// Segments walked before the mark at most; ours has a handful.
constexpr int kMaxSegments = 64;

QByteArray ShortDigest(const QByteArray& data) {
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256)
        .left(16)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool IsBase64Url(const QByteArray& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// A mark of this version: kThumbnailMark, a space, the source digest, a space, the content
// digest.
bool IsSealedMark(const QByteArray& comment) {
    const qsizetype fixed = qsizetype(sizeof kThumbnailMark) - 1;
    return comment.size() == kMarkSize && comment.startsWith(kThumbnailMark) &&
           comment[fixed] == ' ' && comment[fixed + 1 + kDigestChars] == ' ' &&
           IsBase64Url(comment.mid(fixed + 1, kDigestChars)) &&
           IsBase64Url(comment.right(kDigestChars));
}

// The offset of the payload of the first comment shaped like this version's mark, before the
// frame header; nothing when there is none.
std::optional<qsizetype> FindMark(const QByteArray& jpeg) {
    const auto byte = [&jpeg](qsizetype at) { return static_cast<unsigned char>(jpeg[at]); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) {
        return std::nullopt;
    }
    qsizetype offset = 2;
    for (int segment = 0; segment < kMaxSegments && offset + 4 <= jpeg.size(); ++segment) {
        const unsigned char marker = byte(offset + 1);
        const qsizetype length = qsizetype{byte(offset + 2)} << 8 | byte(offset + 3);
        if (byte(offset) != 0xFF || marker == 0xDA || marker == 0xD9 ||
            (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
             marker != 0xCC) ||
            length < 2 || offset + 2 + length > jpeg.size()) {
            return std::nullopt;
        }
        if (marker == 0xFE && length - 2 == kMarkSize &&
            jpeg.mid(offset + 4, qsizetype(sizeof kThumbnailMark)) ==
                QByteArray(kThumbnailMark) + ' ') {
            return offset + 4;
        }
        offset += 2 + length;
    }
    return std::nullopt;
}

// The digest of the whole file with the content digest read as placeholders.
QByteArray ContentDigest(QByteArray jpeg, qsizetype mark) {
    const qsizetype digest_at = mark + kMarkSize - kDigestChars;
    jpeg.replace(digest_at, kDigestChars, QByteArray(kDigestChars, kPlaceholder));
    return ShortDigest(jpeg);
}

// The mark of this version in `jpeg` when its content digest matches; empty otherwise.
QByteArray VerifiedMark(const QByteArray& jpeg) {
    const std::optional<qsizetype> mark = FindMark(jpeg);
    if (!mark) {
        return {};
    }
    const QByteArray comment = jpeg.mid(*mark, kMarkSize);
    return IsSealedMark(comment) && ContentDigest(jpeg, *mark) == comment.right(kDigestChars)
               ? comment
               : QByteArray();
}

// The whole file at path, when it is a regular file of a thumbnail's size. Opens nothing else
// (a FIFO or device is refused without being read); with FollowLinks::kNo not a link either.
std::optional<QByteArray> ReadWhole(const QString& path, FollowLinks follow) {
#ifdef Q_OS_UNIX
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow == FollowLinks::kNo ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    struct stat info {};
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
    if (bytes.size() > kLargestThumbnail || file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool IsThumbnailMark(const QByteArray& comment) {
    const QByteArray fixed(kThumbnailMark);
    if (comment == fixed || IsSealedMark(comment)) {
        return true;
    }
    if (comment.size() != fixed.size() + 1 + kOldDigestDigits || !comment.startsWith(fixed) ||
        comment[fixed.size()] != ' ') {
        return false;
    }
    const QByteArray digest = comment.mid(fixed.size() + 1);
    return std::all_of(digest.begin(), digest.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QString MarkedSourcePath(const QString& source) {
    const QFileInfo info(source);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QByteArray SourceMark(const QString& source) {
    return QByteArray(kThumbnailMark) + ' ' +
           ShortDigest(QFile::encodeName(MarkedSourcePath(source)));
}

QByteArray WithSealedMark(const QByteArray& jpeg, const QString& source) {
    const QByteArray unsealed = SourceMark(source) + ' ' + QByteArray(kDigestChars, kPlaceholder);
    QByteArray segment("\xFF\xFE", 2);
    segment.append(static_cast<char>((unsealed.size() + 2) >> 8))
        .append(static_cast<char>((unsealed.size() + 2) & 0xFF))
        .append(unsealed);
    QByteArray marked = jpeg.left(2) + segment + jpeg.mid(2);
    const qsizetype mark = 2 + 4;
    marked.replace(mark + kMarkSize - kDigestChars, kDigestChars, ContentDigest(marked, mark));
    return marked;
}

bool IsOurThumbnail(const QString& path, FollowLinks follow) {
    // The short read first: most files are no thumbnail, and it stops early for them.
    const QByteArray mark = ReadThumbnailMark(path, follow);
    if (mark.isEmpty()) {
        return false;
    }
    if (!IsSealedMark(mark)) {
        return true;  // an earlier version's mark: left out of scans, never replaced
    }
    const std::optional<QByteArray> bytes = ReadWhole(path, follow);
    return bytes && !VerifiedMark(*bytes).isEmpty();
}

bool IsThumbnailOf(const QString& path, const QString& source) {
    const QByteArray expected = SourceMark(source) + ' ';
    if (!ReadThumbnailMark(path, FollowLinks::kNo).startsWith(expected)) {
        return false;
    }
    const std::optional<QByteArray> bytes = ReadWhole(path, FollowLinks::kNo);
    return bytes && VerifiedMark(*bytes).startsWith(expected);
}

}  // namespace marrowlake
