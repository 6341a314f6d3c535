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

// Refuses an OUTPUT that is a folder or that is the input itself (same device and inode,
// whether by the same name, a hard link or a symbolic link).
Outcome CheckOutput(const std::string& path, const FileIdentity& input);

// Writes bytes to a new exclusively created file in OUTPUT's folder, closes it (every write
// and the close checked, no fsync) and renames it over OUTPUT, so OUTPUT is either untouched or
// complete. A symbolic link at OUTPUT is replaced, not written through. Nothing is left behind
// on failure.
Outcome WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace thumbnailer
