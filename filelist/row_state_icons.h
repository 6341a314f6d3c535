// The small pictures a list row shows for its file's state in the last run.
#pragma once

#include <QIcon>

#include "base/file_state.h"

namespace marrowlake {

// Drawn here, so they look the same under every style; FileState::None has none.
QIcon RowStateIcon(FileState state);

}  // namespace marrowlake
