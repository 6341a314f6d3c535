#include "filelist/start_arguments.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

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

void TakeArgument(const QString& argument, const QDir& working, ArgumentPaths& result) {
    if (argument.isEmpty()) {
        return;
    }
    const QString path = QDir::cleanPath(working.absoluteFilePath(argument));
    const QString why = WhyLeftOut(path);
    if (why.isEmpty()) {
        result.paths.append(QDir::toNativeSeparators(path));
    } else {
        result.left_out.append(argument + QStringLiteral(": ") + why);
    }
}

}  // namespace

ArgumentPaths PathsFromArguments(const QStringList& arguments, const QString& working_folder) {
    const QDir working(working_folder);
    ArgumentPaths result;
    for (const QString& argument : arguments) {
        TakeArgument(argument, working, result);
    }
    return result;
}

ArgumentPaths PathsFromArguments(const QList<QByteArray>& arguments,
                                 const QString& working_folder) {
    const QDir working(working_folder);
    ArgumentPaths result;
    for (const QByteArray& argument : arguments) {
        // Qt names every file in UTF-8: a name in another encoding could never be opened, and
        // would be reported as missing although it is there.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(argument);
        if (decode.hasError()) {
            result.left_out.append(text + QStringLiteral(": the name is not valid UTF-8"));
        } else {
            TakeArgument(text, working, result);
        }
    }
    return result;
}

}  // namespace marrowlake
