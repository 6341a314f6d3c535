// What the program does when a choice cannot be stored (a full disk, a read-only home folder,
// something else in the store file's place), said once for every save:
// - the specified controls (the options panel's choices, sliders and folder box) store and go
//   on, the failure unsaid, as they always have;
// - the commands whose numbered steps store a value (the folder and the extension of "Add All
//   JPG File(s) In Folder", the "..." folder, the sample list) fail that step in the error
//   report, as they always have;
// - a choice beyond those (the options menu's, the window's size and place) says in one
//   message, naming the choice in the user's words, that it could not be kept.
#pragma once

#include <QString>

namespace marrowlake {

class Toolkit;

// For a choice beyond the specified controls: `saved` is the store's answer to its save, and
// when the save failed the user is told, with the reason. Returns saved.
bool SayWhenNotKept(Toolkit& toolkit, const QString& choice, bool saved);

}  // namespace marrowlake
