// Path texts the run and the list sources share: folder and name parts, separator clean-up,
// list membership.
#pragma once

#include <QString>
#include <QStringList>

namespace marrowlake {

// Which separator a path text uses. Windows form: the backslash is the only separator, and a
// leading run of them is a network prefix. POSIX form: the slash, and no prefix rule.
enum class SeparatorStyle { Windows, Posix };

constexpr SeparatorStyle NativeSeparatorStyle() {
#ifdef Q_OS_WIN
    return SeparatorStyle::Windows;
#else
    return SeparatorStyle::Posix;
#endif
}

QChar SeparatorOf(SeparatorStyle style = NativeSeparatorStyle());

// Everything up to and including the last separator; empty text when there is none.
QString FolderPart(const QString& path, SeparatorStyle style = NativeSeparatorStyle());
// Everything after the last separator; the whole text when there is none.
QString NamePart(const QString& path, SeparatorStyle style = NativeSeparatorStyle());

// Replaces pairs of separators by one, in a single left-to-right pass (a run of three becomes
// two). Windows form: a leading run of one or more separators becomes exactly two, so a network
// prefix survives. POSIX form: the same pass over the whole text, with no leading rule.
QString CollapseSeparators(const QString& path, SeparatorStyle style = NativeSeparatorStyle());

// True when some entry equals text exactly (case-sensitive, whole text).
bool ListContains(const QStringList& entries, const QString& text);

}  // namespace marrowlake
