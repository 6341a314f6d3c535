#include "safe_output.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "contract/failure_reasons.h"
#include "contract/numbered_names.h"
#include "temporary_file.h"

namespace thumbnailer {
namespace {

std::string Why(int error) {
    return std::strerror(error);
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

// What a node that is never replaced is, in the reason; empty for one that may be (a regular
// file, a symbolic link) and for a folder, which has its own reason.
std::string SpecialKind(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return {};
}

Outcome NotReplaceable(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) {
        return Outcome::Fail(Status::kCannotWrite, "the output " + path + " is a folder");
    }
    return Outcome::Fail(Status::kCannotWrite, "the output " + path + " is " + SpecialKind(mode) +
                                                   "; only a regular file is replaced");
}

bool MayStandAtOutput(mode_t mode) {
    return S_ISREG(mode) || S_ISLNK(mode);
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
Outcome PlaceNew(const TemporaryFile& temporary, const std::string& path,
                 std::span<const std::uint8_t> bytes, const PlaceCalls& calls) {
    const char* from = temporary.Path().c_str();
    int error = calls.rename_with_flags(from, path.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (Unsupported(error)) {
        error = LinkIntoPlace(temporary.Path(), path, calls);
        // FAT answers EPERM to link(); a FUSE daemon without hard links ENOSYS or EPERM.
        if (Unsupported(error) || error == EPERM) {
            temporary.RemoveIfOurs();
            return CreateExclusively(path, bytes);
        }
    }
    if (error == 0) {
        return Outcome::Ok();
    }
    temporary.RemoveIfOurs();
    return error == EEXIST ? Taken(path) : CannotWrite(path, error);
}

// The numbered name beside path (contract/numbered_names.h).
std::string NumberedName(const std::string& path, int number) {
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return (folder == "/" ? "/" : folder + "/") + contract::NumberedName(name, number);
}

// Moves what stands under the temporary name `hidden` (not ours) to the first free numbered
// name beside path, without replacing anything. The name it is kept under: the numbered one, or
// `hidden` itself when the file system offers no way to place it without replacing.
std::string KeepAside(const std::string& hidden, const std::string& path, const PlaceCalls& calls) {
    for (int number = 2; number <= contract::kLastNumber; ++number) {
        std::string visible = NumberedName(path, number);  // not const: returned by moving
        int error = calls.rename_with_flags(hidden.c_str(), visible.c_str(), RENAME_NOREPLACE) == 0
                        ? 0
                        : errno;
        if (Unsupported(error)) {
            error = LinkIntoPlace(hidden, visible, calls);
        }
        if (error == 0) {
            return visible;
        }
        if (error != EEXIST) {
            break;
        }
    }
    return hidden;
}

// True when the file open at fd is exactly `bytes`.
bool HoldsExactly(int fd, std::span<const std::uint8_t> bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) != bytes.size()) {
        return false;
    }
    std::vector<std::uint8_t> read_back(bytes.size() + 1);
    std::size_t got = 0;
    while (got < read_back.size()) {
        const ssize_t n =
            ::pread(fd, read_back.data() + got, read_back.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got == bytes.size() && std::equal(bytes.begin(), bytes.end(), read_back.begin());
}

// After an exchange was undone: what stands under the temporary name now is removed only if
// it is our file still holding exactly what we wrote. Anything else (our file with a user's
// data written into it while it stood at path, or a file moved to path meanwhile) is kept under
// a visible name, and the outcome says which.
Outcome AfterUndo(const TemporaryFile& temporary, const std::string& path,
                  std::span<const std::uint8_t> bytes, const PlaceCalls& calls) {
    Outcome outcome = Taken(path);
    struct stat now {};
    if (::lstat(temporary.Path().c_str(), &now) != 0) {
        return outcome;  // nothing there to keep or to remove
    }
    if (temporary.IsAt(temporary.Path()) && HoldsExactly(temporary.LockedFd(), bytes)) {
        // A writer that opened our file at path and writes only after this comparison writes
        // into a removed file: the window left (no system call removes a name only while its
        // file is closed everywhere).
        temporary.RemoveIfOurs();
        return outcome;
    }
    outcome.kept = KeepAside(temporary.Path(), path, calls);
    return outcome;
}

// Puts the finished temporary file at path in place of the verified file found there, or
// refuses. The temporary name is gone afterwards, or holds a file that could not be moved to a
// visible name (then `kept` names it).
Outcome ReplaceVerified(const TemporaryFile& temporary, const std::string& path,
                        std::span<const std::uint8_t> bytes, const Verified& verified,
                        const ReplaceCheck& is_replaceable, const PlaceCalls& calls) {
    const std::string& hidden = temporary.Path();
    // From the exchange to its undoing a file that is not ours may stand under the temporary
    // name: no sweep may look at the folder meanwhile.
    const FolderLock no_sweep(FolderOf(path), FolderLock::Kind::kShared);
    if (calls.rename_with_flags(hidden.c_str(), path.c_str(), RENAME_EXCHANGE) == 0) {
        // What came out is under the temporary name now: ours to remove only if it is what was
        // verified, and the check still accepts it (its content digest read again).
        if (StillReplaceable(hidden, verified, is_replaceable)) {
            ::unlink(hidden.c_str());
            return Outcome::Ok();
        }
        if (calls.rename_with_flags(hidden.c_str(), path.c_str(), RENAME_EXCHANGE) != 0) {
            Outcome failed =
                Outcome::Fail(Status::kCannotWrite,
                              "cannot put back the file found at " + path + ": " + Why(errno));
            failed.kept = KeepAside(hidden, path, calls);
            return failed;
        }
        return AfterUndo(temporary, path, bytes, calls);
    }
    const int error = errno;
    if (error == ENOENT) {
        // Gone since it was verified (or our own file is): place it as a new file.
        if (temporary.IsAt(hidden)) {
            return PlaceNew(temporary, path, bytes, calls);
        }
        return CannotWrite(path, error);
    }
    if (!Unsupported(error)) {
        temporary.RemoveIfOurs();
        return CannotWrite(path, error);
    }
    // No exchange on this file system: check, then rename at once. Something put at path
    // between the two calls would be replaced; nothing narrower exists here.
    if (struct stat now{}; ::lstat(path.c_str(), &now) != 0 && errno == ENOENT) {
        return PlaceNew(temporary, path, bytes, calls);  // gone since it was verified
    }
    if (!StillReplaceable(path, verified, is_replaceable)) {
        temporary.RemoveIfOurs();
        return Taken(path);
    }
    if (::rename(hidden.c_str(), path.c_str()) != 0) {
        const int rename_error = errno;
        temporary.RemoveIfOurs();
        return CannotWrite(path, rename_error);
    }
    return Outcome::Ok();
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool AnythingButAFolder(int /*fd*/) {
    return true;  // the caller refuses a folder, a device, a FIFO and a socket already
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

Outcome OpenInput(const std::string& path, UniqueFd& fd, FileIdentity& identity) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused just below.
    fd = UniqueFd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return Outcome::Fail(Status::kBadInput,
                             contract::ReasonWords(contract::Reason::kCannotOpen, {Why(errno)}));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        return Outcome::Fail(Status::kBadInput,
                             contract::ReasonWords(contract::Reason::kCannotOpen, {Why(errno)}));
    }
    if (!S_ISREG(info.st_mode)) {
        return Outcome::Fail(Status::kBadInput,
                             contract::ReasonWords(contract::Reason::kNotRegularFile));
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
        // Judged by lstat alone: a device or FIFO is never opened, and a link to one is a link.
        if (!follow && !MayStandAtOutput(info.st_mode)) {
            return NotReplaceable(path, info.st_mode);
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
    Outcome created;
    TemporaryFile temporary = TemporaryFile::Create(folder, created);
    if (!created.ok()) {
        return created;
    }
    // No fsync: it cost most of a run's start-up, and a thumbnail lost to a power cut is
    // made again. Every write and the close are still checked (ENOSPC, EDQUOT, EIO), and the
    // rename keeps OUTPUT either as it was or complete for every other reader.
    int error = 0;
    bool written = WriteAll(temporary.WriteFd().get(), bytes, error);
    if (::close(temporary.WriteFd().Release()) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written) {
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
        return CannotWrite(path, errno);
    }
    if (!MayStandAtOutput(found.st_mode)) {
        return NotReplaceable(path, found.st_mode);
    }
    const Verified verified = Verified::Of(found);
    if (!StillReplaceable(path, verified, is_replaceable)) {
        return Taken(path);
    }
    return ReplaceVerified(temporary, path, bytes, verified, is_replaceable, calls);
}

}  // namespace thumbnailer
