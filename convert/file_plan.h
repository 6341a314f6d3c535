// One file of a run planned into the converter's request, or into the reason it is not
// converted: plain arithmetic on what the run's steps read, no file system and no window.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include "base/library_options.h"
#include "base/picture_header.h"
#include "convert/converter.h"

namespace marrowlake {

// What the run's steps read and chose for one file. Each value starts as the previous file's
// and keeps it where its step failed, as the error report promises; such a file is never
// converted (its failure is set), so only the reports and the reason's path show them.
struct FileFacts {
    QString source_path;
    int quality = 0;    // Smart-Detect's or the quality slider's
    QSize detect_size;  // the size last read for Smart-Detect
    QSize source_size;  // the size last read for the thumbnail's sides, as stored
    int orientation = 0;
    PictureFormat source_format = PictureFormat::kUnknown;
    QString planned_path;       // the output's planned name, before another was chosen
    QString output_path;        // the name chosen for the thumbnail
    bool output_absent = true;  // nothing was at output_path: the converter replaces nothing
    int output_number = 0;      // the candidate output_path is; 0 when none was chosen
    // The chosen folder when output_path lies in a sub-folder of it (Keep sub-folders); empty
    // otherwise.
    QString output_root;
    // Why a step of this file failed, or its sub-folder cannot be made: the first such
    // description; empty when none did. Not passed on to the next file.
    QString failure;
};

// The options and the batch's values as read for one file, each at its step.
struct FileOptions {
    bool into_chosen_folder = true;  // "Save results to this folder:"
    int size_percent = 100;          // the thumbnail size slider
    LibraryOptions library;
    QString converter_path;
    int threads = 2;  // per converter, chosen for the batch
};

// A numbered step of the plan that failed; the run reports it.
struct PlanStepFailure {
    int step = 0;
    QString description;
};

struct FilePlan {
    FileFacts facts;  // as the file's steps left them
    // The percent sides; the previous file's where a side overflowed (the next file starts
    // from them too).
    int width = 0;
    int height = 0;
    QList<PlanStepFailure> failures;  // in step order
    // Why the file is not converted: its first failed step, or a thumbnail beyond the
    // converter's limits; empty when call is to be started.
    QString reason;
    ConverterCall call;  // without sweep, which the run decides per output folder
    QSize expected;      // the thumbnail's size as the converter writes it: turned upright
};

// Plans the file: the percent sides (the slider's value as a single-precision factor, the
// exact product rounded halves to even) or the fit box of a pixel size mode, the size the
// converter will write, and the request; previous is the previous file's plan (a default one
// before the first file).
FilePlan PlanFile(const FileFacts& facts, const FileOptions& options, const FilePlan& previous);

}  // namespace marrowlake
