/*
 * Builds the names a run gives its outputs and picks, among numbered candidates, one that neither
 * this run has taken nor replaces anything but an earlier thumbnail of the same source. SplitName,
 * JpegName, OutputName and OutputThumbName turn a source's file name into the format's name and
 * its "_thumb" form. The Planned functions join that name to a folder, and CandidatePath numbers
 * the planned path. ChooseOutput walks the candidates, skipping names in a WrittenFiles record and
 * accepting an absent path or one MayReplace allows. On Unix a file's identity is its stat device
 * and inode; elsewhere it is the canonical path, or the link's own path.
 */
#include "convert/output_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/paths.h"
#include "base/thumbnail_mark.h"

#ifdef Q_OS_UNIX
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marrowlake {

namespace {

// The cleaned absolute text is WrittenFiles' first key, so "a/./b.jpg" and "a/b.jpg" from the same
// working folder give one entry.
QString CleanAbsolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// What tells two names of one file apart from two files; empty when nothing is there.
QString FileKey(const QString& path, bool follow_links) {
    // An empty key means no identity: IsSameFile then answers false, and Note records no identity.
    if (path.isEmpty()) {
        return {};
    }
#ifdef Q_OS_UNIX
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    // With follow_links, stat keys the link's target (IsSameFile). Without it, lstat keys the link
    // itself (WrittenFiles), so a link and its target stay two entries.
    const int result =
        follow_links ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    if (result != 0) {
        return {};
    }
    // The key reads "device:inode", for example "2049:131072". Two paths match only when both
    // parts agree.
    return QString::number(static_cast<quint64>(info.st_dev)) + QLatin1Char(':') +
           QString::number(static_cast<quint64>(info.st_ino));
#else
    const QFileInfo info(path);
    // A link that is not followed is keyed by its own absolute path, behind a prefix so it never
    // equals a canonical path. canonicalFilePath is empty for a missing file, which gives the
    // empty key.
    if (!follow_links && info.isSymLink()) {
        return QStringLiteral("link:") + info.absoluteFilePath();
    }
    return info.canonicalFilePath();
#endif
}

}  // namespace

NameParts SplitName(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at -1 (none) or 0 (leading) means no extension: ".profile" stays whole, while
    // "a.b.JPG" splits into "a.b" and ".JPG".
    if (dot <= 0) {
        return {name, {}};
    }
    return {name.left(dot), name.mid(dot)};
}

QString JpegName(const QString& name) {
    const NameParts parts = SplitName(name);
    static const QStringList kJpegExtensions = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                                QStringLiteral(".jpe"), QStringLiteral(".jfif")};
    // "x.JPEG" is returned unchanged, "x.png" becomes "x.jpg" and "x" becomes "x.jpg".
    if (kJpegExtensions.contains(parts.extension, Qt::CaseInsensitive)) {
        return name;
    }
    return parts.stem + QStringLiteral(".jpg");
}

QString ThumbName(const QString& name) {
    return OutputThumbName(name, OutputFormat::kJpeg);
}

QString OutputName(const QString& name, OutputFormat format) {
    if (format == OutputFormat::kJpeg) {
        return JpegName(name);
    }
    const NameParts parts = SplitName(name);
    if (parts.extension.compare(QLatin1String(".webp"), Qt::CaseInsensitive) == 0) {
        return name;
    }
    return parts.stem + QStringLiteral(".webp");
}

QString OutputThumbName(const QString& name, OutputFormat format) {
    // OutputThumbName("x.png", kWebp) first gives "x.webp", then "x_thumb.webp".
    const NameParts parts = SplitName(OutputName(name, format));
    return parts.stem + QStringLiteral("_thumb") + parts.extension;
}

QString CandidatePath(const QString& planned, int number) {
    const QString name = NamePart(planned);
    // Candidate 1 is the planned path untouched only while its name fits kMaxNameBytes in encoded
    // bytes. Otherwise, even for number 1, NumberedName builds the name from the encoded bytes,
    // and the result is decoded and rejoined with the folder.
    if (number <= 1 && QFile::encodeName(name).size() <= qsizetype(contract::kMaxNameBytes)) {
        return planned;
    }
    // "_thumb" is part of what the name says, like the number: the source's stem gives way.
    return FolderPart(planned) + QFile::decodeName(QByteArray::fromStdString(contract::NumberedName(
                                     QFile::encodeName(name).toStdString(), number, "_thumb")));
}

bool IsSameFile(const QString& a, const QString& b) {
    const QString key = FileKey(a, true);
    // A missing file has an empty key, so two paths where nothing exists are never the same file.
    return !key.isEmpty() && key == FileKey(b, true);
}

QString PlannedInChosenFolder(const QString& folder_text, const QString& source_path) {
    return PlannedInFolder(folder_text, source_path, OutputFormat::kJpeg);
}

QString PlannedInFolder(const QString& folder_text, const QString& source_path,
                        OutputFormat format) {
    const QString name = NamePart(source_path);
    const QString beside = folder_text + SeparatorOf() + OutputName(name, format);
    // Both sides have their separators collapsed, so "out//x.jpg" equals "out/x.jpg". The test is
    // textual; ChooseOutput separately catches another spelling of the source by identity.
    const bool is_source = CollapseSeparators(beside) == CollapseSeparators(source_path);
    return is_source ? folder_text + SeparatorOf() + OutputThumbName(name, format) : beside;
}

QString PlannedBesideSource(const QString& source_path) {
    return FolderPart(source_path) + SeparatorOf() + ThumbName(NamePart(source_path));
}

bool IsAbsent(const QString& path) {
#ifdef Q_OS_UNIX
    struct stat info {};
    // Only ENOENT counts as absent. Any other lstat failure, such as EACCES, counts as something
    // there, so nothing is written over it.
    return ::lstat(QFile::encodeName(path).constData(), &info) != 0 && errno == ENOENT;
#else
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
#endif
}

bool NameTooLong(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
#ifdef Q_OS_UNIX
    // PATH_MAX counts the terminating null.
    if (name.size() >= PATH_MAX) {
        return true;
    }
#endif
    // Each '/'-separated part of the encoded path is measured in bytes against kMaxNameBytes.
    for (const QByteArray& part : name.split('/')) {
        if (static_cast<std::size_t>(part.size()) > contract::kMaxNameBytes) {
            return true;
        }
    }
#ifdef Q_OS_UNIX
    struct stat info {};
    // lstat reports the file system's own name limits as ENAMETOOLONG. Any other failure,
    // including a missing file, is not "too long".
    return ::lstat(name.constData(), &info) != 0 && errno == ENAMETOOLONG;
#else
    return false;
#endif
}

void WrittenFiles::Note(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    // The path text is kept even when no file exists yet, so a name chosen for a converter that is
    // still running already counts as taken.
    paths_.insert(CleanAbsolute(path));
    // lstat identity: a final link is recorded as itself, not as its target.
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
    // When the text differs, the identity still matches another name of a noted file, such as one
    // reached through a linked folder.
    const QString key = FileKey(path, false);
    return !key.isEmpty() && identities_.contains(key);
}

bool MayReplace(const QString& path, const QString& source_path) {
    // The mark names the source by its canonical path, so another spelling of it (a linked
    // folder, "..") is the same source.
    return IsThumbnailOf(path, source_path) && !IsSameFile(path, source_path);
}

std::optional<OutputChoice> ChooseOutput(const QString& planned, const QString& source_path,
                                         const WrittenFiles& written, int first) {
    // A planned name already says its format; a WebP one keeps saying so.
    const QString name = NamePart(planned);
    // The format is read back from the name: if the WebP name of it is the name itself, it already
    // ends in ".webp" in some case.
    const OutputFormat format =
        OutputName(name, OutputFormat::kWebp) == name ? OutputFormat::kWebp : OutputFormat::kJpeg;
    const QString base = IsSameFile(planned, source_path)
                             ? FolderPart(planned) + OutputThumbName(name, format)
                             : planned;
    // Numbering starts at max(first, 1) and ends at kLastNumber. An absent candidate returns
    // absent=true; a replaceable earlier thumbnail returns absent=false.
    for (int number = std::max(first, 1); number <= contract::kLastNumber; ++number) {
        const QString candidate = CandidatePath(base, number);
        // A name this run has taken stays taken, even while its converter has not written it yet.
        if (written.Contains(candidate)) {
            continue;
        }
        if (IsAbsent(candidate)) {
            return OutputChoice{candidate, number, true};
        }
        if (MayReplace(candidate, source_path)) {
            return OutputChoice{candidate, number, false};
        }
    }
    return std::nullopt;
}

}  // namespace marrowlake
