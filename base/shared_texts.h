// Texts that more than one part of the program shows, spelled once.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace marrowlake::shared_text {

// The progress bar's text when no run is going on.
inline constexpr const char* kProgressBarIdle = QT_TRANSLATE_NOOP("SharedText", "Progress Bar");
// The prompt of both folder dialogs: the folder to add, and the output folder.
inline constexpr const char* kFolderPrompt =
    QT_TRANSLATE_NOOP("SharedText", "Please select folder:");
// A step's failure when a choice cannot be kept for the next start.
inline constexpr const char* kStoreNotWritable =
    QT_TRANSLATE_NOOP("SharedText", "The settings store cannot be written.");
// Where no program can show a folder: after "Open Folder" and the samples question's "Yes".
inline constexpr const char* kNoFolderOpener =
    QT_TRANSLATE_NOOP("SharedText", "No program to open folders was found.");
// Where the desktop's program that opens folders was started and said it could not; %1 is the
// folder.
inline constexpr const char* kFolderOpenerFailed =
    QT_TRANSLATE_NOOP("SharedText",
                      "The folder %1 could not be opened: the desktop's program for opening "
                      "folders reported a failure.");
// The closing box's button that shows the folder the run wrote into.
inline constexpr const char* kOpenFolderButton = QT_TRANSLATE_NOOP("SharedText", "Open Folder");

// One of the texts above in the user's language.
inline QString Translated(const char* text) {
    return QCoreApplication::translate("SharedText", text);
}

}  // namespace marrowlake::shared_text
