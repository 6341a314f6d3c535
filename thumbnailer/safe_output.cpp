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

int SystemRename(const char* from, const char* to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

int SystemLink(const char* from, const char* to) {
    return ::link(from, to);
}

// The errors of a file system that lacks a way of placing a file (as opposed to a name that is
// taken, or a real failure such as no space).
bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// What was verified at OUTPUT. The ctime is not kept: the exchange itself sets it (ext4,
// tmpfs), so it cannot tell an untouched file from a rewritten one afterwards; a rewrite
// shows in the inode, size or mtime, and the mark is read again.
struct Verified {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec mtime{};
    mode_t type = 0;

    static Verified Of(const struct stat& info) {
        return {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_mode & S_IFMT};
    }
    bool Same(const struct stat& info) const {
        return info.st_dev == device && info.st_ino == inode && info.st_size == size &&
               info.st_mtim.tv_sec == mtime.tv_sec && info.st_mtim.tv_nsec == mtime.tv_nsec &&
               (info.st_mode & S_IFMT) == type;
    }
};

// Whether name (not followed) is still the verified file and is_replaceable still says yes.
// A regular file is opened to be read; anything else never is.
bool StillReplaceable(const std::string& name, const Verified& verified,
                      const ReplaceCheck& is_replaceable) {
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0 || !verified.Same(info)) {
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        return is_replaceable(-1);
    }
    const UniqueFd fd(
        ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    return fd.get() >= 0 && ::fstat(fd.get(), &opened) == 0 && verified.Same(opened) &&
           is_replaceable(fd.get());
}

Outcome Taken(const std::string& path) {
    return Outcome::Fail(Status::kCannotWrite, path + " already exists");
}

Outcome CannotWrite(const std::string& path, int error) {
    return Outcome::Fail(Status::kCannotWrite, "cannot write " + path + ": " + Why(error));
}

// The last way to place a new file without replacing anything: OUTPUT itself created
// exclusively and written. On any failure it is removed, but only while the name still holds
// the file this call created.
Outcome CreateExclusively(const std::string& path, std::span<const std::uint8_t> bytes) {
    UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        return errno == EEXIST ? Taken(path) : CannotWrite(path, errno);
    }
    struct stat created {};
    const bool identified = ::fstat(file.get(), &created) == 0;
    int error = 0;
    bool written = WriteAll(file.get(), bytes, error);
    if (::close(file.Release()) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written) {
        struct stat now {};
        if (identified && ::lstat(path.c_str(), &now) == 0 && now.st_dev == created.st_dev &&
            now.st_ino == created.st_ino) {
            ::unlink(path.c_str());
        }
        return CannotWrite(path, error);
    }
    return Outcome::Ok();
}

// Puts the finished temporary file at path without replacing anything: an exclusive rename,
// else a hard link, else path created exclusively. A taken name never leads to a fallback.
// The temporary file is gone afterwards, whatever happened.
Outcome PlaceNew(const std::string& temporary, const std::string& path,
                 std::span<const std::uint8_t> bytes, const PlaceCalls& calls) {
    int error =
        calls.rename_with_flags(temporary.c_str(), path.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (Unsupported(error)) {
        error = LinkIntoPlace(temporary, path, calls);
        // FAT answers EPERM to link(); a FUSE daemon without hard links ENOSYS or EPERM.
        if (Unsupported(error) || error == EPERM) {
            ::unlink(temporary.c_str());
            return CreateExclusively(path, bytes);
        }
    }
    if (error == 0) {
        return Outcome::Ok();
    }
    ::unlink(temporary.c_str());
    return error == EEXIST ? Taken(path) : CannotWrite(path, error);
}

// Puts the finished temporary file at path in place of the verified file found there, or
// refuses. The temporary file is gone afterwards, unless the exchange back failed (then the
// file found at path is kept under the temporary name, and the reason says so).
Outcome ReplaceVerified(const std::string& temporary, const struct stat& ours,
                        const std::string& path, std::span<const std::uint8_t> bytes,
                        const Verified& verified, const ReplaceCheck& is_replaceable,
                        const PlaceCalls& calls) {
    const auto remove_ours = [&temporary] { ::unlink(temporary.c_str()); };
    if (calls.rename_with_flags(temporary.c_str(), path.c_str(), RENAME_EXCHANGE) == 0) {
        // What came out is under the temporary name now: ours to remove only if it is what was
        // verified.
        if (StillReplaceable(temporary, verified, is_replaceable)) {
            remove_ours();
            return Outcome::Ok();
        }
        if (calls.rename_with_flags(temporary.c_str(), path.c_str(), RENAME_EXCHANGE) != 0) {
            return Outcome::Fail(Status::kCannotWrite, "cannot put back the file found at " + path +
                                                           ": " + Why(errno) + "; it is kept as " +
                                                           temporary);
        }
        struct stat back {};
        if (::lstat(temporary.c_str(), &back) == 0 && back.st_dev == ours.st_dev &&
            back.st_ino == ours.st_ino) {
            remove_ours();
        }
        return Taken(path);
    }
    const int error = errno;
    if (error == ENOENT) {
        // Gone since it was verified (or our own file is): place it as a new file.
        struct stat still {};
        if (::lstat(temporary.c_str(), &still) == 0) {
            return PlaceNew(temporary, path, bytes, calls);
        }
        return CannotWrite(path, error);
    }
    if (!Unsupported(error)) {
        remove_ours();
        return CannotWrite(path, error);
    }
    // No exchange on this file system: check, then rename at once. Something put at path
    // between the two calls would be replaced; nothing narrower exists here.
    if (struct stat now{}; ::lstat(path.c_str(), &now) != 0 && errno == ENOENT) {
        return PlaceNew(temporary, path, bytes, calls);  // gone since it was verified
    }
    if (!StillReplaceable(path, verified, is_replaceable)) {
        remove_ours();
        return Taken(path);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int rename_error = errno;
        remove_ours();
        return CannotWrite(path, rename_error);
    }
    return Outcome::Ok();
}

}  // namespace

bool AnythingButAFolder(int /*fd*/) {
    return true;  // CheckOutput has refused a folder already, and the verification does too
}

PlaceCalls SystemPlaceCalls() {
    return {SystemRename, SystemLink};
}

int LinkIntoPlace(const std::string& from, const std::string& to, const PlaceCalls& calls) {
    if (calls.link(from.c_str(), to.c_str()) != 0) {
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
                        Replace replace, const ReplaceCheck& is_replaceable,
                        const PlaceCalls& calls) {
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
    struct stat ours {};  // to know our file again after an exchange back
    bool written = ::fstat(file.get(), &ours) == 0;
    error = written ? 0 : errno;
    written = written && WriteAll(file.get(), bytes, error);
    if (::close(file.Release()) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return CannotWrite(path, error);
    }
    if (replace == Replace::kNever) {
        return PlaceNew(temporary, path, bytes, calls);
    }
    // Verify what is at OUTPUT now, after the pixel work: this is what may be replaced.
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) {
        if (errno == ENOENT) {
            return PlaceNew(temporary, path, bytes, calls);
        }
        const int lstat_error = errno;
        ::unlink(temporary.c_str());
        return CannotWrite(path, lstat_error);
    }
    const Verified verified = Verified::Of(found);
    if (S_ISDIR(found.st_mode) || !StillReplaceable(path, verified, is_replaceable)) {
        ::unlink(temporary.c_str());
        return S_ISDIR(found.st_mode)
                   ? Outcome::Fail(Status::kCannotWrite, "the output " + path + " is a folder")
                   : Taken(path);
    }
    return ReplaceVerified(temporary, ours, path, bytes, verified, is_replaceable, calls);
}

}  // namespace thumbnailer
