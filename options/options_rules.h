// The texts and rules of the output and quality options, free of widgets.
#pragma once

#include <optional>
#include <utility>

#include <QString>

#include "base/library_options.h"

namespace marrowlake {

// A slider value as the window shows it: "85%".
QString PercentText(int value);
// What the size label shows for the size options: the slider's percent ("40%"), or a pixel
// mode's size ("1600 px long edge", "fits 1920 × 1080"), since the slider is not used then.
QString SizeModeLabel(const LibraryOptions& options, int percent);

// A side typed for a pixel mode: a whole number from 1 to kMaxPixelOption, spaces and "px"
// around it allowed; nothing otherwise.
std::optional<int> PixelsFromText(const QString& text);
// A box typed as "W × H", "WxH" or "W H", each side as PixelsFromText; nothing otherwise.
std::optional<std::pair<int, int>> BoxFromText(const QString& text);
// How a box is offered for editing: "1920 × 1080".
QString BoxText(int width, int height);

// The quality frame's caption for a slider value: "85%".
QString QualityCaption(int quality);

// The "?" message, built from the two quality options' captions (colons dropped).
QString QualityHelpText(const QString& smart_caption, const QString& fixed_caption);

// The folder box's text for a folder chosen in the dialog: a root keeps its one trailing
// separator, any other folder gets one.
QString FolderBoxText(const QString& chosen_folder, QChar separator);

}  // namespace marrowlake
