// The Toolkit of the real program: Qt message boxes, dialogs, pointers and event loop.
#pragma once

#include <chrono>

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include "base/toolkit.h"

class QFileDialog;

namespace marrowlake {

// Sets up the open-file dialog of ChooseFilesToOpen: several existing files, the filters of
// filter (separated by ";;", the first chosen), each matching names in any letter case.
void PrepareOpenFilesDialog(QFileDialog& dialog, const QString& title, const QString& filter);

// How long "Open Folder" waits for the desktop's opener to end before it takes the folder as
// shown: an opener normally hands the folder to the file manager and ends at once.
inline constexpr std::chrono::milliseconds kOpenerWait{3000};

class QtToolkit : public Toolkit {
  public:
    QtToolkit() = default;

    // The window that owns dialogs and shows the pointer states.
    void SetMainWindow(QWidget* window) { window_ = window; }

    Answer ShowMessage(const Message& message) override;
    QString Prompt(const QString& prompt, const QString& title, const QString& preset) override;
    void SetPointer(Pointer pointer) override;
    Pointer CurrentPointer() const override { return pointer_; }
    bool LoadCustomPointer(const QString& file) override;
    QStringList ChooseFilesToOpen(const QString& title, const QString& filter) override;
    QString ChooseFolder(const QString& prompt, const QString& start_folder) override;
    // The desktop's opener is given kOpenerWait to say it failed, the window answering
    // meanwhile; one still running then is taken to be showing the folder, and left running.
    FolderShown OpenFolderInFileManager(const QString& folder) override;
    QString ProgramFolder() const override;
    QString DesktopFolder() const override;

  protected:
    void DoPumpEvents() override;

  private:
    QPointer<QWidget> window_;
    Pointer pointer_ = Pointer::Default;
    QCursor custom_cursor_{Qt::PointingHandCursor};
    bool override_cursor_set_ = false;
};

}  // namespace marrowlake
