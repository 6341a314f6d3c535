#include "filelist/start_arguments.h"

#include <QCoreApplication>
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
        return QFileInfo(path).isReadable()
                   ? QString()
                   : QCoreApplication::translate("StartArguments", "Permission denied");
    }
    // Something is there (after following links) that is neither a folder nor a file.
    return QFileInfo::exists(path)
               ? QCoreApplication::translate("StartArguments", "Not a regular file")
               : QCoreApplication::translate("StartArguments", "No such file or directory");
}

// French sets its colon apart, so the line is one text.
QString LeftOutLine(const QString& argument, const QString& why) {
    return QCoreApplication::translate("StartArguments", "%1: %2").arg(argument, why);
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
        result.left_out.append(LeftOutLine(argument, why));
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
            result.left_out.append(LeftOutLine(
                text,
                QCoreApplication::translate("StartArguments", "the name is not valid UTF-8")));
        } else {
            TakeArgument(text, working, result);
        }
    }
    return result;
}

}  // namespace marrowlake
