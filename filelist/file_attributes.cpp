#include "filelist/file_attributes.h"

#include <array>

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_LINUX
#include <sys/vfs.h>
#endif

namespace marrowlake {

namespace {

QString LastComponent(const QString& path) {
    return QFileInfo(QDir::cleanPath(path)).fileName();
}

#ifdef Q_OS_LINUX
// Magic numbers of statfs(2) for the kernel's own file systems; devtmpfs shares tmpfs's number
// and is told apart by name.
constexpr std::array<unsigned long, 21> kVirtualMagics = {
    0x9fa0,      // proc
    0x62656572,  // sysfs
    0x1cd1,      // devpts
    0x27e0eb,    // cgroup
    0x63677270,  // cgroup2
    0x64626720,  // debugfs
    0x74726163,  // tracefs
    0x73636673,  // securityfs
    0x6165676c,  // pstore
    0xcafe4a11,  // bpf
    0x62656570,  // configfs
    0xde5e81e4,  // efivarfs
    0x65735543,  // fusectl
    0x19800202,  // mqueue
    0x42494e4d,  // binfmt_misc
    0xf97cff8c,  // selinuxfs
    0x958458f6,  // hugetlbfs
    0x0187,      // autofs: entering it may mount a network share and hang
    0x6e736673,  // nsfs
    0x67596969,  // rpc_pipefs
    0x5a3c69f0,  // apparmorfs
};
constexpr unsigned long kTmpfsMagic = 0x01021994;
#endif

}  // namespace

bool IsOnVirtualFileSystem(const QString& folder) {
#ifdef Q_OS_LINUX
    struct statfs facts {};
    if (statfs(QFile::encodeName(folder).constData(), &facts) != 0) {
        return false;
    }
    const auto magic = static_cast<unsigned long>(facts.f_type);
    for (const unsigned long known : kVirtualMagics) {
        if (magic == known) {
            return true;
        }
    }
    if (magic == kTmpfsMagic) {
        return QStorageInfo(folder).fileSystemType() == "devtmpfs";
    }
    return false;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

bool IsRootFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(QDir::cleanPath(path)).isRoot();
}

std::optional<int> PathAttributes(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        return std::nullopt;
    }
    const bool dot_name = LastComponent(path).startsWith(QLatin1Char('.'));
    int value = 0;
    if (info.isDir()) {
        value = attribute::kDirectory;
        if (dot_name || IsOnVirtualFileSystem(path)) {
            value |= attribute::kHidden | attribute::kSystem;
        }
    } else {
        value = attribute::kArchive;
        if (!info.permissions().testFlag(QFileDevice::WriteOwner)) {
            value |= attribute::kReadOnly;
        }
        if (dot_name) {
            value |= attribute::kHidden;
        }
    }
    if (QFileInfo(QDir::cleanPath(path)).isSymLink()) {
        value |= attribute::kAlias;
    }
    return value;
}

bool IsProtectedFolder(int attributes) {
    return attributes == attribute::kProtectedFolder ||
           attributes == attribute::kProtectedFolderLink;
}

}  // namespace marrowlake
