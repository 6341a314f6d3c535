// Yes/no tests on paths that never fail towards their caller, so they can stand in a condition.
#pragma once

#include <QString>

namespace marrowlake {

// True when the named file system object's modification time can be read.
bool FileExists(const QString& path);
// True when the path names a folder (after following links); false for files, missing paths
// and empty text.
bool FolderExists(const QString& path);

}  // namespace marrowlake
