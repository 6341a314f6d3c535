#include "folder_dialog.h"

#include "toolkit.h"

namespace {

// One of the program's two globals: the folder the dialog opens at.
QString& StartFolderStore() {
    static QString start_folder;
    return start_folder;
}

}  // namespace

QString BrowseForFolder(Toolkit& toolkit, const QString& prompt, const QString& start_folder) {
    StartFolderStore() = start_folder;
    return toolkit.ChooseFolder(prompt, start_folder);
}

const QString& BrowseStartFolder() {
    return StartFolderStore();
}
