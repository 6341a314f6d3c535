#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace marrowlake {

namespace {

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& title) {
    QMenu* const menu = bar.addMenu(title);
    menu->setObjectName(QLatin1String(name));
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Title"));
    return menu;
}

// The item as the shortcuts box names it: no mnemonic, no ellipsis.
QString PlainText(const QAction& action) {
    return QString(action.text()).remove(QLatin1Char('&')).remove(QChar(0x2026));
}

QString KeyText(const QAction& action) {
    return action.shortcut().toString(QKeySequence::NativeText);
}

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, QWidget& list, const MenuCommands& commands) : QObject(&bar) {
    bar.setObjectName(QStringLiteral("MenuBar"));
    bar.setAccessibleName(QStringLiteral("Menu bar"));

    QMenu& file = *AddMenu(bar, "FileMenu", QStringLiteral("&File"));
    add_files_action_ =
        AddItem(file, "AddFilesAction", QStringLiteral("&Add JPG File(s)…"), commands.add_files);
    add_files_action_->setShortcut(QKeySequence::Open);
    AddItem(file, "AddFolderAction", QStringLiteral("Add All JPG File(s) In &Folder…"),
            commands.add_folder);
    AddItem(file, "LoadSamplesAction", QStringLiteral("Load &Sample/Example Files"),
            commands.load_samples);
    file.addSeparator();
    start_action_ = AddItem(file, "StartConvertingAction", QStringLiteral("S&tart Converting"),
                            commands.start_converting);
    // The keypad's Enter too; the menu shows the first.
    start_action_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    stop_action_ = AddItem(file, "StopAction", QStringLiteral("St&op"), commands.stop);
    stop_action_->setShortcut(QKeySequence(Qt::Key_Escape));
    stop_action_->setEnabled(false);
    file.addSeparator();
    quit_action_ = AddItem(file, "QuitAction", QStringLiteral("&Quit"), commands.quit);
    quit_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu& edit = *AddMenu(bar, "EditMenu", QStringLiteral("&Edit"));
    remove_action_ = AddItem(edit, "RemoveSelectedAction", QStringLiteral("&Remove Selected"),
                             commands.remove_selected);
    remove_action_->setShortcut(QKeySequence(Qt::Key_Delete));
    // Delete belongs to the list: in the folder box it still deletes a character.
    remove_action_->setShortcutContext(Qt::WidgetShortcut);
    list.addAction(remove_action_);
    AddItem(edit, "ClearListAction", QStringLiteral("&Clear List"), commands.clear_list);

    options_menu_ = AddMenu(bar, "OptionsMenu", QStringLiteral("&Options"));

    QMenu& help = *AddMenu(bar, "HelpMenu", QStringLiteral("&Help"));
    AddItem(help, "KeyboardShortcutsAction", QStringLiteral("&Keyboard Shortcuts"),
            commands.show_shortcuts);
    AddItem(help, "AboutAction", QStringLiteral("&About Marrowlake Imaging"), commands.show_about);
}

QAction* MainMenu::AddItem(QMenu& menu, const char* name, const QString& text,
                           const std::function<void()>& command) {
    QAction* const action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, [command] { command(); });
    return action;
}

QString MainMenu::ShortcutsText() const {
    const auto line = [](const QString& keys, const QString& what) {
        return keys + QStringLiteral(": ") + what;
    };
    const QStringList lines = {
        line(KeyText(*add_files_action_), PlainText(*add_files_action_)),
        line(KeyText(*start_action_), PlainText(*start_action_)),
        line(KeyText(*stop_action_),
             QStringLiteral("Stop after the files being converted; press it again to stop "
                            "those too")),
        line(KeyText(*remove_action_),
             QStringLiteral("Remove the selected file from the list (in the list)")),
        line(KeyText(*quit_action_), PlainText(*quit_action_)),
        line(QStringLiteral("Alt+F, Alt+E, Alt+O, Alt+H"),
             QStringLiteral("Open the File, Edit, Options or Help menu")),
        line(QStringLiteral("Left, Right, Page Up, Page Down"),
             QStringLiteral("Move a slider by 1 or by 5")),
        line(QStringLiteral("Tab, Shift+Tab"),
             QStringLiteral("Go to the next or previous control")),
    };
    return lines.join(QLatin1Char('\n'));
}

}  // namespace marrowlake
