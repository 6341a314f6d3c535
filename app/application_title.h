// The product's name and the shorter application title that untitled boxes carry.
#pragma once

#include <QString>

namespace marrowlake {

inline constexpr const char* kProductName = "Marrowlake Imaging";

// Cuts the name before its last space at least once, then again while it is longer than 40
// characters ("Marrowlake Imaging" gives "Marrowlake"). A name without a space stays whole.
QString ApplicationTitleFor(const QString& product_name);

}  // namespace marrowlake
