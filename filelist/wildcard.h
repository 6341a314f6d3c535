// File-name wildcard matching with the Windows rules the list sources expect.
#pragma once

#include <QString>

namespace marrowlake {

// Case-insensitive match of a whole name: "*" is any run of characters, "?" one character,
// everything else itself (no character classes). "*.*" and "*" match every name, with or
// without a dot.
bool MatchesWildcard(const QString& name, const QString& pattern);

}  // namespace marrowlake
