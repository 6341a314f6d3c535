// The main window's colours: white as designed on a light desktop; a dark desktop keeps its own
// background, with the marks of the choices and the sliders kept in sight on it.
#pragma once

#include <QPalette>

class QWidget;

namespace marrowlake {

// A dark desktop writes light text on a dark background.
bool IsDarkPalette(const QPalette& palette);

// White as designed on a light desktop; a dark one's own background.
void SetWindowBackground(QWidget& window);
// On a dark desktop gives the window's option buttons, check boxes and sliders colours that
// stand out from its background, enabled or not.
void KeepMarksVisible(QWidget& window);

}  // namespace marrowlake
