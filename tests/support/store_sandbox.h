// Test support: the settings store of a test program lives in its own XDG_CONFIG_HOME (set by
// CTest); ClearSettingsStore() empties it between test cases.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

namespace marrowlake {

inline void ClearSettingsStore() {
    QSettings store(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"));
    store.clear();
    store.sync();
}

// The file the store keeps its values in.
inline QString SettingsStoreFile() {
    return QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging")).fileName();
}

// While it lives, the store cannot be written: a folder stands where its file would be (the
// tests run as root, whom permissions do not stop). Its values read as absent meanwhile.
class UnwritableStore {
  public:
    UnwritableStore() : file_(SettingsStoreFile()) {
        QFile::remove(file_);
        QDir().mkpath(file_);
    }
    ~UnwritableStore() { QDir(file_).removeRecursively(); }
    UnwritableStore(const UnwritableStore&) = delete;
    UnwritableStore& operator=(const UnwritableStore&) = delete;

  private:
    QString file_;
};

}  // namespace marrowlake
