// Windows-style attribute values of files and folders, made up from what the platform offers,
// so the scan's exact comparisons (protected folders 22 and 1046, hidden files 34) hold.
#pragma once

#include <optional>

#include <QString>

namespace marrowlake {

namespace attribute {
inline constexpr int kReadOnly = 1;
inline constexpr int kHidden = 2;
inline constexpr int kSystem = 4;
inline constexpr int kDirectory = 16;
inline constexpr int kArchive = 32;
inline constexpr int kAlias = 1024;

// Directory + hidden + system, and the same reached through a link.
inline constexpr int kProtectedFolder = kDirectory | kHidden | kSystem;
inline constexpr int kProtectedFolderLink = kProtectedFolder | kAlias;
// An ordinary file that is hidden and nothing else.
inline constexpr int kHiddenArchive = kHidden | kArchive;
}  // namespace attribute

// The attribute value of a path, or nothing when it cannot be read. On POSIX:
// - a folder is directory 16, plus hidden 2 and system 4 when its name starts with "." or it
//   lies on a virtual kernel file system (so such a folder reads exactly 22); read-only is not
//   reported for folders, as Windows ignores it there;
// - a regular file is archive 32, plus read-only 1 when its owner may not write it, plus
//   hidden 2 when its name starts with ".";
// - either gets alias 1024 when the path itself is a symbolic link.
std::optional<int> PathAttributes(const QString& path);

// True for a folder with exactly the value 22 or 1046.
bool IsProtectedFolder(int attributes);

// True when the path names the root of a file system tree ("/", or a drive root).
bool IsRootFolder(const QString& path);

// True when the folder lies on a virtual kernel file system (proc, sysfs, devtmpfs, cgroup,
// ...), whose trees are endless or have side effects when read.
bool IsOnVirtualFileSystem(const QString& folder);

}  // namespace marrowlake
