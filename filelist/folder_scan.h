// The folder scan: which folders lie below a start folder, which files of a folder match
// patterns, and which of them go into the file list.
#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

namespace marrowlake {

class StepTrap;
class Toolkit;

// Receives one accepted path for the file list.
using AppendEntry = std::function<void(const QString&)>;

// What a scan had to leave out, and why: a folder it cannot read, or a name it cannot carry
// (not valid UTF-8, so no path the program hands on would name the same file). Loops, protected
// folders and special files are not among them: they are left out by design.
struct LeftOutEntry {
    QString path;  // as far as it can be shown
    QString reason;
    bool folder = false;
};
using LeftOut = QList<LeftOutEntry>;

// The box that ends an add which left something out: how many files and folders, why, and
// each path with its reason in the details. The text is empty when nothing was left out.
struct LeftOutMessage {
    QString text;
    QString details;
};
LeftOutMessage DescribeLeftOut(const LeftOut& left_out);

// Extends folder_set (paths ending in a separator) in place: its own entries first, then every
// folder below them in level order (all of depth 1, then depth 2, ...), siblings in natural
// name order (natural_order.h). Protected folders (see file_attributes.h) below the start are
// neither looked into nor kept; a protected start folder stays but is not looked into. A folder
// whose sub-folders cannot be read (access denied, gone) is dropped from the set, and noted in
// left_out when one is given. Every other folder is entered, whatever its name's characters
// and its path's length. No folder is entered twice (links back to a parent, bind mounts), so
// every scan ends. With recursive false only one level is added. Lets pending events run once per
// folder looked into, per sub-folder read and per folder kept, and stops early once the program is
// asked to end. Reports unexpected failures through its own error trap.
void GetSubDirectories2016(Toolkit& toolkit, QStringList& folder_set, bool recursive,
                           LeftOut* left_out = nullptr);

// Names of the regular files (after following links) in folder that match one of the wildcard
// patterns, hidden files included, in natural name order. Empty for an empty or missing folder.
// FIFOs, sockets and devices are never listed. A matching name that is not valid UTF-8
// is noted in left_out when one is given.
QStringList ListFiles(const QString& folder, const QStringList& patterns,
                      LeftOut* left_out = nullptr);

// True for an existing regular file, after following links; false for folders, FIFOs,
// sockets, devices, missing paths and empty text. Never opens the path.
bool IsExistingFile(const QString& path);

// True when a code point of the name is below 32, from 127 through 159, or "?". Such names are
// ordinary on this platform: the scan enters their folders all the same.
bool HasUnsafeChars(const QString& name);

// The found-file test: rejects a name starting with "~", a path that is not an existing file
// and a file whose attribute value is exactly hidden + archive (34); hands every other
// folder/name path, separators collapsed, to append. True when the file was accepted.
bool AddFoundFile(const QString& folder, const QString& name, const AppendEntry& append);

// A whole tree: folder and everything below it, each folder's files matching one of the
// patterns through the found-file test, in the scan's order (a file matching several patterns
// comes once). The program's own thumbnails (files carrying its mark) are left out, so a folder
// added again after a run does not bring them back as sources. With a trap, a failing step is
// reported at its number (114 scan, 120 listing, 126 found-file test) and the walk goes on.
// What the walk had to leave out is added to left_out when one is given.
void AddFolderTree(Toolkit& toolkit, const QString& folder, const QStringList& patterns,
                   const AppendEntry& append, StepTrap* trap = nullptr,
                   LeftOut* left_out = nullptr);

// Shows the box of DescribeLeftOut through the toolkit; nothing when nothing was left out.
void ReportLeftOut(Toolkit& toolkit, const LeftOut& left_out);

}  // namespace marrowlake
