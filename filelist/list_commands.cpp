/*
 * The click handlers behind the file list's buttons. Each opens a StepTrap at its own location and
 * runs every risky action as a numbered Step, so a failure is reported with its step from
 * list_steps.h. An empty answer from a dialog or prompt ends the handler before the list changes.
 * AddFolder keeps the extension and folder as settings and walks the tree through AddFolderTree
 * with the same trap, while LoadSampleFiles asks samples.cpp which paths to add.
 */
#include "filelist/list_commands.h"

#include <QCoreApplication>
#include <QDir>

#include "base/paths.h"
#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/toolkit.h"
#include "filelist/file_list_view.h"
#include "filelist/folder_scan.h"
#include "filelist/list_steps.h"
#include "filelist/samples.h"
#include "filelist/wildcard.h"

namespace marrowlake {

// The context must match the one given to QT_TRANSLATE_NOOP in list_commands.h, or no translation
// is found and the text shows as written.
QString list_text::Translated(const char* text) {
    return QCoreApplication::translate("ListCommands", text);
}

void AddFilesByDialog(Toolkit& toolkit, FileListView& list) {
    StepTrap trap(toolkit, QLatin1String(trap_location::kAddFiles));
    QStringList chosen;
    trap.Step(add_files_step::kChooseFiles, [&] {
        chosen = toolkit.ChooseFilesToOpen(list_text::Translated(list_text::kOpenFilesTitle),
                                           list_text::Translated(list_text::kOpenFilesFilter));
    });
    // An empty choice adds nothing and shows nothing.
    if (chosen.isEmpty()) {
        return;
    }
    if (chosen.size() == 1) {
        trap.Step(add_files_step::kAppendOne, [&] { list.Append(chosen.first()); });
        return;
    }
    for (const QString& path : chosen) {
        trap.Step(add_files_step::kAppendEach, [&] { list.Append(CollapseSeparators(path)); });
    }
}

void AddFolder(Toolkit& toolkit, FileListView& list) {
    StepTrap trap(toolkit, QLatin1String(trap_location::kAddFolder));
    QString extension;
    trap.Step(add_folder_step::kExtensionPrompt, [&] {
        extension = toolkit.Prompt(list_text::Translated(list_text::kExtensionPrompt), QString(),
                                   GetSetting(SettingKey::ExtensionAdded));
    });
    if (extension.isEmpty()) {
        return;
    }
    // The extension is saved before the folder is asked for, so it becomes the next prompt's
    // default even when no folder is then chosen; an unwritable store raises a StepFailure for the
    // trap to report at this step.
    trap.Step(add_folder_step::kExtensionSave, [&] {
        if (!SaveSetting(SettingKey::ExtensionAdded, extension)) {
            throw StepFailure(shared_text::Translated(shared_text::kStoreNotWritable));
        }
    });
    QString last_folder;
    trap.Step(add_folder_step::kLastFolderRead,
              [&] { last_folder = GetSetting(SettingKey::LastFolderAdded); });
    QString folder;
    trap.Step(add_folder_step::kChooseFolder, [&] {
        folder =
            toolkit.ChooseFolder(shared_text::Translated(shared_text::kFolderPrompt), last_folder);
    });
    if (folder.isEmpty()) {
        return;
    }
    trap.Step(add_folder_step::kLastFolderKeep, [&] { last_folder = folder; });
    trap.Step(add_folder_step::kLastFolderSave, [&] {
        if (!SaveSetting(SettingKey::LastFolderAdded, last_folder)) {
            throw StepFailure(shared_text::Translated(shared_text::kStoreNotWritable));
        }
    });
    trap.Step(add_folder_step::kHourglass,
              [&] { toolkit.SetPointer(Toolkit::Pointer::Hourglass); });

    LeftOut left_out;
    {
        // The inner braces end the Adding object's life before the pointer is reset and the
        // left-out box is shown; failures inside the walk go to the same trap at steps 114, 120
        // and 126.
        const FileListView::Adding adding(list);
        AddFolderTree(
            toolkit, folder, ExtensionPatterns(extension),
            [&list](const QString& path) { list.Append(path); }, &trap, &left_out);
    }
    trap.Step(add_folder_step::kNormalPointer,
              [&] { toolkit.SetPointer(Toolkit::Pointer::Default); });
    ReportLeftOut(toolkit, left_out);
}

void ClearList(Toolkit& toolkit, FileListView& list) {
    StepTrap trap(toolkit, QLatin1String(trap_location::kClearList));
    trap.Step(clear_list_step::kClear, [&] { list.ClearEntries(); });
}

void LoadSampleFiles(Toolkit& toolkit, FileListView& list) {
    StepTrap trap(toolkit, QLatin1String(trap_location::kLoadSamples));
    // One step covers both the adding and the question, so the question is asked even when every
    // recorded sample was already listed.
    trap.Step(load_samples_step::kLoadSamples, [&] {
        for (const QString& path : SamplesToAdd(toolkit, list.Texts())) {
            list.Append(path);
        }
        Toolkit::Message question;
        question.text = OpenSamplesFolderQuestion();
        question.buttons = Toolkit::Buttons::YesNo;
        if (toolkit.ShowMessage(question) == Toolkit::Answer::Yes) {
            toolkit.ShowFolder(SamplesFolder(toolkit));
        }
    });
}

}  // namespace marrowlake
