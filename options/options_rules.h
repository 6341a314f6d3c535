// The texts and rules of the output and quality options, free of widgets.
#pragma once

#include <QString>

namespace marrowlake {

// A slider value as the window shows it: "85%".
QString PercentText(int value);
// The quality frame's caption for a slider value: "85%".
QString QualityCaption(int quality);

// The "?" message, built from the two quality options' captions (colons dropped).
QString QualityHelpText(const QString& smart_caption, const QString& fixed_caption);

// The folder box's text for a folder chosen in the dialog: a root keeps its one trailing
// separator, any other folder gets one.
QString FolderBoxText(const QString& chosen_folder, QChar separator);

}  // namespace marrowlake
