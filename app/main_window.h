// The program's one window: it creates the elements, runs the start-up sequence, applies the
// hover rules and routes every click to the code that does the work.
#pragma once

#include <memory>

#include <QStringList>
#include <QWidget>

#include "app/run_views.h"
#include "base/busy_flag.h"
#include "convert/run.h"

class QProgressBar;
class QPushButton;

namespace marrowlake {

class FileListView;
class OptionsPanel;
class Toolkit;

class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(Toolkit& toolkit, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; runs once, before the window is first shown.
    void RunStartUp();
    // After the start-up: the program's file arguments join the list as a drop of them would
    // add them; relative ones are taken from working_folder. Returns "ARGUMENT: reason" for
    // each argument left out (missing, unreadable, not a regular file).
    QStringList AddStartArguments(const QStringList& arguments, const QString& working_folder);

    FileListView* file_list() const { return file_list_; }
    OptionsPanel* options() const { return options_panel_; }
    QProgressBar* progress_bar() const { return progress_bar_; }

    // The converter a run writes out: the one built into the program unless a test sets
    // another (a stand-in that lets it watch several converters at work).
    void SetConverterLoader(ConverterLoader loader) { converter_loader_ = std::move(loader); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CreateElements();
    void SetUpHoverRules();
    void SetUpFocusOrder();
    void ConnectCommands();
    void OnStartConverting();
    void ShowAddingProgress(int added);
    void ShowDefaultPointer();
    void ShowHandPointer();

    Toolkit& toolkit_;
    BusyFlag busy_;
    FileListView* file_list_ = nullptr;
    QPushButton* add_files_button_ = nullptr;   // "Add JPG File(s)"
    QPushButton* add_folder_button_ = nullptr;  // "Add All JPG File(s) In Folder"
    QPushButton* clear_list_button_ = nullptr;  // "Clear List"
    QPushButton* samples_button_ = nullptr;     // "Load Sample/Example Files"
    QPushButton* start_button_ = nullptr;       // "Start Converting"
    QProgressBar* progress_bar_ = nullptr;
    OptionsPanel* options_panel_ = nullptr;
    std::unique_ptr<ListViewEntries> run_entries_;
    std::unique_ptr<OptionsPanelView> run_options_;
    std::unique_ptr<ProgressBarDisplay> run_progress_;
    ConverterLoader converter_loader_;
    QList<QObject*> default_pointer_areas_;
    QList<QObject*> hand_pointer_areas_;
};

}  // namespace marrowlake
