#include "safe_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace thumbnailer {
namespace {

std::string Why(int error) {
    return std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Holds back the signals that ask the converter to stop (the program closing mid-run) while a
// temporary file exists, so a stop never leaves one behind: a pending signal takes effect once
// the file is renamed into place or removed. The pipeline's thread has ended by then, so this
// thread is the only one that could receive the signal.
class StopSignalsDeferred {
  public:
    StopSignalsDeferred() {
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        sigaddset(&stop, SIGINT);
        sigaddset(&stop, SIGHUP);
        deferred_ = ::pthread_sigmask(SIG_BLOCK, &stop, &previous_) == 0;
    }
    ~StopSignalsDeferred() {
        if (deferred_) {
            ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        }
    }
    StopSignalsDeferred(const StopSignalsDeferred&) = delete;
    StopSignalsDeferred& operator=(const StopSignalsDeferred&) = delete;

  private:
    sigset_t previous_{};
    bool deferred_ = false;
};

// Short, so it fits even beside an output whose own name is at the file system's limit.
std::string TemporaryName(const std::string& folder) {
    static_assert(sizeof(unsigned) >= 4);
    std::random_device random;
    char name[16];
    std::snprintf(name, sizeof name, ".tn%08x", static_cast<unsigned>(random()));
    return folder + "/" + name;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Gives the finished temporary file its final name; 0 or an errno value.
int MoveIntoPlace(const std::string& from, const std::string& to, Replace replace) {
    if (replace == Replace::kAllowed) {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    const int error = errno;
    // Kernels before 3.15 and some file systems cannot refuse to replace in a rename.
    return error == EINVAL || error == ENOSYS ? LinkIntoPlace(from, to) : error;
}

}  // namespace

int LinkIntoPlace(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.Release();
    }
    return *this;
}

int UniqueFd::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

Outcome OpenInput(const std::string& path, UniqueFd& fd, FileIdentity& identity) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return Outcome::Fail(Status::kBadInput, "cannot open: " + Why(errno));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Outcome::Fail(Status::kBadInput, "cannot open: " + Why(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return Outcome::Fail(Status::kBadInput, "not a regular file");
    }
    identity = {info.st_dev, info.st_ino};
    return Outcome::Ok();
}

Outcome CheckOutput(const std::string& path, const FileIdentity& input, Replace replace) {
    struct stat info {};
    bool exists = false;
    for (const bool follow : {false, true}) {
        if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0) {
            continue;
        }
        exists = true;
        if (info.st_dev == input.device && info.st_ino == input.inode) {
            return Outcome::Fail(Status::kCannotWrite,
                                 "the output " + path + " is the input; not replaced");
        }
        if (!follow && S_ISDIR(info.st_mode)) {
            return Outcome::Fail(Status::kCannotWrite, "the output " + path + " is a folder");
        }
    }
    if (exists && replace == Replace::kNever) {
        return Outcome::Fail(Status::kCannotWrite, path + " already exists");
    }
    return Outcome::Ok();
}

Outcome WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                        Replace replace) {
    const std::string folder = FolderOf(path);
    const StopSignalsDeferred stop_deferred;
    std::string temporary;
    UniqueFd file;
    for (int attempt = 0; attempt < 16 && file.get() < 0; ++attempt) {
        temporary = TemporaryName(folder);
        file = UniqueFd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.get() < 0 && errno != EEXIST) {
            break;
        }
    }
    if (file.get() < 0) {
        return Outcome::Fail(Status::kCannotWrite, "cannot write in " + folder + ": " + Why(errno));
    }
    int error = 0;
    // No fsync: it cost most of a run's start-up, and a thumbnail lost to a power cut is
    // made again. Every write and the close are still checked (ENOSPC, EDQUOT, EIO), and the
    // rename keeps OUTPUT either as it was or complete for every other reader.
    bool written = WriteAll(file.get(), bytes, error);
    if (::close(file.Release()) != 0 && written) {
        error = errno;
        written = false;
    }
    if (written) {
        error = MoveIntoPlace(temporary, path, replace);
        written = error == 0;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        if (error == EEXIST && replace == Replace::kNever) {
            return Outcome::Fail(Status::kCannotWrite, path + " already exists");
        }
        return Outcome::Fail(Status::kCannotWrite, "cannot write " + path + ": " + Why(error));
    }
    return Outcome::Ok();
}

}  // namespace thumbnailer
