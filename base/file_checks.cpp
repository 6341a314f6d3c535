/*
 * Both tests turn empty text into false before asking QFileInfo; a file counts as existing only
 * when its modification time is also readable.
 */
#include "base/file_checks.h"

#include <QFileInfo>

namespace marrowlake {

bool FileExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    return info.exists() && info.lastModified().isValid();
}

bool FolderExists(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    return QFileInfo(path).isDir();
}

}  // namespace marrowlake
