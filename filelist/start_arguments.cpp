#include "filelist/start_arguments.h"

#include <QDir>
#include <QFileInfo>

#include "base/file_checks.h"
#include "filelist/folder_scan.h"

namespace marrowlake {

QStringList PathsFromArguments(const QStringList& arguments, const QString& working_folder) {
    const QDir working(working_folder);
    QStringList paths;
    for (const QString& argument : arguments) {
        if (argument.isEmpty()) {
            continue;
        }
        const QString path = QDir::cleanPath(working.absoluteFilePath(argument));
        // The file tests never open the path, so a FIFO cannot block the start.
        if (FolderExists(path) || (IsExistingFile(path) && QFileInfo(path).isReadable())) {
            paths.append(QDir::toNativeSeparators(path));
        }
    }
    return paths;
}

}  // namespace marrowlake
