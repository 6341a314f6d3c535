/*
 * Works on path text alone, never on the file system; each function takes its separator from the
 * style. Windows collapsing handles a leading run of separators apart from the rest, so a network
 * prefix keeps two backslashes.
 */
#include "base/paths.h"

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
    // With no separator, lastIndexOf gives -1, so the +1 makes left(0) empty and mid(0) the whole
    // text.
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
    // Example: four leading backslashes, then srv, two backslashes, then a, gives two backslashes
    // followed by srv\a.
    return QString(2, separator) + CollapsePairs(path.mid(first_other), separator);
}

bool ListContains(const QStringList& entries, const QString& text) {
    return entries.contains(text, Qt::CaseSensitive);
}

}  // namespace marrowlake
