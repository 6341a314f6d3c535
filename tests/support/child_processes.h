// Test support: the test's own child processes, found in /proc by an argument they were given.
#pragma once

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace marrowlake {

// The direct children of this process that have argument in their command line. Only children
// count: a shell killed between its fork and exec leaves a copy of itself for a moment, which is
// no longer ours once its parent is gone.
inline QList<qint64> ChildProcessIds(const QString& argument) {
    const QByteArray own_pid = QByteArray::number(QCoreApplication::applicationPid());
    QList<qint64> found;
    QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        const QString folder = proc.next();
        QFile cmdline(folder + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains(argument.toUtf8())) {
            continue;
        }
        QFile status(folder + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("PPid:") && line.mid(5).trimmed() == own_pid) {
                found.append(QFileInfo(folder).fileName().toLongLong());
            }
        }
    }
    return found;
}

inline int ChildProcessesWithArgument(const QString& argument) {
    return static_cast<int>(ChildProcessIds(argument).size());
}

}  // namespace marrowlake
