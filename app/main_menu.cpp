/*
 * Builds the menu bar's four menus. Each item gets an object name and is wired through AddItem to
 * a handler from MenuCommands. The constructor keeps the actions whose keys the shortcuts box
 * reads back. ShortcutsText builds its lines from those actions' current text and shortcuts and
 * from the bar's menu titles, so it depends on the constructor having filled bar_. The helpers
 * strip the mnemonic ampersand and the ellipsis from item texts for display.
 */
#include "app/main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace marrowlake {

namespace {

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& title) {
    QMenu* const menu = bar.addMenu(title);
    menu->setObjectName(QLatin1String(name));
    // The screen reader hears the title without its mnemonic mark: "&File" gives "File".
    menu->setAccessibleName(QString(title).remove(QLatin1Char('&')));
    // The title's own action is named after the menu with "Title" added, e.g. "FileMenuTitle".
    menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Title"));
    return menu;
}

// The item as the shortcuts box names it: no mnemonic, no ellipsis.
QString PlainText(const QAction& action) {
    return QString(action.text()).remove(QLatin1Char('&')).remove(QChar(0x2026));
}

QString KeyText(const QAction& action) {
    // shortcut() is only the first sequence, so Start shows Ctrl+Return and not the keypad's
    // Enter; an action without a shortcut gives an empty string.
    return action.shortcut().toString(QKeySequence::NativeText);
}

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, QWidget& list, const MenuCommands& commands)
    : QObject(&bar), bar_(bar) {
    bar.setObjectName(QStringLiteral("MenuBar"));
    bar.setAccessibleName(tr("Menu bar"));

    QMenu& file = *AddMenu(bar, "FileMenu", tr("&File"));
    add_files_action_ =
        AddItem(file, "AddFilesAction", tr("&Add JPG File(s)…"), commands.add_files);
    // A standard key that Qt maps to each platform's usual Open shortcut.
    add_files_action_->setShortcut(QKeySequence::Open);
    AddItem(file, "AddFolderAction", tr("Add All JPG File(s) In &Folder…"), commands.add_folder);
    AddItem(file, "LoadSamplesAction", tr("Load &Sample/Example Files"), commands.load_samples);
    file.addSeparator();
    start_action_ =
        AddItem(file, "StartConvertingAction", tr("S&tart Converting"), commands.start_converting);
    // The keypad's Enter too; the menu shows the first.
    start_action_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    stop_action_ = AddItem(file, "StopAction", tr("St&op"), commands.stop);
    stop_action_->setShortcut(QKeySequence(Qt::Key_Escape));
    // A disabled action's shortcut does not fire, so Escape reaches the window's keyPressEvent
    // until a run enables this.
    stop_action_->setEnabled(false);
    file.addSeparator();
    quit_action_ = AddItem(file, "QuitAction", tr("&Quit"), commands.quit);
    quit_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu& edit = *AddMenu(bar, "EditMenu", tr("&Edit"));
    remove_action_ =
        AddItem(edit, "RemoveSelectedAction", tr("&Remove Selected"), commands.remove_selected);
    remove_action_->setShortcut(QKeySequence(Qt::Key_Delete));
    // Delete belongs to the list: in the folder box it still deletes a character.
    remove_action_->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut fires only through a widget the action has been added to; without this
    // line Delete would never trigger the item.
    list.addAction(remove_action_);
    AddItem(edit, "ClearListAction", tr("&Clear List"), commands.clear_list);

    options_menu_ = AddMenu(bar, "OptionsMenu", tr("&Options"));

    QMenu& help = *AddMenu(bar, "HelpMenu", tr("&Help"));
    AddItem(help, "KeyboardShortcutsAction", tr("&Keyboard Shortcuts"), commands.show_shortcuts);
    AddItem(help, "AboutAction", tr("&About Marrowlake Imaging"), commands.show_about);
}

QAction* MainMenu::AddItem(QMenu& menu, const char* name, const QString& text,
                           const std::function<void()>& command) {
    QAction* const action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    // The handler is captured by copy, so the caller's MenuCommands may go away after
    // construction; the connection ends when this object is destroyed.
    connect(action, &QAction::triggered, this, [command] { command(); });
    return action;
}

QString MainMenu::ShortcutsText() const {
    const auto line = [](const QString& keys, const QString& what) {
        //: A line of the Keyboard Shortcuts box: the keys, then what they do.
        return tr("%1: %2").arg(keys, what);
    };
    const auto keys = [](const QList<QKeySequence>& sequences) {
        QStringList names;
        for (const QKeySequence& sequence : sequences) {
            names << sequence.toString(QKeySequence::NativeText);
        }
        return names.join(QStringLiteral(", "));
    };
    // The menus' own mnemonics, which differ from language to language.
    QList<QKeySequence> menu_keys;
    // The bar's actions are the menu titles in the order added: File, Edit, Options, Help.
    // mnemonic() turns "&File" into Alt+F.
    for (const QAction* title : bar_.actions()) {
        menu_keys << QKeySequence::mnemonic(title->text());
    }
    // The Stop line uses its own wording, since the item's text cannot say that a second press
    // also stops the files in progress.
    const QStringList lines = {
        line(KeyText(*add_files_action_), PlainText(*add_files_action_)),
        line(KeyText(*start_action_), PlainText(*start_action_)),
        line(KeyText(*stop_action_),
             tr("Stop after the files being converted; press it again to stop those too")),
        line(KeyText(*remove_action_), tr("Remove the selected file from the list (in the list)")),
        line(KeyText(*quit_action_), PlainText(*quit_action_)),
        line(keys(menu_keys), tr("Open the File, Edit, Options or Help menu")),
        // Qt names these two keys "PgUp" and "PgDown"; the box spells them out.
        line(keys({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right)}) +
                 QStringLiteral(", ") + tr("Page Up") + QStringLiteral(", ") + tr("Page Down"),
             tr("Move a slider by 1 or by 5")),
        line(keys({QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)}),
             tr("Go to the next or previous control")),
    };
    // Lines are joined without a trailing line break.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace marrowlake
