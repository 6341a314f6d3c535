#include "convert/output_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/paths.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marrowlake {

namespace {

// JPEG markers the header walk needs.
constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kComment = 0xFE;
constexpr unsigned char kTemporary = 0x01;
constexpr unsigned char kRestartFirst = 0xD0;
constexpr unsigned char kRestartLast = 0xD7;

std::optional<unsigned char> NextByte(QIODevice& device) {
    char byte = 0;
    if (!device.getChar(&byte)) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(byte);
}

// Walks the segments between SOI and SOS; true at a comment segment holding exactly the mark.
// Every segment is skipped by its length without reading it, so a long header costs seeks only.
bool HeaderCarriesMark(QIODevice& device) {
    if (NextByte(device) != kMarkerStart || NextByte(device) != kStartOfImage) {
        return false;
    }
    const auto mark_size = static_cast<qint64>(std::strlen(kThumbnailMark));
    for (;;) {
        if (NextByte(device) != kMarkerStart) {
            return false;  // the header is damaged; a thumbnail of ours never is
        }
        std::optional<unsigned char> marker = NextByte(device);
        while (marker == kMarkerStart) {  // fill bytes
            marker = NextByte(device);
        }
        if (!marker || *marker == kStartOfScan || *marker == kEndOfImage) {
            return false;
        }
        if (*marker == kTemporary || (*marker >= kRestartFirst && *marker <= kRestartLast)) {
            continue;  // markers without a length
        }
        const std::optional<unsigned char> high = NextByte(device);
        const std::optional<unsigned char> low = NextByte(device);
        if (!high || !low) {
            return false;
        }
        const qint64 payload = ((qint64{*high} << 8) | *low) - 2;
        if (payload < 0) {
            return false;
        }
        if (*marker == kComment && payload == mark_size) {
            if (device.read(mark_size) == QByteArray(kThumbnailMark)) {
                return true;
            }
            continue;
        }
        if (device.skip(payload) != payload) {
            return false;
        }
    }
}

QString CleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// What tells two names of one file apart from two files; empty when nothing is there.
QString FileKey(const QString& path, bool follow_links) {
    if (path.isEmpty()) {
        return {};
    }
#ifdef Q_OS_UNIX
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    const int result =
        follow_links ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    if (result != 0) {
        return {};
    }
    return QString::number(static_cast<quint64>(info.st_dev)) + QLatin1Char(':') +
           QString::number(static_cast<quint64>(info.st_ino));
#else
    const QFileInfo info(path);
    if (!follow_links && info.isSymLink()) {
        return QStringLiteral("link:") + info.absoluteFilePath();
    }
    return info.canonicalFilePath();
#endif
}

}  // namespace

NameParts SplitName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0) {
        return {name, {}};
    }
    return {name.left(dot), name.mid(dot)};
}

QString ThumbName(const QString& name) {
    const NameParts parts = SplitName(name);
    return parts.stem + QStringLiteral("_thumb") + parts.extension;
}

QString CandidatePath(const QString& planned, int number) {
    if (number <= 1) {
        return planned;
    }
    const NameParts parts = SplitName(NamePart(planned));
    return FolderPart(planned) + parts.stem + QStringLiteral(" (%1)").arg(number) + parts.extension;
}

bool IsSameFile(const QString& a, const QString& b) {
    const QString key = FileKey(a, true);
    return !key.isEmpty() && key == FileKey(b, true);
}

QString PlannedInChosenFolder(const QString& folder_text, const QString& source_path) {
    const QString name = NamePart(source_path);
    const QString beside = folder_text + SeparatorOf() + name;
    const bool is_source = CollapseSeparators(beside) == CollapseSeparators(source_path) ||
                           IsSameFile(CollapseSeparators(beside), source_path);
    return is_source ? folder_text + SeparatorOf() + ThumbName(name) : beside;
}

QString PlannedBesideSource(const QString& source_path) {
    return FolderPart(source_path) + SeparatorOf() + ThumbName(NamePart(source_path));
}

bool IsAbsent(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
#else
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
#endif
}

bool IsOurThumbnail(const QString& path) {
    QFile file;
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    if (::lstat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode)) {
        return false;
    }
    // A link or FIFO swapped in after the check is refused by the open itself, and the open
    // file must still be the one checked.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
        opened.st_ino != before.st_ino ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
#else
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile()) {
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
#endif
    return HeaderCarriesMark(file);
}

void WrittenFiles::Note(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    paths_.insert(CleanAbsolute(path));
    const QString key = FileKey(path, false);
    if (!key.isEmpty()) {
        identities_.insert(key);
    }
}

bool WrittenFiles::Contains(const QString& path) const {
    if (path.isEmpty()) {
        return false;
    }
    if (paths_.contains(CleanAbsolute(path))) {
        return true;
    }
    const QString key = FileKey(path, false);
    return !key.isEmpty() && identities_.contains(key);
}

std::optional<OutputChoice> ChooseOutput(const QString& planned, const QString& source_path,
                                         const WrittenFiles& written, int first) {
    for (int number = std::max(first, 1); number <= kMaxCandidate; ++number) {
        const QString candidate = CandidatePath(planned, number);
        // A name this run has taken stays taken, even while its converter has not written it yet.
        if (written.Contains(candidate)) {
            continue;
        }
        if (IsAbsent(candidate)) {
            return OutputChoice{candidate, number, true};
        }
        if (IsOurThumbnail(candidate) && !IsSameFile(candidate, source_path)) {
            return OutputChoice{candidate, number, false};
        }
    }
    return std::nullopt;
}

}  // namespace marrowlake
