// The optional skin: a Qt style sheet in x/o.cjs beside the program.
#pragma once

#include <QString>

class QWidget;

namespace marrowlake {

// The skin file's path for a program folder.
QString SkinFilePath(const QString& program_folder);

// Applies the skin to the window when the skin file is there; an absent skin changes nothing.
// The window and its frames, option buttons, check boxes and labels take the button-face
// colour first, so a skin that then fails leaves them so. Throws StepFailure when the file
// cannot be read or is not a style sheet Qt can parse.
void ApplySkin(QWidget& window, const QString& program_folder);

}  // namespace marrowlake
