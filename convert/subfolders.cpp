#include "convert/subfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/paths.h"
#include "convert/output_names.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

QString NotAFolder(const QString& path) {
    return QCoreApplication::translate("Subfolders",
                                       "%1 is not a folder, so the thumbnail cannot be saved in it")
        .arg(QDir::toNativeSeparators(path));
}

#ifdef Q_OS_UNIX
QString CannotMake(const QString& path, int error) {
    return QCoreApplication::translate("Subfolders", "the folder %1 cannot be made: %2")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error)));
}

// Owns a descriptor of an open folder.
class OpenFolder {
  public:
    explicit OpenFolder(int fd) : fd_(fd) {}
    ~OpenFolder() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    int get() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

  private:
    int fd_ = -1;
};

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC;

// Opens the folder `name` in the open folder `parent` without following a link, making it when
// missing; its descriptor, or -1 with why not in problem.
int OpenOrMake(int parent, const QByteArray& name, const QString& path, QString& problem) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::openat(parent, name.constData(), kFolderFlags | O_NOFOLLOW);
        if (fd >= 0) {
            return fd;
        }
        const int error = errno;
        // A link (ELOOP) or anything else that is no folder (ENOTDIR) is never touched.
        if (error == ELOOP || error == ENOTDIR) {
            problem = NotAFolder(path);
            return -1;
        }
        if (error != ENOENT || attempt > 0) {
            problem = CannotMake(path, error);
            return -1;
        }
        // Made by someone else meanwhile is as good: opened as any other on the next round.
        if (::mkdirat(parent, name.constData(), 0777) != 0 && errno != EEXIST) {
            problem = CannotMake(path, errno);
            return -1;
        }
    }
    problem = NotAFolder(path);
    return -1;
}
#else
// Why path cannot serve as a folder; empty when it is one (after following links) or was made.
QString EnsureFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink()) {
        return info.isDir() ? QString() : NotAFolder(path);
    }
    return QDir().mkdir(path) || QFileInfo(path).isDir()
               ? QString()
               : QCoreApplication::translate("Subfolders", "the folder %1 cannot be made")
                     .arg(QDir::toNativeSeparators(path));
}
#endif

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
#ifdef Q_OS_UNIX
    // Each folder from the one before, never through a link: the path a link would lead along
    // is never checked, so no folder outside the output folder is made or taken for one.
    OpenFolder folder(::open(QFile::encodeName(output_folder).constData(), kFolderFlags));
    if (folder.get() < 0) {
        return CannotMake(output_folder, errno);
    }
    for (const QString& name : subfolder.split(SeparatorOf(), Qt::SkipEmptyParts)) {
        path = CollapseSeparators(path + SeparatorOf() + name);
        QString problem;
        folder.Reset(OpenOrMake(folder.get(), QFile::encodeName(name), path, problem));
        if (folder.get() < 0) {
            return problem;
        }
    }
#else
    for (const QString& name : subfolder.split(SeparatorOf(), Qt::SkipEmptyParts)) {
        path = CollapseSeparators(path + SeparatorOf() + name);
        if (QString problem = EnsureFolder(path); !problem.isEmpty()) {
            return problem;
        }
    }
#endif
    return {};
}

}  // namespace marrowlake
