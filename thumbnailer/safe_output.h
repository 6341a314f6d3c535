// File handling that can never cost a user a file: a regular input only, an output written
// to a temporary file beside it and renamed into place.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "file_dates.h"
#include "outcome.h"
#include "output_place.h"
#include "unique_fd.h"

namespace thumbnailer {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Opens INPUT read-only without blocking (a FIFO or device is refused, never read) and
// requires a regular file after following links.
Outcome OpenInput(const std::string& path, UniqueFd& fd, FileIdentity& identity);

// Whether the finished thumbnail may take the place of something already at OUTPUT.
enum class Replace { kAllowed, kNever };

// Refuses an OUTPUT that is a folder, a device, a FIFO or a socket (only a regular file or a
// symbolic link is ever replaced; judged by lstat, never opened), or that is the input itself
// (same device and inode, whether by the same name, a hard link or a symbolic link), and with
// kNever anything at all there (a dangling symbolic link too), so no pixel work is spent on a
// name that is taken.
// A name too long for the file system fails as such. Judged in the place's open folder; a place
// whose folder could not be opened passes (its write reports why).
Outcome CheckOutput(const OutputPlace& place, const FileIdentity& input,
                    Replace replace = Replace::kAllowed);

// Decides whether what is at OUTPUT may be replaced. fd is that file opened read-only, or -1
// when it is not a regular file (a symbolic link, a FIFO, a device: never opened).
using ReplaceCheck = std::function<bool(int fd)>;

// Anything that is not a folder may be replaced: the converter's own rule while the caller has
// no stricter one.
bool AnythingButAFolder(int fd);

// The system calls that put a finished file in place, both names in the open folder. Tests
// take away what some file systems lack (FUSE folders of phones and shares have no
// RENAME_NOREPLACE, RENAME_EXCHANGE or hard links): a call then fails as it does there. Each
// returns 0, or -1 with errno set. Tests also act between the calls, as another process would.
struct PlaceCalls {
    std::function<int(int folder, const char* from, const char* to, unsigned flags)>
        rename_with_flags;
    std::function<int(int folder, const char* from, const char* to)> link;
};
// The real calls.
PlaceCalls SystemPlaceCalls();

// Writes bytes to a new exclusively created temporary file in OUTPUT's open folder (TemporaryFile:
// named as ours and locked while it exists), closes it (every write and the close checked, no
// fsync) and puts it at OUTPUT, so OUTPUT is either untouched or complete, and a symbolic link
// there is never written through. Nothing is left behind on failure, and nothing but a regular
// file or a symbolic link is ever replaced.
//
// kNever, and kAllowed while nothing is at OUTPUT: placed without replacing anything that
// appears there meanwhile; such a name fails with "<OUTPUT> already exists". Where the file
// system has neither an exclusive rename nor hard links, OUTPUT itself is created exclusively
// (O_EXCL) and written, and removed again on any failure.
//
// kAllowed with something at OUTPUT: it is replaced only if is_replaceable says so when it is
// verified, and only if, at the replacement, it is still that verified file. Where the file
// system can exchange two names atomically, the new file and OUTPUT are exchanged, the file that
// came out is checked, and exchanged back if it is not the verified one; elsewhere the check
// comes just before a plain rename (a window of one system call, in which a file, FIFO or
// device put at OUTPUT would be replaced). A refusal fails with "<OUTPUT> already exists", so
// the caller can take another name.
//
// Undoing an exchange removes the file that comes back only when it is byte for byte `bytes`:
// anything else (a user's copy written into our file while it stood at OUTPUT, a file moved to
// OUTPUT in that moment) is kept under the first free "<stem> (n)<ext>" beside OUTPUT, placed
// without replacing anything, and named in the outcome's `kept`.
//
// What no system call closes, and is left: a writer that opened the file at OUTPUT during the
// exchange without truncating it and writes only after the comparison (or, on success, after
// the check of the replaced thumbnail) writes into a file that is then removed; where the file
// system has no exchange, something put at OUTPUT between the check and the rename is replaced.
//
// With dates, the written file gets them through its own descriptor before it takes its name,
// so nothing that comes to OUTPUT afterwards is touched; a file system that refuses them keeps
// the thumbnail with its own date.
Outcome WriteAtomically(const OutputPlace& place, std::span<const std::uint8_t> bytes,
                        Replace replace = Replace::kAllowed,
                        const ReplaceCheck& is_replaceable = AnythingButAFolder,
                        const PlaceCalls& calls = SystemPlaceCalls(),
                        const FileDates* dates = nullptr);
// The same at a path (its folder opened as OutputPlace::Open does).
Outcome WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                        Replace replace = Replace::kAllowed,
                        const ReplaceCheck& is_replaceable = AnythingButAFolder,
                        const PlaceCalls& calls = SystemPlaceCalls());

// The exclusive rename's fallback where renameat2 cannot refuse to replace (old kernels, some
// file systems): a hard link, which never replaces either, then `from` removed. 0 or an errno
// value (EEXIST when `to` is taken, and then `from` is still there). Names in the open folder,
// or paths with AT_FDCWD.
int LinkIntoPlace(int folder, const std::string& from, const std::string& to,
                  const PlaceCalls& calls = SystemPlaceCalls());
int LinkIntoPlace(const std::string& from, const std::string& to,
                  const PlaceCalls& calls = SystemPlaceCalls());

}  // namespace thumbnailer
