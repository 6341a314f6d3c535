/*
 * Turns a converter's end into the file's result for its row and the closing box.
 * ConversionProblem checks the outcome in a fixed order (not started, stopped, crashed, nonzero
 * exit, no header, header without size, wrong size), and the first match becomes the reason.
 * JudgeEnd makes a not-converted result from any reason, else a converted one. The other helpers
 * build results for files never started, collect kept files, and decide whether the output's name
 * or header must be checked.
 */
#include "convert/file_judge.h"

#include <QCoreApplication>
#include <QDir>

#include "convert/converter_reasons.h"

namespace marrowlake {

namespace {

QString StoppedReason() {
    return QCoreApplication::translate("Run", "stopped");
}

// Why a conversion did not give the thumbnail asked for; empty when it did.
QString ConversionProblem(const Conversion& conversion, const ProcessOutcome& outcome,
                          const std::optional<PictureHeader>& written) {
    if (!outcome.started) {
        return QCoreApplication::translate("Run", "could not be started");
    }
    // A stop that made the converter fail counts as stopped rather than as its own failure; a
    // stopped converter that still exited 0 is judged by its output like any other.
    if (outcome.stopped && (outcome.crashed || outcome.exit_code != 0)) {
        return StoppedReason();
    }
    if (outcome.crashed) {
        return QCoreApplication::translate("Run", "the converter stopped unexpectedly");
    }
    if (outcome.exit_code != 0) {
        return PlainReason({.error_line = outcome.error_line,
                            .source_path = conversion.call.source_path,
                            .exit_code = outcome.exit_code,
                            .format = conversion.format});
    }
    // No header means its read was abandoned by a stop, so the file counts as stopped.
    if (!written) {
        return StoppedReason();
    }
    // The header was read but gave no size; its error text becomes the reason.
    if (!written->size) {
        return QCoreApplication::translate("Run", "no thumbnail was written: %1")
            .arg(written->error);
    }
    const QSize expected = conversion.expected;
    // For example, an expected 160 × 120 against a written 120 × 160 gives "the thumbnail is 120 ×
    // 160 pixels instead of 160 × 120".
    if (*written->size != expected) {
        return QCoreApplication::translate("Run",
                                           "the thumbnail is %1 × %2 pixels instead of %3 × %4")
            .arg(written->size->width())
            .arg(written->size->height())
            .arg(expected.width())
            .arg(expected.height());
    }
    return {};
}

}  // namespace

FileResult NotConvertedResult(const QString& source_path, const QString& reason) {
    FileResult result;
    result.state = FileState::NotConverted;
    result.tip = reason;
    result.failure = FileFailure{source_path, reason};
    return result;
}

FileResult UpToDateResult(const ConverterCall& call, bool into_chosen_folder) {
    FileResult result;
    result.state = FileState::UpToDate;
    result.tip = QDir::toNativeSeparators(call.output_path);
    if (into_chosen_folder) {
        // Here the folder is the output's own, whereas JudgeEnd uses the chosen folder itself.
        result.results_folder =
            QDir::toNativeSeparators(QFileInfo(call.output_path).absolutePath());
    }
    return result;
}

QList<RenamedOutput> KeptBy(const ProcessOutcome& outcome, const QString& output_path) {
    QList<RenamedOutput> kept;
    for (const QString& name : KeptFiles(outcome.error_lines, output_path)) {
        kept.append({output_path, name});
    }
    return kept;
}

bool MayHaveLostTheName(const ProcessOutcome& outcome, const Conversion& conversion) {
    // Only a chosen candidate name (number not 0) can have been taken meanwhile.
    return conversion.number != 0 && outcome.started && !outcome.crashed && !outcome.ended_early &&
           outcome.exit_code == kConverterExitOutputRefused;
}

bool SaysWritten(const ProcessOutcome& outcome) {
    return outcome.started && !outcome.crashed && outcome.exit_code == 0;
}

FileResult JudgeEnd(const Conversion& conversion, const ProcessOutcome& outcome,
                    const std::optional<PictureHeader>& written) {
    const ConverterCall& call = conversion.call;
    const QString reason = ConversionProblem(conversion, outcome, written);
    if (!reason.isEmpty()) {
        FileResult result = NotConvertedResult(call.source_path, reason);
        // Files kept under new names are listed even when the file failed.
        result.kept = conversion.kept;
        return result;
    }
    FileResult result;
    result.state = FileState::Converted;
    result.tip = QDir::toNativeSeparators(call.output_path);
    result.kept = conversion.kept;
    if (conversion.into_chosen_folder) {
        result.results_folder =
            QDir::toNativeSeparators(QDir(conversion.chosen_folder).absolutePath());
    }
    // A differing output path means another name was chosen so that nothing was replaced.
    if (call.output_path != conversion.planned_path) {
        result.renamed = RenamedOutput{call.source_path, call.output_path};
    }
    return result;
}

}  // namespace marrowlake
