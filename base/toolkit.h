// The window-toolkit operations the program's logic relies on, behind one interface, so that
// logic and tests never block on a modal window (QtToolkit for the program, ScriptedToolkit
// for tests).
#pragma once

#include <chrono>

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "base/shared_texts.h"

namespace marrowlake {

class Toolkit {
  public:
    // OkOpenFolder: OK, and beside it "Open Folder", which answers OpenFolder.
    enum class Buttons { Ok, YesNo, OkOpenFolder };
    enum class Icon { None, Exclamation };
    enum class Answer { Ok, Yes, No, OpenFolder };
    // The values are the program's own pointer numbers; only these three are used.
    enum class Pointer { Default = 0, Hourglass = 11, Custom = 99 };
    // What came of asking the desktop to show a folder.
    enum class FolderShown { Shown, NoOpener, OpenerFailed };

    struct Message {
        QString text;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        QString title;    // empty: the application title
        QString details;  // extra text behind a "Show Details" button; empty: none
        // Esc closes the box only once it has shown this long; Enter and clicks at once. A box
        // that answers Esc must not be closed unread by the Esc pressed twice to get there.
        std::chrono::milliseconds escape_pause{0};
    };

    Toolkit() { since_pump_.start(); }
    virtual ~Toolkit() = default;

    // Lets every pending input and paint event run, each handler to its end.
    void PumpEvents() {
        DoPumpEvents();
        since_pump_.start();
    }
    // How long the window has gone without a pump (before the first: since the toolkit was
    // made), so that waits can keep its answers quick.
    std::chrono::milliseconds SinceLastPump() const {
        return std::chrono::milliseconds(since_pump_.elapsed());
    }

    virtual Answer ShowMessage(const Message& message) = 0;
    // Modal one-line entry; the text typed, or empty text on cancel.
    virtual QString Prompt(const QString& prompt, const QString& title, const QString& preset) = 0;

    virtual void SetPointer(Pointer pointer) = 0;
    virtual Pointer CurrentPointer() const = 0;
    // Loads the picture of the custom pointer; false when the file is not a readable picture.
    virtual bool LoadCustomPointer(const QString& file) = 0;

    // Open-file dialog allowing several files: full paths in the dialog's order, empty on cancel.
    virtual QStringList ChooseFilesToOpen(const QString& title, const QString& filter) = 0;
    // Modal folder chooser showing the prompt, opening at start_folder when it exists.
    // The chosen folder (a root keeps its separator, others have none), or empty text on cancel.
    virtual QString ChooseFolder(const QString& prompt, const QString& start_folder) = 0;
    // Asks the desktop to show a folder in its file manager: NoOpener when no program to open
    // folders could be started, OpenerFailed when the one started said it could not.
    virtual FolderShown OpenFolderInFileManager(const QString& folder) = 0;
    // Shows a folder in the file manager, or says in a box why it is not shown.
    void ShowFolder(const QString& folder) {
        const FolderShown shown = OpenFolderInFileManager(folder);
        if (shown == FolderShown::Shown) {
            return;
        }
        Message message;
        message.text = shown == FolderShown::NoOpener
                           ? shared_text::Translated(shared_text::kNoFolderOpener)
                           : shared_text::Translated(shared_text::kFolderOpenerFailed).arg(folder);
        ShowMessage(message);
    }

    // The folder of the program's own file, without a trailing separator (a root keeps it).
    virtual QString ProgramFolder() const = 0;
    // The user's desktop folder without a trailing separator; empty when it cannot be found.
    // Where it does not exist, the program's own toolkit names the pictures or home folder.
    virtual QString DesktopFolder() const = 0;

    // Closing the main window ends the program at once, even in the middle of a long loop:
    // once an end is requested, long loops return after their next PumpEvents() and no more
    // boxes are shown.
    void RequestEnd() { end_requested_ = true; }
    bool EndRequested() const { return end_requested_; }

    // Esc during a run. The first request lets the converters already running finish and starts
    // no more; a second asks those still running to stop at once. A run clears the count when it
    // starts, so a request never outlives its run.
    void RequestStop() { ++stop_requests_; }
    int StopRequests() const { return stop_requests_; }
    void ClearStopRequests() { stop_requests_ = 0; }

    // The title of every message box and prompt that has none of its own.
    void SetApplicationTitle(const QString& title) { application_title_ = title; }
    const QString& ApplicationTitle() const { return application_title_; }

  protected:
    virtual void DoPumpEvents() = 0;

  private:
    QElapsedTimer since_pump_;
    QString application_title_;
    bool end_requested_ = false;
    int stop_requests_ = 0;
};

}  // namespace marrowlake
