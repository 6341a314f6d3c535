// File handling that can never cost a user a file: a regular input only, an output written
// to a temporary file beside it and renamed into place.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>

#include "outcome.h"

namespace thumbnailer {

// Owns a file descriptor.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    int Release();

  private:
    int fd_ = -1;
};

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Opens INPUT read-only without blocking (a FIFO or device is refused, never read) and
// requires a regular file after following links.
Outcome OpenInput(const std::string& path, UniqueFd& fd, FileIdentity& identity);

// Whether the finished thumbnail may take the place of something already at OUTPUT.
enum class Replace { kAllowed, kNever };

// Refuses an OUTPUT that is a folder or that is the input itself (same device and inode,
// whether by the same name, a hard link or a symbolic link), and with kNever anything at all
// there (a dangling symbolic link too), so no pixel work is spent on a name that is taken.
Outcome CheckOutput(const std::string& path, const FileIdentity& input,
                    Replace replace = Replace::kAllowed);

// Writes bytes to a new exclusively created file in OUTPUT's folder, closes it (every write
// and the close checked, no fsync) and renames it to OUTPUT, so OUTPUT is either untouched or
// complete. With kAllowed whatever is at OUTPUT is replaced (a symbolic link too, never written
// through); with kNever the rename is exclusive, so a name taken meanwhile stays as it is and
// the write fails. Nothing is left behind on failure.
Outcome WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                        Replace replace = Replace::kAllowed);

// The exclusive rename's fallback where renameat2 cannot refuse to replace (old kernels, some
// file systems): a hard link, which never replaces either, then `from` removed. 0 or an errno
// value (EEXIST when `to` is taken, and then `from` is still there).
int LinkIntoPlace(const std::string& from, const std::string& to);

}  // namespace thumbnailer
