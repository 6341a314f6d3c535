// The program's one window: it creates the elements and the menus, runs the start-up sequence,
// applies the hover rules and routes every click, key and menu item to the code that does the
// work.
#pragma once

#include <memory>
#include <vector>

#include <QMainWindow>
#include <QStringList>

#include "app/run_views.h"
#include "base/busy_flag.h"
#include "base/designed_layout.h"
#include "convert/run.h"

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace marrowlake {

class FileListView;
class MainMenu;
class OptionsPanel;
class PlanStatus;
class Toolkit;
class WindowPlacement;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(Toolkit& toolkit, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up sequence; runs once, before the window is first shown.
    void RunStartUp();
    // Shows the window after the start-up: with the size and place it was left with, fitted
    // onto the screen, or at its designed size in the middle of the screen.
    void ShowInPlace();
    // After the start-up: the program's file arguments join the list as a drop of them would
    // add them; relative ones are taken from working_folder. Returns "ARGUMENT: reason" for
    // each argument left out (missing, unreadable, not a regular file, a name not in UTF-8).
    // The arguments are the bytes the system handed over.
    QStringList AddStartArguments(const QList<QByteArray>& arguments,
                                  const QString& working_folder);

    FileListView* file_list() const { return file_list_; }
    OptionsPanel* options() const { return options_panel_; }
    QProgressBar* progress_bar() const { return progress_bar_; }
    // The status line under the controls: the plans of the listed files, or the run's progress.
    QLabel* status_line() const { return status_line_; }
    PlanStatus* plan_status() const { return plan_status_; }
    // The area below the menu bar, which holds every designed element; 536 x 651 as designed.
    QWidget* client_area() const { return client_area_; }
    QMenu* options_menu() const;
    MainMenu* main_menu() const { return main_menu_; }
    WindowPlacement* placement() const { return placement_; }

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
    void DescribeElements();
    void CreateMenus();
    void LetElementsGrow();
    void SetUpHoverRules();
    void SetUpFocusOrder();
    void ConnectCommands();
    void WatchPlanOptions();
    void OnStartConverting();
    void StopRun();
    void ShowKeyboardShortcuts();
    void ShowAbout();
    void FitColumnToList();
    void KeepUsersColumnWidth(int width);
    void ShowAddingProgress(int added);
    void ShowDefaultPointer();
    void ShowHandPointer();

    Toolkit& toolkit_;
    BusyFlag busy_;
    QWidget* client_area_ = nullptr;
    DesignedLayout* layout_ = nullptr;
    MainMenu* main_menu_ = nullptr;
    WindowPlacement* placement_ = nullptr;
    FileListView* file_list_ = nullptr;
    QPushButton* add_files_button_ = nullptr;   // "Add JPG File(s)"
    QPushButton* add_folder_button_ = nullptr;  // "Add All JPG File(s) In Folder"
    QPushButton* clear_list_button_ = nullptr;  // "Clear List"
    QPushButton* samples_button_ = nullptr;     // "Load Sample/Example Files"
    QPushButton* start_button_ = nullptr;       // "Start Converting"
    QProgressBar* progress_bar_ = nullptr;
    OptionsPanel* options_panel_ = nullptr;
    QLabel* status_line_ = nullptr;
    PlanStatus* plan_status_ = nullptr;
    std::unique_ptr<ListViewEntries> run_entries_;
    std::unique_ptr<OptionsPanelView> run_options_;
    std::unique_ptr<ProgressBarDisplay> run_progress_;
    ConverterLoader converter_loader_;
    // The client area's elements (the options panel's frames among them), then the frames' own.
    std::vector<DesignedTable> tables_;
    QList<QObject*> default_pointer_areas_;
    QList<QObject*> hand_pointer_areas_;
    int column_offset_ = 0;  // how much wider than designed the user made the list's column
    bool fitting_column_ = false;
};

}  // namespace marrowlake
