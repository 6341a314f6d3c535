// Test support: real files and folders in the test's temporary folders.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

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

// A small file (its folder made as needed), with the given permissions when there are any.
inline void MakeFile(const QString& path, QFileDevice::Permissions permissions = {}) {
    QVERIFY2(WriteFile(path, "x"), qPrintable(path));
    if (permissions != QFileDevice::Permissions()) {
        QVERIFY(QFile::setPermissions(path, permissions));
    }
}

}  // namespace marrowlake
