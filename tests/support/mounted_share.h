// Test support: the pass-through FUSE share of plain_share.py (no hard links, no rename flags,
// optionally stalling on one file name), mounted for the life of one object.
#pragma once

#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include "tests/support/files.h"
#include "tests/support/thumbnailer_support.h"

namespace marrowlake {

class MountedShare {
  public:
    // Mounts backing at mount_point (both existing folders); options go to plain_share.py
    // after them (STALL_NAME SECONDS). Check Why() before use: it says why there is no share.
    MountedShare(const QString& backing, const QString& mount_point,
                 const QStringList& options = {})
        : mount_point_(mount_point) {
        const QString python = QStringLiteral("/usr/bin/python3");
        if (::geteuid() != 0) {
            why_ = QStringLiteral("mounting a FUSE file system here needs the superuser");
        } else if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
            why_ = QStringLiteral("this system has no /dev/fuse");
        } else if (RunProgram(python, {"-c", "import fusepy"}).exit_code != 0) {
            why_ = QStringLiteral("python3-fusepy is not installed (scripts/setup.sh installs it)");
        }
        if (!why_.isEmpty()) {
            return;
        }
        server_.start(python, QStringList{QStringLiteral(MARROWLAKE_SOURCE_DIR
                                                         "/tests/support/plain_share.py"),
                                          backing, mount_point} +
                                  options);
        if (!server_.waitForStarted()) {
            why_ = QStringLiteral("the FUSE file system did not start");
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(Mounted() || server_.state() == QProcess::NotRunning, 10000);
        if (!Mounted()) {
            why_ = QStringLiteral("the FUSE file system did not start: ") +
                   QString::fromLocal8Bit(server_.readAllStandardError());
        }
    }
    ~MountedShare() {
        if (server_.state() == QProcess::NotRunning) {
            return;
        }
        ::umount2(QFile::encodeName(mount_point_).constData(), MNT_DETACH);
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    MountedShare(const MountedShare&) = delete;
    MountedShare& operator=(const MountedShare&) = delete;

    // Empty when the share is mounted.
    const QString& Why() const { return why_; }

    // A dead share: its server stops answering anything (every call waits, and can still be
    // interrupted by a fatal signal, as none reached the server) until Resume().
    void Pause() const { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
    void Resume() const { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

  private:
    bool Mounted() const {
        return ReadFile(QStringLiteral("/proc/self/mountinfo"))
            .contains(" " + QFile::encodeName(mount_point_) + " ");
    }

    QString mount_point_;
    QProcess server_;
    QString why_;
};

}  // namespace marrowlake
