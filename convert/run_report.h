// What a run did, as its closing box tells it.
#pragma once

#include <QList>
#include <QString>

#include "base/toolkit.h"
#include "convert/file_judge.h"

namespace marrowlake {

struct RunReport {
    bool ran = false;          // false when refused: busy, empty list, or missing folder
    bool ended_early = false;  // the program's end was requested during the run
    int files = 0;             // entries the run went through
    bool stopped = false;      // stopped by the user (Esc) before its last file
    int reached = 0;           // files judged or with a converter running when it stopped
    QList<FileFailure> failures;
    QString converter_problem;     // why the converter could not be written out or started
    QList<RenamedOutput> renamed;  // converted files saved under a new name, in list order
    // The chosen output folder ("Save results to this folder:") of the first file, in list
    // order, whose thumbnail was written there; empty when none was.
    QString results_folder;
    // Files that came to a thumbnail's name while the converter replaced it (a user's copy
    // written there in that moment), kept under a new name: source is the thumbnail's name,
    // output the name the file was kept under. In list order.
    QList<RenamedOutput> kept;
    int up_to_date = 0;  // files whose thumbnail was already current (SkipUpToDate)
};

// The closing box: "Done." alone when nothing failed and every thumbnail took its planned name.
// Otherwise "Done.", how many of the files could not be converted, how many thumbnails were
// saved under new names, and how many files found in a replacement's way were kept under new
// names, and how many thumbnails were already up to date; the details list every failed file as
// "path — reason", then every renamed thumbnail as "source → output", then every kept file as "name
// → new name". A stopped run begins "Stopped after N of M files." instead of "Done.", and counts
// its failures among the N files it reached. When thumbnails went into a chosen folder, the box
// offers "Open Folder" beside OK.
Toolkit::Message OutcomeMessage(const RunReport& report);

// Adds one file's result to the report; called in list order.
void AddToReport(const FileResult& result, RunReport& report);

}  // namespace marrowlake
