// The main window's colours: white as designed on a light desktop; a dark desktop keeps its own
// background, with the marks of the choices and the sliders kept in sight on it.
#pragma once

#include <QPalette>

class QWidget;

namespace marrowlake {

// A dark desktop writes light text on a dark background.
bool IsDarkPalette(const QPalette& palette);

// Sets the window's background, and on a dark desktop gives its option buttons, check boxes and
// sliders colours that stand out from it, enabled or not.
void ApplyWindowPalette(QWidget& window);

}  // namespace marrowlake
