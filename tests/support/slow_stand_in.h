// Test support: a slow stand-in for the converter. It is a shell script that marks its start
// with a file named after its last argument (the source), waits until the test gives that file
// (or every file) the go, and then runs the real converter with its own arguments, or ends with
// exit 0 when there is none. Tests wait on those files, never on time.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "tests/support/files.h"

namespace marrowlake {

class SlowStandIn {
  public:
    // markers: the folder for the start and go files; real: the program run on the go (empty:
    // none). Both reach the script through the environment its starter passes on.
    SlowStandIn(const QString& markers, const QString& real) : markers_(markers) {
        QDir().mkpath(markers);
        qputenv("STAND_IN_MARKERS", QFile::encodeName(markers));
        qputenv("STAND_IN_REAL", QFile::encodeName(real));
    }
    ~SlowStandIn() {
        qunsetenv("STAND_IN_MARKERS");
        qunsetenv("STAND_IN_REAL");
    }
    SlowStandIn(const SlowStandIn&) = delete;
    SlowStandIn& operator=(const SlowStandIn&) = delete;

    static QByteArray Script() {
        return "#!/bin/sh\n"
               "[ \"$1\" = --version ] && exit 0\n"  // the probe of a new converter folder
               "for last; do :; done\n"
               "name=${last##*/}\n"
               ": > \"$STAND_IN_MARKERS/$name.started\"\n"
               "while [ ! -e \"$STAND_IN_MARKERS/$name.go\" ] && "
               "[ ! -e \"$STAND_IN_MARKERS/all.go\" ]; do sleep 0.01; done\n"
               "[ -n \"$STAND_IN_REAL\" ] && exec \"$STAND_IN_REAL\" \"$@\"\n"
               "exit 0\n";
    }

    // The script as a program file in folder.
    QString WriteProgram(const QString& folder) const {
        QString path = QDir(folder).filePath(QStringLiteral("stand-in"));
        WriteFile(path, Script());
        QFile::setPermissions(
            path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    bool Started(const QString& name) const {
        return QFileInfo::exists(Marker(name, QStringLiteral(".started")));
    }
    bool Released(const QString& name) const {
        return QFileInfo::exists(Marker(name, QStringLiteral(".go"))) || AllReleased();
    }
    bool AllReleased() const { return QFileInfo::exists(Marker(QStringLiteral("all"), ".go")); }
    // Started and not yet given the go: these are alive (or just ending).
    QStringList Held() const {
        QStringList held;
        const QStringList started =
            QDir(markers_).entryList({QStringLiteral("*.started")}, QDir::Files, QDir::Name);
        for (const QString& marker : started) {
            const QString name = marker.chopped(8);
            if (!Released(name)) {
                held << name;
            }
        }
        return held;
    }
    void Release(const QString& name) const { WriteFile(Marker(name, ".go"), {}); }
    void ReleaseAll() const { Release(QStringLiteral("all")); }

  private:
    QString Marker(const QString& name, const QString& suffix) const {
        return QDir(markers_).filePath(name + suffix);
    }
    QString markers_;
};

}  // namespace marrowlake
