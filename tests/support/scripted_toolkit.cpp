/*
 * Each dialog and desktop call is recorded in the public lists the test inspects, then answered
 * from the matching queue the test filled beforehand, one answer per call in order. An empty queue
 * gives a fixed default instead.
 */
#include "tests/support/scripted_toolkit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace marrowlake {

ScriptedToolkit::ScriptedToolkit() : program_folder_(QCoreApplication::applicationDirPath()) {}

void ScriptedToolkit::DoPumpEvents() {
    ++pumps;
    QCoreApplication::processEvents();
    if (on_pump) {
        on_pump();
    }
}

Toolkit::Answer ScriptedToolkit::ShowMessage(const Message& message) {
    Message shown = message;
    // An empty title is replaced before recording, so the recorded message carries the title a
    // user would see.
    if (shown.title.isEmpty()) {
        shown.title = ApplicationTitle();
    }
    messages.append(shown);
    if (!message_answers.isEmpty()) {
        return message_answers.dequeue();
    }
    // With no scripted answer, an Ok-only box answers Ok and any other set of buttons answers No.
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

QString ScriptedToolkit::Prompt(const QString& prompt, const QString& title,
                                const QString& preset) {
    prompts.append({prompt, title.isEmpty() ? ApplicationTitle() : title, preset});
    return prompt_answers.isEmpty() ? QString() : prompt_answers.dequeue();
}

bool ScriptedToolkit::LoadCustomPointer(const QString& file) {
    custom_pointer_file = file;
    // The file name is recorded even when loading fails; success needs an existing regular file
    // that QImageReader can decode.
    return QFileInfo(file).isFile() && QImageReader(file).canRead();
}

QStringList ScriptedToolkit::ChooseFilesToOpen(const QString& title, const QString& filter) {
    file_dialogs.append({title, filter});
    return open_file_answers.isEmpty() ? QStringList() : open_file_answers.dequeue();
}

QString ScriptedToolkit::ChooseFolder(const QString& prompt, const QString& start_folder) {
    folder_dialogs.append({prompt, start_folder});
    return folder_answers.isEmpty() ? QString() : folder_answers.dequeue();
}

Toolkit::FolderShown ScriptedToolkit::OpenFolderInFileManager(const QString& folder) {
    opened_folders.append(folder);
    return folder_opening;
}

}  // namespace marrowlake
