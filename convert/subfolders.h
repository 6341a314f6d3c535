// Keep sub-folders: each thumbnail keeps its folder relative to the deepest folder that holds
// every file of the run, below the chosen output folder.
#pragma once

#include <QString>
#include <QStringList>

namespace marrowlake {

// The deepest folder that holds every path, ending with a separator; empty when the paths
// share none (or there are none). Paths are compared as their separators are collapsed, by
// whole folder names, in the platform's letter case rule.
QString CommonFolder(const QStringList& paths);

// The folders of source below root, as "roll1/" or "2024/roll1/" (each with its separator);
// empty when the source lies in root itself or outside it (a file added after the run began).
QString SubfolderBelow(const QString& root, const QString& source);

// The planned output in a chosen folder, kept in its sub-folder: as PlannedInChosenFolder in
// the folder text joined with the sub-folder. Not yet collapsed.
QString PlannedInSubfolder(const QString& folder_text, const QString& subfolder,
                           const QString& source_path);

// Makes each missing folder of subfolder below output_folder; empty when they all are folders
// now, otherwise why not. Something other than a folder (a file, a dangling link) standing
// where a folder must be is never touched: its thumbnails cannot be saved.
QString MakeSubfolders(const QString& output_folder, const QString& subfolder);

}  // namespace marrowlake
