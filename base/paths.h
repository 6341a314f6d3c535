// Path texts and the few file operations the run and the list sources share: folder and name
// parts, separator clean-up, quiet and forced deletes, write-once files, list membership.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace marrowlake {

class Toolkit;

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

// Outcome of a file operation whose failure goes to the caller.
struct FileOutcome {
    bool ok = true;
    QString error;  // why it failed; empty when ok
};

// Lets pending events run, then deletes the file, with a forced second attempt; every failure
// is swallowed. Never removes a folder.
void RemoveFile(Toolkit& toolkit, const QString& path);
// Deletes the file even when it is read-only.
FileOutcome ForceRemoveFile(const QString& path);
// Lets pending events run; then, unless something already exists at path (left untouched,
// whatever it holds), creates the file exclusively and writes the bytes. A failed write leaves
// no partial file behind. Never writes through an existing link.
FileOutcome WriteBytesIfAbsent(Toolkit& toolkit, const QByteArray& bytes, const QString& path);

// True when some entry equals text exactly (case-sensitive, whole text).
bool ListContains(const QStringList& entries, const QString& text);

}  // namespace marrowlake
