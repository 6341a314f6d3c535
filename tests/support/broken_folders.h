// Test support: folders that cannot hold a running converter, made for real: missing, a file in
// place of a folder, a small tmpfs mounted noexec, and one filled to the last byte. The mounts
// need the superuser and the mount command; Make() says why when it cannot make one.
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include "tests/support/files.h"

namespace marrowlake {

enum class BrokenKind { kMissing, kFile, kNoExec, kFull };

class BrokenFolder {
  public:
    BrokenFolder() = default;
    ~BrokenFolder() {
        if (mounted_) {
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        }
    }
    BrokenFolder(const BrokenFolder&) = delete;
    BrokenFolder& operator=(const BrokenFolder&) = delete;

    // Makes the kind of broken folder at path (which must not exist yet); the reason it could
    // not, or an empty text.
    QString Make(BrokenKind kind, const QString& path) {
        path_ = path;
        switch (kind) {
            case BrokenKind::kMissing:
                return {};
            case BrokenKind::kFile:
                return WriteFile(path, "a file, not a folder") ? QString()
                                                               : QStringLiteral("cannot write");
            case BrokenKind::kNoExec:
            case BrokenKind::kFull:
                break;
        }
        if (::geteuid() != 0) {
            return QStringLiteral("mounting a small file system needs the superuser");
        }
        if (!QDir().mkpath(path)) {
            return QStringLiteral("cannot make the mount point");
        }
        const QByteArray options = kind == BrokenKind::kNoExec ? "size=16m" : "size=64k";
        const unsigned long flags = kind == BrokenKind::kNoExec ? MS_NOEXEC : 0;
        if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", flags,
                    options.constData()) != 0) {
            return QStringLiteral("this system does not let the test mount a tmpfs");
        }
        mounted_ = true;
        if (kind == BrokenKind::kFull) {
            // Filled to the last block: nothing more fits, not even a small file.
            QFile filler(QDir(path).filePath(QStringLiteral("filler")));
            if (!filler.open(QIODevice::WriteOnly)) {
                return QStringLiteral("cannot fill the mount");
            }
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        return {};
    }

  private:
    QString path_;
    bool mounted_ = false;
};

}  // namespace marrowlake
