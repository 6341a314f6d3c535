// Test support: the main window as a test meets it: the settings store emptied (every test
// program has its own XDG_CONFIG_HOME), a program folder of its own, the scripted toolkit, and
// the window built, started and shown on them as the program does it.
#pragma once

#include <memory>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

namespace marrowlake {

class StartedWindow {
  public:
    // The program folder is empty (no skin, no samples, no hand pointer) until the test puts
    // something there; the desktop folder is `desktop`, or an empty folder beside the program's.
    explicit StartedWindow(const QString& desktop = {}) {
        ClearSettingsStore();
        QDir(folder_.path()).mkpath(QStringLiteral("program"));
        QDir(folder_.path()).mkpath(QStringLiteral("Desktop"));
        desktop_ = desktop.isEmpty() ? folder_.filePath(QStringLiteral("Desktop")) : desktop;
        NewToolkit();
    }

    ScriptedToolkit& toolkit() { return *toolkit_; }
    QString program_folder() const { return folder_.filePath(QStringLiteral("program")); }
    QString desktop_folder() const { return desktop_; }

    // Builds the window on the toolkit and runs its start-up, as the program does before it
    // shows the window; a window started before is gone first.
    MainWindow& Start() {
        window_.reset();
        window_ = std::make_unique<MainWindow>(*toolkit_);
        window_->RunStartUp();
        return *window_;
    }
    // Shows the started window as the program does, with its kept or its designed size and
    // place; true once it is on the screen.
    [[nodiscard]] bool Show() {
        window_->ShowInPlace();
        return QTest::qWaitForWindowExposed(window_.get());
    }
    // The next start of the program: a new toolkit on the same folders (an end request sticks
    // to a toolkit), the store as the last start left it; the window goes first.
    void NewToolkit() {
        window_.reset();
        toolkit_ = std::make_unique<ScriptedToolkit>();
        toolkit_->SetProgramFolder(program_folder());
        toolkit_->SetDesktopFolder(desktop_);
    }
    // The window gone, as at the end of the program.
    void End() { window_.reset(); }

    MainWindow& window() { return *window_; }

  private:
    QTemporaryDir folder_;
    QString desktop_;
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace marrowlake
