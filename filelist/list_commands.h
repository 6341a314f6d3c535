// The click handlers of the buttons that fill or empty the file list. Each runs its own error
// trap; dialogs, prompts and messages go through the toolkit.
#pragma once

#include <QString>

namespace marrowlake {

class FileListView;
class Toolkit;

// "Add JPG File(s)" (PushButton1): the open-file dialog; one file is appended as returned,
// several each with separators collapsed.
void AddFilesByDialog(Toolkit& toolkit, FileListView& list);
// "Add All JPG File(s) In Folder" (PushButton3): asks for an extension and a folder, then adds
// every matching file of the folder's tree under the hourglass.
void AddFolder(Toolkit& toolkit, FileListView& list);
// "Clear List" (PushButton4): empties the list unless busy.
void ClearList(Toolkit& toolkit, FileListView& list);
// "Load Sample/Example Files" (PushButton5): adds the recorded samples not yet listed and
// offers to open the samples folder.
void LoadSampleFiles(Toolkit& toolkit, FileListView& list);

// The texts the handlers show, translated where they are shown.
namespace list_text {
inline constexpr const char* kOpenFilesTitle =
    QT_TRANSLATE_NOOP("ListCommands", "Add File(s) - Hold Ctrl to select multiple files");
// The first filter names both spellings, as cameras name their files in capitals and not every
// dialog matches names without regard to case; the second holds everything the converter
// reads (the program's own dialog matches it in any case). A translation changes only the words
// before the patterns.
inline constexpr const char* kOpenFilesFilter = QT_TRANSLATE_NOOP(
    "ListCommands", "All JPEG (*.jpg *.JPG);;Pictures (*.jpg *.jpeg *.jpe *.jfif *.png *.webp)");
inline constexpr const char* kExtensionPrompt =
    QT_TRANSLATE_NOOP("ListCommands",
                      "Enter file extension to load:\n\n"
                      "(* for all files, txt for all txt files, doc for all doc files, etc.)");
// One of the texts above in the user's language.
QString Translated(const char* text);
}  // namespace list_text

}  // namespace marrowlake
