/*
 * Reads a picture's pixel size from its header with QImageReader and returns either the size or a
 * reason. On Unix the file is opened non-blocking, and the same descriptor is checked with fstat
 * before QFile adopts it. Elsewhere QFileInfo checks come before a plain open.
 */
#include "convert/picture_header.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace marrowlake {

namespace {

PictureSize Failed(const QString& error) {
    return {std::nullopt, error};
}

}  // namespace

PictureSize ReadPictureSize(const QString& path) {
    if (path.isEmpty()) {
        return Failed(QStringLiteral("File not found"));
    }
    // The QFile is declared outside both branches, so the device the reader uses lives until the
    // function returns.
    QFile file;
#ifdef Q_OS_UNIX
    // Opened non-blocking and checked on the open descriptor, so a FIFO swapped in after a name
    // check still cannot block us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // ENOENT, EACCES and EPERM get fixed wording; any other errno uses the C library's text
        // for it.
        if (error == ENOENT) {
            return Failed(QStringLiteral("File not found"));
        }
        return Failed(error == EACCES || error == EPERM
                          ? QStringLiteral("Permission denied")
                          : QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat info {};
    // The type comes from the open descriptor, not the name, so a FIFO, device or folder is
    // refused even behind a link.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Failed(QStringLiteral("Not a regular file"));
    }
    // AutoCloseHandle hands the descriptor to QFile, which then closes it. The explicit close runs
    // only when the adoption fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Failed(file.errorString());
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return Failed(QStringLiteral("File not found"));
    }
    if (!info.isFile()) {
        return Failed(QStringLiteral("Not a regular file"));
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return Failed(file.errorString());
    }
#endif
    QImageReader reader(&file);
    const QSize size = reader.size();
    // A size that is invalid, or that has a zero side, fails with the reader's own error text
    // appended.
    if (!size.isValid() || size.isEmpty()) {
        return Failed(QStringLiteral("Invalid picture: ") + reader.errorString());
    }
    return {size, {}};
}

}  // namespace marrowlake
