#include "base/picture_header.h"

#include <array>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "base/thumbnail_mark.h"
#include "contract/limits.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marrowlake {

namespace {

PictureHeader Failed(const QString& error) {
    PictureHeader header;
    header.error = error;
    return header;
}

const char* const kFileNotFound = QT_TRANSLATE_NOOP("PictureHeader", "File not found");
const char* const kNotRegularFile = QT_TRANSLATE_NOOP("PictureHeader", "Not a regular file");
const char* const kPermissionDenied = QT_TRANSLATE_NOOP("PictureHeader", "Permission denied");
const char* const kUnsupported =
    QT_TRANSLATE_NOOP("PictureHeader", "Invalid picture: Unsupported image format");
const char* const kDamaged = QT_TRANSLATE_NOOP("PictureHeader", "Invalid picture: damaged header");

// One of the reasons above in the user's language; headers are read off the window thread too,
// where translate() is safe.
PictureHeader Failed(const char* reason) {
    return Failed(QCoreApplication::translate("PictureHeader", reason));
}

// Bytes of a file by offset, read a window at a time, so a walk over segments costs one read
// for a small header and one more for each large segment skipped. Reads through the
// descriptor itself where there is one: the folder scan reads thousands of headers.
class HeaderBytes {
  public:
#ifdef Q_OS_UNIX
    explicit HeaderBytes(int fd) : fd_(fd) {}
    ~HeaderBytes() {
        ::close(fd_);
    }
#else
    explicit HeaderBytes(QFile& file) : file_(file) {}
#endif
    HeaderBytes(const HeaderBytes&) = delete;
    HeaderBytes& operator=(const HeaderBytes&) = delete;

    // The n bytes at offset; empty when the file ends first or they lie beyond the budget.
    QByteArray At(qint64 offset, qint64 n) {
        if (offset < 0 || n < 0 || offset + n > kBudget) {
            return {};
        }
        if (offset < window_start_ || offset + n > window_start_ + window_.size()) {
            if (!Fill(offset, std::max(n, kWindow))) {
                return {};
            }
        }
        const qint64 from = offset - window_start_;
        return from + n <= window_.size() ? window_.mid(from, n) : QByteArray();
    }

    // The byte at offset (0..255); -1 when the file or the budget ends first.
    int ByteAt(qint64 offset) {
        const bool in_window = offset >= window_start_ && offset < window_start_ + window_.size();
        if (offset >= kBudget || (!in_window && At(offset, 1).isEmpty())) {
            return -1;
        }
        return static_cast<unsigned char>(window_[offset - window_start_]);
    }

  private:
    bool Fill(qint64 offset, qint64 size) {
        window_start_ = offset;
#ifdef Q_OS_UNIX
        window_.resize(size);
        qint64 got = 0;
        while (got < size) {
            const qint64 wanted = size - got;
            const ssize_t read =
                ::pread(fd_, window_.data() + got, static_cast<size_t>(wanted), offset + got);
            if (read < 0 && errno == EINTR) {
                continue;
            }
            if (read <= 0) {
                break;
            }
            got += read;
            if (read < wanted) {
                break;  // a short read of a regular file is its end: no second call to learn it
            }
        }
        window_.resize(got);
        return true;
#else
        if (!file_.seek(offset)) {
            return false;
        }
        window_ = file_.read(size);
        return true;
#endif
    }

    static constexpr qint64 kWindow = 4096;
    // No byte past this is read: the converter refuses a JPEG with more before its first scan
    // (contract::kMaxHeaderBytes), so every header it accepts is read whole. A walk costs at
    // most one read per window of it and one per segment skipped.
    static constexpr qint64 kBudget = qint64(contract::kMaxHeaderBytes);

#ifdef Q_OS_UNIX
    int fd_;
#else
    QFile& file_;
#endif
    QByteArray window_;
    qint64 window_start_ = 0;
};

quint32 Big16(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

// The orientation tag of IFD0 in an APP1 payload starting "Exif\0\0"; 0 when it has none or
// the block is malformed (a bad block is ignored, as the converter ignores it).
int ExifOrientation(const QByteArray& app1) {
    static const QByteArray kExif("Exif\0\0", 6);
    if (!app1.startsWith(kExif)) {
        return 0;
    }
    const QByteArray tiff = app1.mid(kExif.size());
    if (tiff.size() < 8 || (!tiff.startsWith("II") && !tiff.startsWith("MM"))) {
        return 0;
    }
    const bool little = tiff.startsWith("II");
    const auto get = [&](qint64 at, int bytes) -> qint64 {
        if (at < 0 || at + bytes > tiff.size()) {
            return -1;
        }
        const char* data = tiff.constData() + at;
        if (bytes == 2) {
            return little ? qFromLittleEndian<quint16>(data) : qFromBigEndian<quint16>(data);
        }
        return little ? qFromLittleEndian<quint32>(data) : qFromBigEndian<quint32>(data);
    };
    constexpr qint64 kOrientationTag = 0x0112;
    constexpr qint64 kShortType = 3;
    const qint64 ifd = get(4, 4);
    const qint64 entries = get(ifd, 2);
    for (qint64 i = 0; i < entries; ++i) {
        const qint64 entry = ifd + 2 + 12 * i;
        if (get(entry, 2) < 0 || entry + 12 > tiff.size()) {
            return 0;
        }
        if (get(entry, 2) == kOrientationTag && get(entry + 2, 2) == kShortType) {
            const qint64 value = get(entry + 8, 2);
            return value >= 1 && value <= 8 ? static_cast<int>(value) : 0;
        }
    }
    return 0;
}

bool IsFrameHeader(unsigned char marker) {
    // SOF0..SOF15 less DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// How far a walk goes: the whole header, or only as far as a thumbnail of ours can carry its
// mark (the folder scan reads thousands of files for it).
enum class Reach { kHeader, kMark };

// True for a segment our converter may write before its mark: JFIF, an ICC profile, the
// orientation block of older thumbnails. Anything else (a camera's EXIF, the tables) means the
// file is not ours, so the walk for the mark stops there without reading further.
bool MayPrecedeMark(unsigned char marker, qint64 payload) {
    constexpr qint64 kOldOrientationBlock = 64;
    return marker == 0xE0 || marker == 0xE2 || marker == 0xFE ||
           (marker == 0xE1 && payload <= kOldOrientationBlock);
}

// The offset of the next marker's code (the byte after its 0xFF) at or after offset, skipping
// what the decoder skips: stray bytes between segments, fill bytes and stuffed zeros (FF 00);
// -1 when the file or the budget ends first.
qint64 NextMarker(HeaderBytes& bytes, qint64 offset) {
    for (;;) {
        int byte = bytes.ByteAt(offset);
        while (byte >= 0 && byte != 0xFF) {
            byte = bytes.ByteAt(++offset);
        }
        while (byte == 0xFF) {
            byte = bytes.ByteAt(++offset);
        }
        if (byte < 0) {
            return -1;
        }
        if (byte != 0) {
            return offset;
        }
        ++offset;
    }
}

PictureHeader ReadJpeg(HeaderBytes& bytes, Reach reach) {
    PictureHeader header;
    // Past the frame header only an orientation block is still looked for: the converter reads
    // every segment up to the first scan.
    bool framed = false;
    const auto ended = [&] { return framed ? header : Failed(kDamaged); };
    qint64 offset = 2;
    for (;;) {
        const qint64 code = NextMarker(bytes, offset);
        if (code < 0) {
            return ended();
        }
        const auto marker = static_cast<unsigned char>(bytes.ByteAt(code));
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            offset = code + 1;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) {
            return ended();  // a scan or the end: before a frame header, no picture
        }
        const QByteArray length_bytes = bytes.At(code + 1, 2);
        if (length_bytes.size() != 2) {
            return ended();
        }
        // A length below 2 skips nothing: the decoder looks for the next marker after it.
        const qint64 payload = std::max<qint64>(qint64{Big16(length_bytes, 0)} - 2, 0);
        const qint64 start = code + 3;
        if (reach == Reach::kMark && (!header.mark.isEmpty() || !MayPrecedeMark(marker, payload))) {
            return header;
        }
        if (!framed && IsFrameHeader(marker)) {
            const QByteArray frame = bytes.At(start, 5);
            if (frame.size() != 5 || Big16(frame, 1) == 0 || Big16(frame, 3) == 0) {
                return Failed(kDamaged);
            }
            header.size =
                QSize(static_cast<int>(Big16(frame, 3)), static_cast<int>(Big16(frame, 1)));
            framed = true;
        } else if (marker == 0xE1 && header.orientation == 0 &&
                   bytes.At(start, 4) == QByteArrayLiteral("Exif")) {
            header.orientation = ExifOrientation(bytes.At(start, payload));
        } else if (marker == 0xFE && !framed && header.mark.isEmpty() && payload <= kLongestMark) {
            const QByteArray comment = bytes.At(start, payload);
            if (IsThumbnailMark(comment)) {
                header.mark = comment;
            }
        }
        if (framed && header.orientation != 0) {
            return header;
        }
        offset = start + payload;
    }
}

PictureHeader ReadPng(HeaderBytes& bytes) {
    // The first chunk is IHDR: length, type, then width and height as 32-bit big-endian.
    const QByteArray chunk = bytes.At(8, 16);
    if (chunk.size() != 16 || chunk.mid(4, 4) != "IHDR") {
        return Failed(kDamaged);
    }
    const auto width = qFromBigEndian<quint32>(chunk.constData() + 8);
    const auto height = qFromBigEndian<quint32>(chunk.constData() + 12);
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return Failed(kDamaged);
    }
    PictureHeader header;
    header.size = QSize(static_cast<int>(width), static_cast<int>(height));
    return header;
}

// The mark of an extended WebP: the payload of its mark chunk, which the converter writes
// before the image data; the walk stops at the image data, skipping chunks by their length.
QByteArray WebpMark(HeaderBytes& bytes) {
    qint64 offset = 12;
    for (int chunk = 0; chunk < 64; ++chunk) {
        const QByteArray head = bytes.At(offset, 8);
        if (head.size() != 8) {
            return {};
        }
        const QByteArray type = head.left(4);
        const auto length = qint64{qFromLittleEndian<quint32>(head.constData() + 4)};
        if (type == "VP8 " || type == "VP8L" || type == "ALPH" || type == "ANMF") {
            return {};
        }
        if (type == contract::kWebpMarkChunk && length <= kLongestMark) {
            const QByteArray payload = bytes.At(offset + 8, length);
            return IsThumbnailMark(payload) ? payload : QByteArray();
        }
        offset += 8 + length + (length & 1);
    }
    return {};
}

PictureHeader ReadWebp(HeaderBytes& bytes) {
    // The first chunk after "RIFF" size "WEBP" says which kind of WebP this is.
    const QByteArray chunk = bytes.At(12, 20);
    if (chunk.size() != 20) {
        return Failed(kDamaged);
    }
    const QByteArray kind = chunk.left(4);
    const char* payload = chunk.constData() + 8;
    QByteArray mark;
    quint32 width = 0;
    quint32 height = 0;
    if (kind == "VP8 ") {
        // A key frame: 3-byte frame tag, start code 9D 01 2A, then 14-bit sides.
        if ((payload[0] & 1) != 0 || std::memcmp(payload + 3, "\x9D\x01\x2A", 3) != 0) {
            return Failed(kDamaged);
        }
        width = qFromLittleEndian<quint16>(payload + 6) & 0x3FFFU;
        height = qFromLittleEndian<quint16>(payload + 8) & 0x3FFFU;
    } else if (kind == "VP8L") {
        // Signature 0x2F, then width - 1 and height - 1 in 14 bits each.
        if (static_cast<unsigned char>(payload[0]) != 0x2F) {
            return Failed(kDamaged);
        }
        const auto bits = qFromLittleEndian<quint32>(payload + 1);
        width = (bits & 0x3FFFU) + 1;
        height = ((bits >> 14) & 0x3FFFU) + 1;
    } else if (kind == "VP8X") {
        // Flags and reserved bytes, then the canvas's width - 1 and height - 1 in 24 bits each.
        const auto side = [&](int at) {
            return (static_cast<quint32>(static_cast<unsigned char>(payload[at])) |
                    static_cast<quint32>(static_cast<unsigned char>(payload[at + 1])) << 8 |
                    static_cast<quint32>(static_cast<unsigned char>(payload[at + 2])) << 16) +
                   1;
        };
        width = side(4);
        height = side(7);
        mark = WebpMark(bytes);
    } else {
        return Failed(kUnsupported);
    }
    if (width == 0 || height == 0) {
        return Failed(kDamaged);
    }
    PictureHeader header;
    header.size = QSize(static_cast<int>(width), static_cast<int>(height));
    header.mark = mark;
    return header;
}

PictureHeader WithFormat(PictureHeader header, PictureFormat format) {
    header.format = format;
    return header;
}

PictureHeader ReadOpenFile(HeaderBytes& bytes, Reach reach) {
    const QByteArray start = bytes.At(0, 12);
    if (start.startsWith("\xFF\xD8\xFF")) {
        return WithFormat(ReadJpeg(bytes, reach), PictureFormat::kJpeg);
    }
    // Our JPEGs and WebPs carry the mark, no PNG.
    if (start.size() == 12 && start.startsWith("RIFF") && start.mid(8) == "WEBP") {
        return WithFormat(ReadWebp(bytes), PictureFormat::kWebp);
    }
    if (reach == Reach::kMark) {
        return {};
    }
    if (start.startsWith("\x89PNG\r\n\x1A\n")) {
        return WithFormat(ReadPng(bytes), PictureFormat::kPng);
    }
    return Failed(kUnsupported);
}

PictureHeader ReadFile(const QString& path, FollowLinks follow, Reach reach) {
    if (path.isEmpty()) {
        return Failed(kFileNotFound);
    }
#ifdef Q_OS_UNIX
    // Opened non-blocking and checked on the open descriptor, so a FIFO swapped in after a name
    // check still cannot block us.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow == FollowLinks::kNo ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return Failed(kFileNotFound);
        }
        if (error == ELOOP && follow == FollowLinks::kNo) {
            return Failed(kNotRegularFile);
        }
        if (error == EACCES || error == EPERM) {
            return Failed(kPermissionDenied);
        }
        return Failed(QString::fromLocal8Bit(std::strerror(error)));
    }
    HeaderBytes bytes(fd);  // closes it
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        return Failed(kNotRegularFile);
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return Failed(kFileNotFound);
    }
    if (!info.isFile() || (follow == FollowLinks::kNo && info.isSymLink())) {
        return Failed(kNotRegularFile);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return Failed(file.errorString());
    }
    HeaderBytes bytes(file);
#endif
    return ReadOpenFile(bytes, reach);
}

}  // namespace

PictureHeader ReadPictureHeader(const QString& path, FollowLinks follow) {
    return ReadFile(path, follow, Reach::kHeader);
}

QByteArray ReadThumbnailMark(const QString& path, FollowLinks follow) {
    return ReadFile(path, follow, Reach::kMark).mark;
}

QSize UprightSize(QSize stored, int orientation) {
    return orientation >= 5 && orientation <= 8 ? stored.transposed() : stored;
}

}  // namespace marrowlake
