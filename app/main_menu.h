// The main window's menu bar. Every item runs the handler its button or key runs; the
// specified buttons keep their captions, and the menus carry the mnemonics and shortcuts.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace marrowlake {

// The handlers the items run.
struct MenuCommands {
    std::function<void()> add_files;
    std::function<void()> add_folder;
    std::function<void()> load_samples;
    std::function<void()> start_converting;
    std::function<void()> stop;
    std::function<void()> quit;
    std::function<void()> remove_selected;
    std::function<void()> clear_list;
    std::function<void()> show_shortcuts;
    std::function<void()> show_about;
};

class MainMenu : public QObject {
    Q_OBJECT

  public:
    // Fills bar. Delete removes the selected entry only while list has the focus, as the list
    // itself does; every other shortcut works anywhere in the window.
    MainMenu(QMenuBar& bar, QWidget& list, const MenuCommands& commands);

    // Empty here; the program's further options join it.
    QMenu* options_menu() const { return options_menu_; }
    // Enabled only while a run goes on.
    QAction* stop_action() const { return stop_action_; }

    // The keyboard shortcuts box: one line per key, named as the menus show it.
    QString ShortcutsText() const;

  private:
    QAction* AddItem(QMenu& menu, const char* name, const QString& text,
                     const std::function<void()>& command);

    QMenuBar& bar_;
    QMenu* options_menu_ = nullptr;
    QAction* add_files_action_ = nullptr;
    QAction* start_action_ = nullptr;
    QAction* stop_action_ = nullptr;
    QAction* quit_action_ = nullptr;
    QAction* remove_action_ = nullptr;
};

}  // namespace marrowlake
