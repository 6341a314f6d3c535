// The Qt box that shows one toolkit message, details kept one line per entry.
#pragma once

#include "base/toolkit.h"

class QMessageBox;

namespace marrowlake {

// Fills box from message, title being the box's title: text, icon, buttons, and details that
// are never wrapped (one line per entry) and, once shown, wide enough for their longest line
// as far as the screen allows (a horizontal scroll bar beyond that).
void FillMessageBox(QMessageBox& box, const Toolkit::Message& message, const QString& title);

}  // namespace marrowlake
