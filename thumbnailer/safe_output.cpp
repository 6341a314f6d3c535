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

int SystemRename(int folder, const char* from, const char* to, unsigned flags) {
    return ::renameat2(folder, from, folder, to, flags);
}

int SystemLink(int folder, const char* from, const char* to) {
    return ::linkat(folder, from, folder, to, 0);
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

// Whether name in the folder (not followed) is still the verified file and is_replaceable still
// says yes. A regular file is opened to be read; anything else never is.
bool StillReplaceable(int folder, const std::string& name, const Verified& verified,
                      const ReplaceCheck& is_replaceable) {
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !verified.Same(info)) {
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        return is_replaceable(-1);
    }
    const UniqueFd fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    return fd.get() >= 0 && ::fstat(fd.get(), &opened) == 0 && verified.Same(opened) &&
           is_replaceable(fd.get());
}

Outcome Taken(const std::string& path) {
    return Outcome::Fail(Status::kCannotWrite, path + " already exists");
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

// Gives the open file the dates, when there are any. A refusal is ignored: a date is not worth
// a picture.
void Date(int fd, const FileDates* dates) {
    if (dates != nullptr) {
        const timespec times[2] = {dates->accessed, dates->modified};
        ::futimens(fd, times);
    }
}

// Writes bytes to the open file, dates it and closes it, checking every write and the close
// (which reports a share's late write errors). 0 or an errno value.
int WriteDateAndClose(UniqueFd& file, std::span<const std::uint8_t> bytes, const FileDates* dates) {
    int error = 0;
    bool written = WriteAll(file.get(), bytes, error);
    if (written) {
        Date(file.get(), dates);
    }
    if (::close(file.Release()) != 0 && written) {
        error = errno;
        written = false;
    }
    return written ? 0 : error;
}

// The last way to place a new file without replacing anything: OUTPUT itself created
// exclusively and written. On any failure it is removed, but only while the name still holds
// the file this call created.
Outcome CreateExclusively(const OutputPlace& place, std::span<const std::uint8_t> bytes,
                          const FileDates* dates) {
    const char* name = place.Name().c_str();
    UniqueFd file(
        ::openat(place.Folder(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        return errno == EEXIST ? Taken(place.Path()) : CannotWrite(place.Path(), errno);
    }
    struct stat created {};
    const bool identified = ::fstat(file.get(), &created) == 0;
    if (const int error = WriteDateAndClose(file, bytes, dates); error != 0) {
        struct stat now {};
        if (identified && ::fstatat(place.Folder(), name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == created.st_dev && now.st_ino == created.st_ino) {
            ::unlinkat(place.Folder(), name, 0);
        }
        return CannotWrite(place.Path(), error);
    }
    return Outcome::Ok();
}

// Puts the finished temporary file at the place without replacing anything: an exclusive
// rename, else a hard link, else the name created exclusively. A taken name never leads to a
// fallback. The temporary file is gone afterwards, whatever happened.
Outcome PlaceNew(const TemporaryFile& temporary, const OutputPlace& place,
                 std::span<const std::uint8_t> bytes, const PlaceCalls& calls,
                 const FileDates* dates) {
    const int folder = place.Folder();
    const char* from = temporary.Name().c_str();
    int error = calls.rename_with_flags(folder, from, place.Name().c_str(), RENAME_NOREPLACE) == 0
                    ? 0
                    : errno;
    if (Unsupported(error)) {
        error = LinkIntoPlace(folder, temporary.Name(), place.Name(), calls);
        // FAT answers EPERM to link(); a FUSE daemon without hard links ENOSYS or EPERM.
        if (Unsupported(error) || error == EPERM) {
            temporary.RemoveIfOurs();
            return CreateExclusively(place, bytes, dates);
        }
    }
    if (error == 0) {
        return Outcome::Ok();
    }
    temporary.RemoveIfOurs();
    return error == EEXIST ? Taken(place.Path()) : CannotWrite(place.Path(), error);
}

// Moves what stands under the temporary name `hidden` (not ours) to the first free numbered
// name beside the output (contract/numbered_names.h), without replacing anything. The path it
// is kept under: the numbered one, or the temporary one when the file system offers no way to
// place it without replacing.
std::string KeepAside(const TemporaryFile& hidden, const OutputPlace& place,
                      const PlaceCalls& calls) {
    for (int number = 2; number <= contract::kLastNumber; ++number) {
        const std::string visible = contract::NumberedName(place.Name(), number);
        int error = calls.rename_with_flags(place.Folder(), hidden.Name().c_str(), visible.c_str(),
                                            RENAME_NOREPLACE) == 0
                        ? 0
                        : errno;
        if (Unsupported(error)) {
            error = LinkIntoPlace(place.Folder(), hidden.Name(), visible, calls);
        }
        if (error == 0) {
            return place.PathOf(visible);
        }
        if (error != EEXIST) {
            break;
        }
    }
    return hidden.Path();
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
Outcome AfterUndo(const TemporaryFile& temporary, const OutputPlace& place,
                  std::span<const std::uint8_t> bytes, const PlaceCalls& calls) {
    Outcome outcome = Taken(place.Path());
    struct stat now {};
    if (::fstatat(place.Folder(), temporary.Name().c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) {
        return outcome;  // nothing there to keep or to remove
    }
    if (temporary.IsAt(temporary.Name()) && HoldsExactly(temporary.LockedFd(), bytes)) {
        // A writer that opened our file at path and writes only after this comparison writes
        // into a removed file: the window left (no system call removes a name only while its
        // file is closed everywhere).
        temporary.RemoveIfOurs();
        return outcome;
    }
    outcome.kept = KeepAside(temporary, place, calls);
    return outcome;
}

// Puts the finished temporary file at the place in place of the verified file found there, or
// refuses. The temporary name is gone afterwards, or holds a file that could not be moved to a
// visible name (then `kept` names it).
Outcome ReplaceVerified(const TemporaryFile& temporary, const OutputPlace& place,
                        std::span<const std::uint8_t> bytes, const Verified& verified,
                        const ReplaceCheck& is_replaceable, const PlaceCalls& calls,
                        const FileDates* dates) {
    const int folder = place.Folder();
    const char* hidden = temporary.Name().c_str();
    const char* name = place.Name().c_str();
    const std::string& path = place.Path();
    // From the exchange to its undoing a file that is not ours may stand under the temporary
    // name: no sweep may look at the folder meanwhile.
    const FolderLock no_sweep(folder, FolderLock::Kind::kShared);
    if (calls.rename_with_flags(folder, hidden, name, RENAME_EXCHANGE) == 0) {
        // What came out is under the temporary name now: ours to remove only if it is what was
        // verified, and the check still accepts it (its content digest read again).
        if (StillReplaceable(folder, hidden, verified, is_replaceable)) {
            ::unlinkat(folder, hidden, 0);
            return Outcome::Ok();
        }
        if (calls.rename_with_flags(folder, hidden, name, RENAME_EXCHANGE) != 0) {
            Outcome failed =
                Outcome::Fail(Status::kCannotWrite,
                              "cannot put back the file found at " + path + ": " + Why(errno));
            failed.kept = KeepAside(temporary, place, calls);
            return failed;
        }
        return AfterUndo(temporary, place, bytes, calls);
    }
    const int error = errno;
    if (error == ENOENT) {
        // Gone since it was verified (or our own file is): place it as a new file.
        if (temporary.IsAt(hidden)) {
            return PlaceNew(temporary, place, bytes, calls, dates);
        }
        return CannotWrite(path, error);
    }
    if (!Unsupported(error)) {
        temporary.RemoveIfOurs();
        return CannotWrite(path, error);
    }
    // No exchange on this file system: check, then rename at once. Something put at the name
    // between the two calls would be replaced; nothing narrower exists here.
    if (struct stat now{};
        ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        return PlaceNew(temporary, place, bytes, calls, dates);  // gone since it was verified
    }
    if (!StillReplaceable(folder, name, verified, is_replaceable)) {
        temporary.RemoveIfOurs();
        return Taken(path);
    }
    if (::renameat(folder, hidden, folder, name) != 0) {
        const int rename_error = errno;
        temporary.RemoveIfOurs();
        return CannotWrite(path, rename_error);
    }
    return Outcome::Ok();
}

}  // namespace

bool AnythingButAFolder(int /*fd*/) {
    return true;  // the caller refuses a folder, a device, a FIFO and a socket already
}

PlaceCalls SystemPlaceCalls() {
    return {SystemRename, SystemLink};
}

int LinkIntoPlace(int folder, const std::string& from, const std::string& to,
                  const PlaceCalls& calls) {
    if (calls.link(folder, from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlinkat(folder, from.c_str(), 0);
    return 0;
}

int LinkIntoPlace(const std::string& from, const std::string& to, const PlaceCalls& calls) {
    return LinkIntoPlace(AT_FDCWD, from, to, calls);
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

Outcome CheckOutput(const OutputPlace& place, const FileIdentity& input, Replace replace) {
    if (place.Folder() < 0) {
        return Outcome::Ok();  // the write says why
    }
    const std::string& path = place.Path();
    struct stat info {};
    bool exists = false;
    for (const bool follow : {false, true}) {
        if (::fstatat(place.Folder(), place.Name().c_str(), &info,
                      follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENAMETOOLONG) {
                return CannotWrite(path, errno);
            }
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
    return WriteAtomically(OutputPlace::Open(path), bytes, replace, is_replaceable, calls);
}

Outcome WriteAtomically(const OutputPlace& place, std::span<const std::uint8_t> bytes,
                        Replace replace, const ReplaceCheck& is_replaceable,
                        const PlaceCalls& calls, const FileDates* dates) {
    if (place.Folder() < 0) {
        return place.Problem();
    }
    const std::string& path = place.Path();
    const StopSignalsDeferred stop_deferred;
    Outcome created;
    TemporaryFile temporary = TemporaryFile::Create(place.Folder(), place.FolderPath(), created);
    if (!created.ok()) {
        return created;
    }
    // No fsync: it cost most of a run's start-up, and a thumbnail lost to a power cut is
    // made again. Every write and the close are still checked (ENOSPC, EDQUOT, EIO), and the
    // rename keeps OUTPUT either as it was or complete for every other reader.
    if (const int error = WriteDateAndClose(temporary.WriteFd(), bytes, dates); error != 0) {
        return CannotWrite(path, error);
    }
    if (replace == Replace::kNever) {
        return PlaceNew(temporary, place, bytes, calls, dates);
    }
    // Verify what is at OUTPUT now, after the pixel work: this is what may be replaced.
    struct stat found {};
    if (::fstatat(place.Folder(), place.Name().c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return PlaceNew(temporary, place, bytes, calls, dates);
        }
        return CannotWrite(path, errno);
    }
    if (!MayStandAtOutput(found.st_mode)) {
        return NotReplaceable(path, found.st_mode);
    }
    const Verified verified = Verified::Of(found);
    if (!StillReplaceable(place.Folder(), place.Name(), verified, is_replaceable)) {
        return Taken(path);
    }
    return ReplaceVerified(temporary, place, bytes, verified, is_replaceable, calls, dates);
}

}  // namespace thumbnailer
