// File-name wildcard matching with the Windows rules the list sources expect.
#pragma once

#include <QString>
#include <QStringList>

namespace marrowlake {

// Case-insensitive match of a whole name: "*" is any run of characters, "?" one character,
// everything else itself (no character classes). "*.*" and "*" match every name, with or
// without a dot.
bool MatchesWildcard(const QString& name, const QString& pattern);

// True when one of the patterns matches the name.
bool MatchesAnyWildcard(const QString& name, const QStringList& patterns);

// The file patterns of a reply to the extension prompt: "*." and the reply as typed ("*" gives
// "*.*", ".jpg" gives "*..jpg"), or, when spaces or commas part it into several extensions
// ("jpg png webp", "jpg, png"), "*." and each of them.
QStringList ExtensionPatterns(const QString& reply);

}  // namespace marrowlake
