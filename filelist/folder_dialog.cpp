/*
 * Hands the folder choice to the toolkit's ChooseFolder and returns its answer unchanged.
 */
#include "folder_dialog.h"

#include "toolkit.h"

QString BrowseForFolder(Toolkit& toolkit, const QString& prompt, const QString& start_folder) {
    return toolkit.ChooseFolder(prompt, start_folder);
}
