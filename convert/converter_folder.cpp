#include "convert/converter_folder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#else
#include <QRandomGenerator>
#endif

namespace marrowlake {

namespace {

// Folders of runs are "marrowlake-" and six characters; while one is being set up it carries
// the staging prefix, which the sweep never looks at.
constexpr char kFolderPrefix[] = "marrowlake-";
constexpr char kStagingPrefix[] = ".marrowlake-new-";
constexpr int kSuffixLength = 6;
constexpr char kLockName[] = "lock";
// How long the window waits for the removal of a folder on a share.
constexpr std::chrono::milliseconds kStallingRemovalWait{50};

// The folders this process made and has not removed yet. One set for the process, because the
// exit that needs it runs on a thread that knows nothing of the run that made them.
class HeldFolders {
  public:
    static HeldFolders& Instance() {
        static HeldFolders held;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
        return held;
    }
    void Add(const QString& path) {
        const std::lock_guard<std::mutex> hold(mutex_);
        paths_.insert(QFile::encodeName(path).toStdString());
    }
    void Forget(const QString& path) {
        const std::lock_guard<std::mutex> hold(mutex_);
        paths_.erase(QFile::encodeName(path).toStdString());
    }
    std::set<std::string> Take() {
        const std::lock_guard<std::mutex> hold(mutex_);
        return std::exchange(paths_, {});
    }

  private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

// Whether folder lies on a network or FUSE file system, told from the mount table alone: the
// folder itself is not touched, since a share that stopped answering would hold the caller.
bool OnAShare(const QString& folder) {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    qsizetype longest = -1;
    QByteArray type;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 5 || separator < 0 || separator + 1 >= fields.size()) {
            continue;
        }
        // Spaces, tabs, line breaks and backslashes in the mount point are octal escapes.
        QByteArray point = fields.at(4);
        for (const char* escaped : {"\\040", "\\011", "\\012", "\\134"}) {
            point.replace(
                escaped,
                QByteArray(1, static_cast<char>(QByteArray(escaped + 1).toInt(nullptr, 8))));
        }
        QString mount_point = QFile::decodeName(point);
        if (!mount_point.endsWith(QLatin1Char('/'))) {
            mount_point += QLatin1Char('/');
        }
        // The later of two mounts on one point is the one seen there.
        if (path.startsWith(mount_point) && mount_point.size() >= longest) {
            longest = mount_point.size();
            type = fields.at(separator + 1);
        }
    }
    static constexpr std::array<const char*, 12> kShares{"nfs",   "nfs4",  "cifs",   "smb3",
                                                         "smbfs", "9p",    "ceph",   "afs",
                                                         "coda",  "ncpfs", "lustre", "fuse"};
    return type.startsWith("fuse.") ||
           std::any_of(kShares.begin(), kShares.end(),
                       [&](const char* share) { return type == share; });
}

}  // namespace

QStringList ConverterFolderBases() {
    QStringList bases;
    const auto add = [&bases](const QString& folder) {
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
            return;
        }
        const QString clean = QDir::cleanPath(folder);
        if (!bases.contains(clean)) {
            bases << clean;
        }
    };
    for (const char* variable : {"TEMP", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        add(qEnvironmentVariable(variable));
    }
#ifdef Q_OS_UNIX
    add(QStringLiteral("/tmp"));
#else
    add(QDir::tempPath());
#endif
    add(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    // A converter started from a share is read from it at every start, and a share that stops
    // answering would hold the run and the program's end.
    std::stable_partition(bases.begin(), bases.end(),
                          [](const QString& base) { return !OnAShare(base); });
    return bases;
}

#ifdef Q_OS_UNIX

namespace {

QString Why(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Deletes what a converter folder holds (files only: a run never makes sub-folders; links are
// removed, never followed) and then the folder; 0 or the first errno value. The folder's lock,
// when lock_fd holds it, is closed before its file goes: a share that keeps a removed open file
// under a hidden name (FUSE does) would otherwise keep the folder.
int RemoveFolder(int parent_fd, const QByteArray& name, int lock_fd = -1) {
    const int folder_fd =
        ::openat(parent_fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR* listing = folder_fd < 0 ? nullptr : ::fdopendir(folder_fd);
    if (listing == nullptr) {
        const int error = errno;
        if (folder_fd >= 0) {
            ::close(folder_fd);
        }
        if (lock_fd >= 0) {
            ::close(lock_fd);
        }
        return error;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const char* entry_name = entry->d_name;
        if (std::strcmp(entry_name, ".") != 0 && std::strcmp(entry_name, "..") != 0 &&
            (lock_fd < 0 || std::strcmp(entry_name, kLockName) != 0)) {
            ::unlinkat(folder_fd, entry_name, 0);
        }
    }
    if (lock_fd >= 0) {
        ::close(lock_fd);
        ::unlinkat(folder_fd, kLockName, 0);
    }
    ::closedir(listing);  // closes folder_fd
    return ::unlinkat(parent_fd, name.constData(), AT_REMOVEDIR) == 0 ? 0 : errno;
}

// Removes the folder at path (its lock held by lock_fd, or -1) from its parent.
void RemoveFolderAt(const QByteArray& path, int lock_fd) {
    const qsizetype slash = path.lastIndexOf('/');
    const int parent_fd =
        ::open(slash == 0 ? "/" : path.left(slash).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent_fd >= 0) {
        RemoveFolder(parent_fd, path.mid(slash + 1), lock_fd);
        ::close(parent_fd);
    } else if (lock_fd >= 0) {
        ::close(lock_fd);
    }
}

// Whether the folder open at fd lies on a file system whose calls may wait on a server or
// another program (network shares, FUSE): its removal is then not waited for.
bool MayStall(int fd) {
    // The f_type values of the kernel's magic.h, which not every system installs.
    constexpr std::array<unsigned long, 12> kRemote{
        0x65735546,  // FUSE
        0x6969,      // NFS
        0x517B,      // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x73757245,  // Coda
        0x5346414F,  // AFS
        0x6B414653,  // kAFS
        0x01021997,  // 9P
        0x00C36400,  // Ceph
        0x564C,      // NCP
        0x0BD00BD0,  // Lustre
    };
    struct statfs info {};
    return ::fstatfs(fd, &info) != 0 ||
           std::find(kRemote.begin(), kRemote.end(),
                     static_cast<unsigned long>(info.f_type) & 0xFFFFFFFFUL) != kRemote.end();
}

// Renames a folder in parent_fd without replacing anything; 0 or an errno value (EEXIST when
// the name is taken).
int RenameFolderExclusively(int parent_fd, const QByteArray& from, const QByteArray& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(parent_fd, from.constData(), parent_fd, to.constData(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
#endif
    // No exclusive rename here: a folder of that name is never empty (it holds its lock file),
    // and a rename never replaces a folder that is not empty.
    if (::renameat(parent_fd, from.constData(), parent_fd, to.constData()) == 0) {
        return 0;
    }
    return errno == ENOTEMPTY ? EEXIST : errno;
}

bool IsFolderName(const char* name) {
    const std::size_t prefix = std::strlen(kFolderPrefix);
    return std::strncmp(name, kFolderPrefix, prefix) == 0 &&
           std::strlen(name) == prefix + kSuffixLength;
}

// The names in the folder open at folder_fd when every one is what a run leaves there: files
// or links of this user (the lock, the converter, what it wrote); nothing when anything else is
// there (a sub-folder, a FIFO, another user's file), or the folder cannot be read.
std::optional<QList<QByteArray>> RunLeftovers(int folder_fd) {
    DIR* listing = ::fdopendir(::dup(folder_fd));
    if (listing == nullptr) {
        return std::nullopt;
    }
    QList<QByteArray> names;
    bool expected = true;
    while (const dirent* entry = ::readdir(listing)) {
        const char* entry_name = entry->d_name;
        if (std::strcmp(entry_name, ".") == 0 || std::strcmp(entry_name, "..") == 0) {
            continue;
        }
        struct stat info {};
        if (::fstatat(folder_fd, entry_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) || info.st_uid != ::geteuid()) {
            expected = false;
            break;
        }
        names << QByteArray(entry_name);
    }
    ::closedir(listing);
    return expected ? std::optional(names) : std::nullopt;
}

// Whether the folder `name` in parent_fd belongs to a run whose program is gone; removes it if
// so. A held lock means a running program; its absence means nothing can be using it. Everything
// is checked and emptied through the one descriptor of the folder: whoever renames entries of
// the base meanwhile cannot make it empty another folder. Only the empty folder is removed by
// its name, and only while that name still is the folder checked; an empty folder is all a
// rename could put there, which anyone who may rename there may remove anyway.
bool SweepOne(int parent_fd, const char* name) {
    const int folder_fd =
        ::openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (folder_fd < 0) {
        return false;
    }
    struct stat folder_info {};
    bool removed = false;
    if (::fstat(folder_fd, &folder_info) == 0 && S_ISDIR(folder_info.st_mode) &&
        folder_info.st_uid == ::geteuid()) {
        // Without blocking: a FIFO named "lock" must not hold the start.
        const int lock_fd =
            ::openat(folder_fd, kLockName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (lock_fd >= 0) {
            struct stat lock_info {};
            // A regular file, still linked after the lock is ours: no other sweep removed it.
            if (::fstat(lock_fd, &lock_info) == 0 && S_ISREG(lock_info.st_mode) &&
                ::flock(lock_fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(lock_fd, &lock_info) == 0 &&
                lock_info.st_nlink > 0) {
                if (const std::optional<QList<QByteArray>> names = RunLeftovers(folder_fd)) {
                    for (const QByteArray& entry : *names) {
                        ::unlinkat(folder_fd, entry.constData(), 0);
                    }
                    struct stat named {};
                    removed = ::fstatat(parent_fd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                              named.st_dev == folder_info.st_dev &&
                              named.st_ino == folder_info.st_ino &&
                              ::unlinkat(parent_fd, name, AT_REMOVEDIR) == 0;
                }
            }
            ::close(lock_fd);
        }
    }
    ::close(folder_fd);
    return removed;
}

}  // namespace

ConverterFolder::Result ConverterFolder::Make(const QString& base) {
    const QByteArray base_name = QFile::encodeName(base);
    struct stat base_info {};
    if (::stat(base_name.constData(), &base_info) != 0) {
        return {std::nullopt, Why(errno)};
    }
    if (!S_ISDIR(base_info.st_mode)) {
        return {std::nullopt, Why(ENOTDIR)};
    }
    const int base_fd = ::open(base_name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base_fd < 0) {
        return {std::nullopt, Why(errno)};
    }
    Result result;
    // A staging folder is made and locked first, then renamed into the pattern the sweep
    // looks at, so the sweep never sees a folder that is not yet locked. A taken final name
    // (left by an earlier run with the same letters) means another try.
    for (int attempt = 0; attempt < 8 && !result.folder; ++attempt) {
        QByteArray staging = base_name + '/' + kStagingPrefix + QByteArray(kSuffixLength, 'X');
        if (::mkdtemp(staging.data()) == nullptr) {  // 0700, made exclusively
            result.error = Why(errno);
            break;
        }
        const QByteArray lock_path = staging + '/' + kLockName;
        const int lock_fd =
            ::open(lock_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (lock_fd < 0 || ::flock(lock_fd, LOCK_EX | LOCK_NB) != 0) {
            result.error = Why(errno);
            if (lock_fd >= 0) {
                ::close(lock_fd);
            }
            RemoveFolder(base_fd, staging.mid(base_name.size() + 1));
            break;
        }
        const QByteArray suffix = staging.right(kSuffixLength);
        const QByteArray final_name = QByteArray(kFolderPrefix) + suffix;
        const QByteArray staging_name = staging.mid(base_name.size() + 1);
        const int error = RenameFolderExclusively(base_fd, staging_name, final_name);
        if (error != 0) {
            result.error = Why(error);
            ::close(lock_fd);
            RemoveFolder(base_fd, staging_name);
            if (error == EEXIST) {
                continue;
            }
            break;
        }
        result.folder = ConverterFolder(base + QLatin1Char('/') + QFile::decodeName(final_name),
                                        lock_fd, MayStall(lock_fd));
        HeldFolders::Instance().Add(result.folder->Path());
        result.error.clear();
    }
    ::close(base_fd);
    return result;
}

void ConverterFolder::Remove() {
    if (path_.isEmpty()) {
        return;
    }
    HeldFolders::Instance().Forget(path_);
    const QByteArray path = QFile::encodeName(std::exchange(path_, QString()));
    const int lock_fd = std::exchange(lock_fd_, -1);
    // On its own thread: a share that stopped answering must not hold the window. One that
    // does not answer in time finishes the removal later, or leaves the folder to the next
    // start's sweep.
    auto removal = std::make_shared<std::packaged_task<void()>>(
        [path, lock_fd] { RemoveFolderAt(path, lock_fd); });
    std::future<void> removed = removal->get_future();
    try {
        std::thread([removal] { (*removal)(); }).detach();
    } catch (const std::system_error&) {
        (*removal)();  // no thread to be had: here, then
    }
    if (may_stall_) {
        removed.wait_for(kStallingRemovalWait);
    } else {
        removed.wait();
    }
}

void RemoveHeldConverterFolders() {
    for (const std::string& path : HeldFolders::Instance().Take()) {
        RemoveFolderAt(QByteArray::fromStdString(path), -1);
    }
}

int SweepConverterFolders(const QStringList& bases) {
    int removed = 0;
    for (const QString& base : bases) {
        const int base_fd = ::open(QFile::encodeName(base).constData(),
                                   O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
        if (base_fd < 0) {
            continue;
        }
        // The listing gets its own descriptor, so removing entries never disturbs it.
        DIR* listing = ::fdopendir(::dup(base_fd));
        if (listing != nullptr) {
            QList<QByteArray> names;
            while (const dirent* entry = ::readdir(listing)) {
                if (IsFolderName(entry->d_name)) {
                    names << QByteArray(entry->d_name);
                }
            }
            ::closedir(listing);
            for (const QByteArray& name : names) {
                removed += SweepOne(base_fd, name.constData()) ? 1 : 0;
            }
        }
        ::close(base_fd);
    }
    return removed;
}

#else  // not POSIX: a plain new folder, no lock, no sweep

ConverterFolder::Result ConverterFolder::Make(const QString& base) {
    if (!QFileInfo(base).isDir()) {
        return {std::nullopt, QCoreApplication::translate("ConverterFolder", "not a folder")};
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = QLatin1String(kFolderPrefix) +
                             QString::number(QRandomGenerator::global()->generate(), 36).left(6);
        if (QDir(base).mkdir(name)) {
            return {ConverterFolder(QDir(base).filePath(name), -1, false), {}};
        }
    }
    return {std::nullopt, QCoreApplication::translate("ConverterFolder", "cannot create a folder")};
}

void ConverterFolder::Remove() {
    if (!path_.isEmpty()) {
        QDir(path_).removeRecursively();
        path_.clear();
    }
}

void RemoveHeldConverterFolders() {}

int SweepConverterFolders(const QStringList&) {
    return 0;
}

#endif

ConverterFolder::~ConverterFolder() {
    Remove();
}

ConverterFolder::ConverterFolder(ConverterFolder&& other) noexcept
    : path_(std::exchange(other.path_, QString())),
      lock_fd_(std::exchange(other.lock_fd_, -1)),
      may_stall_(other.may_stall_) {}

ConverterFolder& ConverterFolder::operator=(ConverterFolder&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, QString());
        lock_fd_ = std::exchange(other.lock_fd_, -1);
        may_stall_ = other.may_stall_;
    }
    return *this;
}

}  // namespace marrowlake
