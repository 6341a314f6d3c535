// A converter's end judged into the file's result: what its row shows and what the closing box
// lists. Plain decisions on what the run has read; the reads themselves are the run's.
#pragma once

#include <optional>

#include <QList>
#include <QSize>
#include <QString>

#include "base/file_state.h"
#include "base/picture_header.h"
#include "convert/converter.h"
#include "convert/process_runner.h"

namespace marrowlake {

struct FileFailure {
    QString path;
    QString reason;
};

// A thumbnail saved under another name than the planned one, so that no file was replaced; or
// a file found in a replacement's way, kept under another name.
struct RenamedOutput {
    QString source;
    QString output;
};

// A file whose converter was started and has not been judged yet.
struct Conversion {
    ConverterCall call;
    QSize expected;        // the thumbnail's size as the converter writes it: turned upright
    QString planned_path;  // the output's planned name, before another was chosen
    int number = 0;        // the candidate call.output_path is; 0 when none was chosen
    PictureFormat format = PictureFormat::kUnknown;  // the source's, for the reason's words
    bool into_chosen_folder = false;  // "Save results to this folder:" held for this file
    QString chosen_folder;            // the folder box's text then
    QList<RenamedOutput> kept;        // files its converters kept under new names so far
};

// What the run did with one file.
struct FileResult {
    FileState state = FileState::NotConverted;
    QString tip;  // the row's tooltip text: the thumbnail's path, or why it was not converted
    std::optional<FileFailure> failure;
    std::optional<RenamedOutput> renamed;  // saved under another name than the planned one
    // The chosen folder it went to (not the sub-folder it may have been kept in); empty when it
    // went elsewhere.
    QString results_folder;
    QList<RenamedOutput> kept;
};

// A file not converted for a reason found before its converter would start.
FileResult NotConvertedResult(const QString& source_path, const QString& reason);

// A file whose thumbnail at the call's output was already current, so its converter was not
// started: done, with the thumbnail's path in its row as a converted file has.
FileResult UpToDateResult(const ConverterCall& call, bool into_chosen_folder);

// The files the converter kept under new names because they came in its output's way, from the
// lines of one of its ends.
QList<RenamedOutput> KeptBy(const ProcessOutcome& outcome, const QString& output_path);

// Whether the converter's end may mean that it refused its name because something took it
// meanwhile; the run then asks the file system.
bool MayHaveLostTheName(const ProcessOutcome& outcome, const Conversion& conversion);

// Whether the converter says it wrote the output: its header must then be read and judged.
bool SaysWritten(const ProcessOutcome& outcome);

// The file's result. A file counts as converted only when the converter exited 0 and its output
// shows the expected size: written is the output's header when SaysWritten, nothing when that
// read was abandoned by a stop.
FileResult JudgeEnd(const Conversion& conversion, const ProcessOutcome& outcome,
                    const std::optional<PictureHeader>& written);

}  // namespace marrowlake
