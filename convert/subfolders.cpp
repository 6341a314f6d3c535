#include "convert/subfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/paths.h"
#include "convert/output_names.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#endif

namespace marrowlake {

namespace {

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kNameCase = Qt::CaseSensitive;
#endif

// The names of the folders leading to path ("/home/a/x.jpg": "", "home", "a"); nothing for a
// bare name.
QStringList FolderNames(const QString& path) {
    const QString folder = FolderPart(CollapseSeparators(path));
    return folder.isEmpty() ? QStringList() : folder.chopped(1).split(SeparatorOf());
}

// Why path cannot serve as a folder; empty when it is one (after following links) or was made.
QString EnsureFolder(const QString& path) {
    const QString not_folder =
        QCoreApplication::translate("Subfolders",
                                    "%1 is not a folder, so the thumbnail cannot be saved in it")
            .arg(QDir::toNativeSeparators(path));
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? QString() : not_folder;
    }
    if (::mkdir(name.constData(), 0777) == 0) {
        return {};
    }
    const int error = errno;
    // Made by someone else meanwhile is as good; anything else there (a dangling link) is not.
    if (error == EEXIST) {
        return ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) ? QString()
                                                                             : not_folder;
    }
    return QCoreApplication::translate("Subfolders", "the folder %1 cannot be made: %2")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
#else
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        return info.isDir() ? QString() : not_folder;
    }
    return QDir().mkdir(path) || QFileInfo(path).isDir()
               ? QString()
               : QCoreApplication::translate("Subfolders", "the folder %1 cannot be made")
                     .arg(QDir::toNativeSeparators(path));
#endif
}

}  // namespace

QString CommonFolder(const QStringList& paths) {
    if (paths.isEmpty()) {
        return {};
    }
    QStringList common = FolderNames(paths.front());
    for (const QString& path : paths) {
        const QStringList names = FolderNames(path);
        qsizetype shared = 0;
        while (shared < common.size() && shared < names.size() &&
               common[shared].compare(names[shared], kNameCase) == 0) {
            ++shared;
        }
        common.resize(shared);
    }
    return common.isEmpty() ? QString() : common.join(SeparatorOf()) + SeparatorOf();
}

QString SubfolderBelow(const QString& root, const QString& source) {
    const QString folder = FolderPart(CollapseSeparators(source));
    if (root.isEmpty() || !folder.startsWith(root, kNameCase)) {
        return {};
    }
    return folder.mid(root.size());
}

QString PlannedInSubfolder(const QString& folder_text, const QString& subfolder,
                           const QString& source_path) {
    if (subfolder.isEmpty()) {
        return PlannedInChosenFolder(folder_text, source_path);
    }
    return PlannedInChosenFolder(folder_text + SeparatorOf() + subfolder.chopped(1), source_path);
}

QString MakeSubfolders(const QString& output_folder, const QString& subfolder) {
    QString path = output_folder;
    for (const QString& name : subfolder.split(SeparatorOf(), Qt::SkipEmptyParts)) {
        path = CollapseSeparators(path + SeparatorOf() + name);
        if (QString problem = EnsureFolder(path); !problem.isEmpty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace marrowlake
