// Reads a picture's pixel size from its header alone, opening nothing but a regular file.
#pragma once

#include <optional>

#include <QSize>
#include <QString>

namespace marrowlake {

struct PictureSize {
    std::optional<QSize> size;  // set when the header could be read
    QString error;              // why not, otherwise
};

// The width and height stored in the picture's header; the picture is judged by its content,
// never by its name, and never decoded. A FIFO, device or folder (even behind a link) is refused
// without being read, because opening one for reading can block for ever.
PictureSize ReadPictureSize(const QString& path);

}  // namespace marrowlake
