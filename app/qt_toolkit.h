// The Toolkit of the real program: Qt message boxes, dialogs, pointers and event loop.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>

#include "base/toolkit.h"

class QFileDialog;

namespace marrowlake {

// Sets up the open-file dialog of ChooseFilesToOpen: several existing files, the filters of
// filter (separated by ";;", the first chosen), each matching names in any letter case.
void PrepareOpenFilesDialog(QFileDialog& dialog, const QString& title, const QString& filter);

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
    bool OpenFolderInFileManager(const QString& folder) override;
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
