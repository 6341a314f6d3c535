#include "filelist/start_arguments.h"

#include <QDir>
#include <QFileInfo>

#include "base/file_checks.h"
#include "filelist/folder_scan.h"

namespace marrowlake {

namespace {

// Why a path is no entry for the list; empty when it is one. The tests never open the path, so
// a FIFO cannot block the start.
QString WhyLeftOut(const QString& path) {
    if (FolderExists(path)) {
        return {};
    }
    if (IsExistingFile(path)) {
        return QFileInfo(path).isReadable() ? QString() : QStringLiteral("Permission denied");
    }
    // Something is there (after following links) that is neither a folder nor a file.
    return QFileInfo::exists(path) ? QStringLiteral("Not a regular file")
                                   : QStringLiteral("No such file or directory");
}

}  // namespace

ArgumentPaths PathsFromArguments(const QStringList& arguments, const QString& working_folder) {
    const QDir working(working_folder);
    ArgumentPaths result;
    for (const QString& argument : arguments) {
        if (argument.isEmpty()) {
            continue;
        }
        const QString path = QDir::cleanPath(working.absoluteFilePath(argument));
        const QString why = WhyLeftOut(path);
        if (why.isEmpty()) {
            result.paths.append(QDir::toNativeSeparators(path));
        } else {
            result.left_out.append(argument + QStringLiteral(": ") + why);
        }
    }
    return result;
}

}  // namespace marrowlake
