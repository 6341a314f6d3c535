// Shortening a path to the room of a list row so that its file name stays in sight.
#pragma once

#include <functional>

#include <QChar>
#include <QString>

namespace marrowlake {

// The width of a text, in the unit of the room (pixels for a font's metrics).
using TextWidth = std::function<int(const QString& text)>;

// path as it fits in room: whole when it fits; else its folders lose their middle, as much of
// their start kept as fits before "…", the last separator and the whole file name
// ("/home/ann/…/IMG_1.jpg"). When even "…" and the file name do not fit, the name keeps its end
// (the extension) behind "…". Never wider than room unless room cannot hold "…".
QString ElidePathKeepingName(const QString& path, int room, const TextWidth& width,
                             QChar separator);

}  // namespace marrowlake
