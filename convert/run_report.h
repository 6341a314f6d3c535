// What a run did, as its closing box tells it.
#pragma once

#include <chrono>

#include <QList>
#include <QString>
#include <QStringList>

#include "base/toolkit.h"
#include "convert/file_judge.h"

namespace marrowlake {

struct RunReport {
    bool ran = false;            // false when refused: busy, empty list, or missing folder
    bool ended_early = false;    // the program's end was requested during the run
    int files = 0;               // entries the run went through
    bool stopped = false;        // the user asked it to stop (Esc) while it ran
    int reached = 0;             // files judged or with a converter started when it stopped
    bool errors_at_end = false;  // ReportErrorsAtEnd: failures were not reported as they came
    QList<FileFailure> failures;
    QString converter_problem;     // why the converter could not be written out or started
    QList<RenamedOutput> renamed;  // converted files saved under a new name, in list order
    // The chosen output folder ("Save results to this folder:") of the first file, in list
    // order, whose thumbnail was written there or below it; empty when none was.
    QString results_folder;
    // Files that came to a thumbnail's name while the converter replaced it (a user's copy
    // written there in that moment), kept under a new name: source is the thumbnail's name,
    // output the name the file was kept under. In list order.
    QList<RenamedOutput> kept;
    // Presets: every file has one output more per ticked preset. Only with some does the box
    // count outputs.
    int outputs_per_file = 1;  // the thumbnail, and one per ticked preset
    int outputs_written = 0;   // thumbnails included
    // The presets' outputs not written, each as "source (preset)" and the reason.
    QList<FileFailure> output_failures;
    int up_to_date = 0;  // files whose thumbnail was already current (SkipUpToDate)
};

// How long the closing box of a stopped run ignores Esc: the user was pressing it to stop the
// run, and a second press, or one already queued, would close the box unread.
inline constexpr std::chrono::milliseconds kStoppedBoxEscapePause{750};

// The closing box: "Done." alone when nothing failed and every thumbnail took its planned name.
// Otherwise "Done.", how many of the files could not be converted, how many thumbnails were
// saved under new names, and how many files found in a replacement's way were kept under new
// names, and how many thumbnails were already up to date; the details list every failed file as
// "path — reason", then every renamed thumbnail as "source → output", then every kept file as
// "name → new name". A stopped run begins "Stopped after N of M files." instead of "Done.", and
// counts its failures among the N files it reached, and ignores Esc for kStoppedBoxEscapePause.
// When thumbnails went into a chosen folder, the box offers "Open Folder" beside OK.
// With presets ticked, the box also says how many outputs were written, or how many of them
// could not be ("2 of 30 outputs could not be written."), with every preset's output not written
// in its details as "source (preset) — reason".
Toolkit::Message OutcomeMessage(const RunReport& report);

// The closing box's lines of an unattended run (ReportErrorsAtEnd) that had failures: that
// their reasons are in the details, as no report showed them. None otherwise.
QStringList UnattendedRunLines(const RunReport& report);

// Adds one file's result to the report; called in list order.
void AddToReport(const FileResult& result, RunReport& report);
// Adds the result of one preset's output of a file, judged as a thumbnail is; called after the
// file's own, in the presets' order.
void AddPresetOutputToReport(const QString& preset_name, const FileResult& result,
                             RunReport& report);

}  // namespace marrowlake
