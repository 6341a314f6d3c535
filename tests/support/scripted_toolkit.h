// A Toolkit for tests: modal windows are answered from queues the test fills in advance and
// recorded for inspection; folders are whatever the test sets.
#pragma once

#include <functional>

#include <QList>
#include <QQueue>

#include "base/toolkit.h"

namespace marrowlake {

class ScriptedToolkit : public Toolkit {
  public:
    ScriptedToolkit();

    Answer ShowMessage(const Message& message) override;
    QString Prompt(const QString& prompt, const QString& title, const QString& preset) override;
    void SetPointer(Pointer pointer) override { pointer_ = pointer; }
    Pointer CurrentPointer() const override { return pointer_; }
    bool LoadCustomPointer(const QString& file) override;
    QStringList ChooseFilesToOpen(const QString& title, const QString& filter) override;
    QString ChooseFolder(const QString& prompt, const QString& start_folder) override;
    FolderShown OpenFolderInFileManager(const QString& folder) override;
    QString ProgramFolder() const override { return program_folder_; }
    QString DesktopFolder() const override { return desktop_folder_; }

    // Answers given in turn; when a queue is empty: Ok (or No), cancel, cancel, cancel.
    QQueue<Answer> message_answers;
    QQueue<QString> prompt_answers;
    QQueue<QStringList> open_file_answers;
    QQueue<QString> folder_answers;

    struct PromptCall {
        QString prompt, title, preset;
    };
    struct DialogCall {
        QString title_or_prompt, filter_or_start;
    };
    QList<Message> messages;           // every message shown, in order
    QList<PromptCall> prompts;         // every prompt shown
    QList<DialogCall> file_dialogs;    // title and filter of every open-file dialog
    QList<DialogCall> folder_dialogs;  // prompt and start folder of every folder dialog
    QStringList opened_folders;        // folders handed to the file manager
    // What the desktop makes of a folder to show: NoOpener as where no program can open
    // folders, OpenerFailed as where the one there fails.
    FolderShown folder_opening = FolderShown::Shown;
    QString custom_pointer_file;  // the last picture loaded for the custom pointer
    int pumps = 0;
    // Called on every PumpEvents(), after the real event loop ran: lets a test act "during" a
    // long operation, as a user would between events.
    std::function<void()> on_pump;

    void SetProgramFolder(const QString& folder) { program_folder_ = folder; }
    void SetDesktopFolder(const QString& folder) { desktop_folder_ = folder; }

  protected:
    void DoPumpEvents() override;

  private:
    Pointer pointer_ = Pointer::Default;
    QString program_folder_;
    QString desktop_folder_;
};

}  // namespace marrowlake
