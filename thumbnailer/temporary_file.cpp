#include "temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

namespace thumbnailer {
namespace {

constexpr std::size_t kHexDigits = 8;

std::string NewTemporaryName() {
    static_assert(sizeof(unsigned) >= 4);
    std::random_device random;
    char digits[kHexDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(random()));
    return std::string(kTemporaryPrefix) + digits;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether a leftover's first bytes are what a converter writes: nothing yet, or a JPEG's start.
bool LooksLikeOurs(int fd, const struct stat& info) {
    if (info.st_size == 0) {
        return true;
    }
    unsigned char head[3] = {};
    return ::pread(fd, head, sizeof head, 0) == static_cast<ssize_t>(sizeof head) &&
           head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
}

// Removes `name` in the folder open at dir_fd if it is a leftover of a killed converter; true
// when it was removed.
bool RemoveLeftover(int dir_fd, const char* name) {
    // Read-write: a share's locks take an exclusive lock only on a file open for writing.
    // O_NONBLOCK and O_NOFOLLOW: a FIFO or link of that name is never waited on nor followed.
    const UniqueFd fd(
        ::openat(dir_fd, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid() || info.st_nlink != 1) {
        return false;
    }
    // A live converter holds its file locked; held by us, no converter can start using it.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !LooksLikeOurs(fd.get(), info)) {
        return false;
    }
    // Still that file under that name at the moment of removal (a window of one call).
    struct stat now {};
    if (::fstatat(dir_fd, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(now, info)) {
        return false;
    }
    return ::unlinkat(dir_fd, name, 0) == 0;
}

}  // namespace

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kHexDigits ||
        !name.starts_with(kTemporaryPrefix)) {
        return false;
    }
    for (const char c : name.substr(kTemporaryPrefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

TemporaryFile TemporaryFile::Create(int folder, const std::string& folder_path, Outcome& outcome) {
    TemporaryFile file;
    for (int attempt = 0; attempt < 16 && folder >= 0; ++attempt) {
        const std::string name = NewTemporaryName();
        UniqueFd fd(::openat(folder, name.c_str(),
                             O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST) {
                continue;
            }
            break;
        }
        struct stat identity {};
        if (::fstat(fd.get(), &identity) != 0) {
            ::unlinkat(folder, name.c_str(), 0);
            break;
        }
        // Between the creation and the lock a sweep may have taken the empty file for a
        // leftover: then it holds the lock, or has removed the name. Either way another name.
        const int locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
        struct stat now {};
        if ((locked != 0 && errno == EWOULDBLOCK) ||
            ::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(now, identity)) {
            continue;  // the sweep removes it
        }
        // Where the file system has no locks the file is still used, unlocked: no sweep there
        // removes anything it cannot lock.
        file.lock_fd_ = UniqueFd(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0));
        file.folder_ = UniqueFd(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        if (file.lock_fd_.get() < 0 || file.folder_.get() < 0) {
            ::unlinkat(folder, name.c_str(), 0);
            break;
        }
        file.path_ = folder_path == "/" ? std::string() : folder_path;
        file.path_ += '/';
        file.path_ += name;
        file.name_ = name;
        file.write_fd_ = std::move(fd);
        file.identity_ = identity;
        outcome = Outcome::Ok();
        return file;
    }
    outcome = Outcome::Fail(Status::kCannotWrite,
                            "cannot write in " + folder_path + ": " + std::strerror(errno));
    return file;
}

TemporaryFile TemporaryFile::Create(const std::string& folder, Outcome& outcome) {
    const UniqueFd opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    return Create(opened.get(), folder, outcome);
}

TemporaryFile::~TemporaryFile() {
    RemoveIfOurs();
}

bool TemporaryFile::IsAt(const std::string& name) const {
    struct stat now {};
    return !name_.empty() &&
           ::fstatat(folder_.get(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
           SameFile(now, identity_);
}

void TemporaryFile::RemoveIfOurs() const {
    if (IsAt(name_)) {
        ::unlinkat(folder_.get(), name_.c_str(), 0);
    }
}

FolderLock::FolderLock(int folder, Kind kind)
    : fd_(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC)) {
    if (fd_.get() < 0) {
        return;
    }
    // Waits: a writer's hold lasts a few system calls, a sweep one listing.
    int result = 0;
    do {
        result = ::flock(fd_.get(), kind == Kind::kShared ? LOCK_SH : LOCK_EX);
    } while (result != 0 && errno == EINTR);
    held_ = result == 0;
}

int SweepLeftovers(int folder) {
    const FolderLock alone(folder, FolderLock::Kind::kAlone);
    if (!alone.held()) {
        return 0;
    }
    // A descriptor of its own: the listing below moves its position.
    const UniqueFd dir_fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    if (dir_fd.get() < 0) {
        return 0;
    }
    // The names first, then the removals: a folder is not changed while it is being listed.
    std::vector<std::string> names;
    {
        DIR* listing = ::fdopendir(::fcntl(dir_fd.get(), F_DUPFD_CLOEXEC, 0));
        if (listing == nullptr) {
            return 0;
        }
        while (const dirent* entry = ::readdir(listing)) {
            if (IsTemporaryName(entry->d_name)) {
                names.emplace_back(entry->d_name);
            }
        }
        ::closedir(listing);
    }
    int removed = 0;
    for (const std::string& name : names) {
        removed += RemoveLeftover(dir_fd.get(), name.c_str()) ? 1 : 0;
    }
    return removed;
}

}  // namespace thumbnailer
