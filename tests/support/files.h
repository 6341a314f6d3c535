// Test support: real files and folders in the test's temporary folders.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace marrowlake {

// Writes bytes to path, creating its folder; false when that fails.
inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// Moves the file's modification time one nanosecond on, its size and bytes unchanged: the least
// change a re-run must notice. False when the time cannot be read or set.
inline bool TouchOneNanosecond(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        return false;
    }
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1'000'000'000;
    return ::utimensat(AT_FDCWD, name.constData(), times, 0) == 0;
}
#endif

// A small file (its folder made as needed), with the given permissions when there are any.
inline void MakeFile(const QString& path, QFileDevice::Permissions permissions = {}) {
    QVERIFY2(WriteFile(path, "x"), qPrintable(path));
    if (permissions != QFileDevice::Permissions()) {
        QVERIFY(QFile::setPermissions(path, permissions));
    }
}

}  // namespace marrowlake
