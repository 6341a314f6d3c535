// The modal folder chooser shared by "Add All JPG File(s) In Folder" and the output-folder
// "..." button.
#pragma once

#include <QString>

class Toolkit;

// Shows the folder dialog with the prompt, opening at start_folder when that folder exists.
// Returns the chosen folder (a root keeps its trailing separator, any other folder has none),
// or empty text when the user cancelled.
QString BrowseForFolder(Toolkit& toolkit, const QString& prompt, const QString& start_folder);
