// The private folder a run's converter is written into: where it may go, how it is made and
// locked for the life of the run, and how the folders of runs whose program is gone are swept.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace marrowlake {

// The folders a converter folder may be made in, in the order they are tried: TEMP (when set),
// XDG_RUNTIME_DIR, TMPDIR, /tmp, the user's cache folder, those on a network or FUSE file system
// (a share) after the others. Unset and relative values are left out (a relative one would put
// the folder wherever the program happens to be started), and so is a folder named twice.
QStringList ConverterFolderBases();

// A new owner-only folder, "marrowlake-XXXXXX", made exclusively in a base folder. It holds a
// lock file whose lock lasts as long as this object: the proof for SweepConverterFolders that
// the folder is in use. Destroying it (or Remove()) deletes the folder and all it holds.
class ConverterFolder {
  public:
    struct Result;
    static Result Make(const QString& base);

    ~ConverterFolder();
    ConverterFolder(ConverterFolder&& other) noexcept;
    ConverterFolder& operator=(ConverterFolder&& other) noexcept;
    ConverterFolder(const ConverterFolder&) = delete;
    ConverterFolder& operator=(const ConverterFolder&) = delete;

    const QString& Path() const { return path_; }
    // Deletes the folder's files and the folder; safe to call more than once. On a share the
    // removal is waited for only briefly (it goes on by itself), so a share that stopped
    // answering never holds the caller; elsewhere it is done when this returns.
    void Remove();

  private:
    ConverterFolder(QString path, int lock_fd, bool may_stall)
        : path_(std::move(path)), lock_fd_(lock_fd), may_stall_(may_stall) {}

    QString path_;
    int lock_fd_ = -1;
    bool may_stall_ = false;
};

struct ConverterFolder::Result {
    std::optional<ConverterFolder> folder;
    QString error;  // the system's own reason, e.g. "No space left on device"
};

// Removes, from any thread, every converter folder of this process that is not removed yet: for
// an exit that cannot wait for the window thread (stuck in a call that does not return), whose
// own removal would never come. Holds no lock of the window thread's for long.
void RemoveHeldConverterFolders();

// Removes the converter folders in bases that no running program holds (their program ended
// without removing them: killed, or the machine stopped). A folder whose lock is held, one
// without a lock file, one of another user, and anything that is not a folder are left alone.
// Returns how many folders were removed.
int SweepConverterFolders(const QStringList& bases = ConverterFolderBases());

}  // namespace marrowlake
