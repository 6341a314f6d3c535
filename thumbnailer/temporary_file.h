// The converter's temporary files in the output folder: named so that they say they are ours,
// locked while the converter that writes one lives, and removed by a later converter when one
// that was killed left it behind.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>

#include "outcome.h"
#include "unique_fd.h"

namespace thumbnailer {

// ".marrowlake-tmp-" and 8 lowercase hexadecimal digits: hidden, short (it fits beside an output
// whose own name is at the file system's limit), and like no name a user gives a file.
inline constexpr std::string_view kTemporaryPrefix = ".marrowlake-tmp-";
bool IsTemporaryName(std::string_view name);

// A new, empty temporary file in a folder, created exclusively and locked (flock) for as long as
// this object lives, so no other converter's sweep takes it for a leftover. Destroying it
// removes the name, but only while the name still holds this file. Every call acts on the
// folder as it was opened, whatever its path leads to later.
class TemporaryFile {
  public:
    // An open, locked file in the open folder (`folder_path` for the messages); or the reason
    // there is none in `outcome`.
    static TemporaryFile Create(int folder, const std::string& folder_path, Outcome& outcome);
    // The same in the folder a path names.
    static TemporaryFile Create(const std::string& folder, Outcome& outcome);

    TemporaryFile(TemporaryFile&& other) noexcept
        : path_(std::exchange(other.path_, {})),
          name_(std::exchange(other.name_, {})),
          folder_(std::move(other.folder_)),
          write_fd_(std::move(other.write_fd_)),
          lock_fd_(std::move(other.lock_fd_)),
          identity_(other.identity_) {}
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // The path for the messages; the name in the folder for the calls.
    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }
    int Folder() const { return folder_.get(); }
    // The descriptor to write through; the lock is held by another one, so closing this one (and
    // checking the close, which reports a share's late write errors) keeps the file locked.
    UniqueFd& WriteFd() { return write_fd_; }
    // Reads the file through the locked descriptor, whichever name it has now.
    int LockedFd() const { return lock_fd_.get(); }
    const struct stat& Identity() const { return identity_; }
    // True while `name` in the folder (not followed) is this file.
    bool IsAt(const std::string& name) const;
    // Removes the temporary name if it still holds this file.
    void RemoveIfOurs() const;

  private:
    TemporaryFile() = default;

    std::string path_;
    std::string name_;
    UniqueFd folder_;  // its own descriptor of the folder, valid as long as the file
    UniqueFd write_fd_;
    UniqueFd lock_fd_;
    struct stat identity_ {};
};

// A lock on a folder for the moments when a file that is not ours may stand under a temporary
// name (between an exchange and its undoing): writers hold it shared, a sweep holds it alone,
// so a sweep never sees such a file. Where the file system has no locks it holds nothing.
class FolderLock {
  public:
    enum class Kind { kShared, kAlone };
    // Locks the open folder through a descriptor of its own (a lock is per opening).
    FolderLock(int folder, Kind kind);
    // False when the lock could not be taken (no locks on this file system, or no folder).
    bool held() const { return held_; }

  private:
    UniqueFd fd_;
    bool held_ = false;
};

// Removes from the open `folder` the temporary files that converters killed before they finished
// left behind: a name of our pattern, a regular file of this user with no other name, not locked by
// a live converter, empty or beginning like a JPEG. Anything else, and everything on a file
// system without locks, is left alone. Failures are ignored: the sweep only tidies up.
// Returns how many were removed. Left: a file renamed onto such a name between the
// last check and the removal (one call), and on a network share, converters of other machines
// (folder locks there are local to each machine; the files' own locks are shared).
int SweepLeftovers(int folder);

}  // namespace thumbnailer
