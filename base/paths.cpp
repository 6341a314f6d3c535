#include "base/paths.h"

#include <QFile>
#include <QFileInfo>

#include "base/file_checks.h"
#include "base/toolkit.h"

namespace marrowlake {

namespace {

// One pass over non-overlapping pairs; QString::replace scans left to right and never
// re-examines what it produced.
QString CollapsePairs(QString text, QChar separator) {
    const QString pair(2, separator);
    return text.replace(pair, QString(separator));
}

}  // namespace

QChar SeparatorOf(SeparatorStyle style) {
    return style == SeparatorStyle::Windows ? QLatin1Char('\\') : QLatin1Char('/');
}

QString FolderPart(const QString& path, SeparatorStyle style) {
    return path.left(path.lastIndexOf(SeparatorOf(style)) + 1);
}

QString NamePart(const QString& path, SeparatorStyle style) {
    return path.mid(path.lastIndexOf(SeparatorOf(style)) + 1);
}

QString CollapseSeparators(const QString& path, SeparatorStyle style) {
    const QChar separator = SeparatorOf(style);
    if (style == SeparatorStyle::Posix || !path.startsWith(separator)) {
        return CollapsePairs(path, separator);
    }
    qsizetype first_other = 0;
    while (first_other < path.size() && path[first_other] == separator) {
        ++first_other;
    }
    return QString(2, separator) + CollapsePairs(path.mid(first_other), separator);
}

void RemoveFile(Toolkit& toolkit, const QString& path) {
    toolkit.PumpEvents();
    if (QFileInfo(path).isDir()) {
        return;
    }
    if (!QFile::remove(path)) {
        ForceRemoveFile(path);
    }
}

FileOutcome ForceRemoveFile(const QString& path) {
    QFile file(path);
    if (file.remove()) {
        return {};
    }
    // Windows refuses to delete a read-only file; lifting the flag first is what "force" means.
    const QFileInfo info(path);
    if (info.exists() && !info.isSymLink() && !info.isDir()) {
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        if (file.remove()) {
            return {};
        }
    }
    return {false, file.errorString()};
}

FileOutcome WriteBytesIfAbsent(Toolkit& toolkit, const QByteArray& bytes, const QString& path) {
    toolkit.PumpEvents();
    if (FileExists(path)) {
        return {};
    }
    QFile file(path);
    // NewOnly creates exclusively: a file or dangling link that appeared meanwhile is refused,
    // never written through.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        return {false, file.errorString()};
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.close();
        file.remove();
        return {false, error};
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        const QString error = file.errorString();
        file.remove();
        return {false, error};
    }
    return {};
}

bool ListContains(const QStringList& entries, const QString& text) {
    return entries.contains(text, Qt::CaseSensitive);
}

}  // namespace marrowlake
