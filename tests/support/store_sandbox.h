// Test support: the settings store of a test program lives in its own XDG_CONFIG_HOME (set by
// CTest); ClearSettingsStore() empties it between test cases.
#pragma once

#include <QSettings>

namespace marrowlake {

inline void ClearSettingsStore() {
    QSettings store(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"));
    store.clear();
    store.sync();
}

}  // namespace marrowlake
