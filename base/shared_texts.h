// Texts that more than one part of the program shows, spelled once.
#pragma once

namespace marrowlake::shared_text {

// The progress bar's text when no run is going on.
inline constexpr const char* kProgressBarIdle = "Progress Bar";
// The prompt of both folder dialogs: the folder to add, and the output folder.
inline constexpr const char* kFolderPrompt = "Please select folder:";
// A step's failure when a choice cannot be kept for the next start.
inline constexpr const char* kStoreNotWritable = "The settings store cannot be written.";
// Where no program can show a folder: after "Open Folder" and the samples question's "Yes".
inline constexpr const char* kNoFolderOpener = "No program to open folders was found.";
// The closing box's button that shows the folder the run wrote into.
inline constexpr const char* kOpenFolderButton = "Open Folder";

}  // namespace marrowlake::shared_text
