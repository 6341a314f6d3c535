// The picture formats an output can be written in, and the words that name them in the store
// and on the converter's command line.
#pragma once

#include <optional>

#include <QString>

namespace marrowlake {

enum class OutputFormat {
    kJpeg,  // every thumbnail of the window's own settings
    kWebp,  // only a preset's outputs
};

// "jpeg" or "webp".
QString OutputFormatWord(OutputFormat format);
// The format a word names (any letter case, spaces around it allowed); nothing otherwise.
std::optional<OutputFormat> ParseOutputFormat(const QString& word);

// The largest side WebP holds: its header keeps 14 bits a side.
inline constexpr int kMaxWebpSide = 16383;

}  // namespace marrowlake
