// The Qt box that shows one toolkit message, with wrapped details that scroll.
#pragma once

#include "base/toolkit.h"

class QMessageBox;

namespace marrowlake {

// The objectName of the closing box's "Open Folder" button.
inline constexpr const char* kOpenFolderButtonName = "openFolderButton";

// Fills box from message, title being the box's title: text, icon, buttons ("Open Folder"
// beside OK for Buttons::OkOpenFolder), and details that wrap at the pane's edge, each entry a
// paragraph whose further lines are indented, and scroll down once they pass a dozen lines.
// The pane is as wide as the longest entry needs, up to about a hundred characters and never
// wider than four fifths of the screen, so the box always fits the screen.
void FillMessageBox(QMessageBox& box, const Toolkit::Message& message, const QString& title);

// The answer a box filled by FillMessageBox gave, pressed being what exec() returned.
Toolkit::Answer AnswerOf(const QMessageBox& box, Toolkit::Buttons buttons, int pressed);

}  // namespace marrowlake
