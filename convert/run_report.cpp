#include "convert/run_report.h"

#include <QCoreApplication>
#include <QStringList>

namespace marrowlake {

namespace {

Toolkit::Message PlainMessage(const QString& text) {
    Toolkit::Message message;
    message.text = text;
    return message;
}

}  // namespace

Toolkit::Message OutcomeMessage(const RunReport& report) {
    // Each count is its own sentence on its own line. "%n" takes the plural form that fits the
    // count in every language; English reads "1 of 1 files" as it always has.
    Toolkit::Message message = PlainMessage(
        report.stopped ? QCoreApplication::translate("Run", "Stopped after %1 of %n files.",
                                                     nullptr, report.files)
                             .arg(report.reached)
                       : QCoreApplication::translate("Run", "Done."));
    if (report.stopped) {
        message.escape_pause = kStoppedBoxEscapePause;
    }
    QStringList lines;
    if (!report.failures.isEmpty()) {
        message.icon = Toolkit::Icon::Exclamation;
        const auto failed = static_cast<int>(report.failures.size());
        const int among = report.stopped ? report.reached : report.files;
        message.text += QLatin1Char('\n');
        // When every file failed both counts are one number, so one plural form fits the whole
        // sentence ("1 of 1 file" in languages that say so).
        message.text += failed == among
                            //: Every file failed: both numbers are the same count.
                            ? QCoreApplication::translate(
                                  "Run", "%n of %n files could not be converted.", nullptr, failed)
                            //: %n files failed among %1 (always more than %n).
                            : QCoreApplication::translate(
                                  "Run", "%n of %1 files could not be converted.", nullptr, failed)
                                  .arg(among);
        for (const QString& line : UnattendedRunLines(report)) {
            message.text += QLatin1Char('\n') + line;
        }
        if (!report.converter_problem.isEmpty()) {
            lines << QCoreApplication::translate("Run", "The converter could not be started: %1")
                         .arg(report.converter_problem);
        }
        for (const FileFailure& failure : report.failures) {
            lines << failure.path + QStringLiteral(" — ") + failure.reason;
        }
    }
    if (report.outputs_per_file > 1) {
        // Every output of each file reached; a file that failed before its converter wrote none.
        const int among =
            (report.stopped ? report.reached : report.files) * report.outputs_per_file;
        const int not_written = among - report.outputs_written;
        message.text += QLatin1Char('\n');
        if (not_written > 0) {
            message.icon = Toolkit::Icon::Exclamation;
            //: %n outputs (thumbnails and presets' outputs) not written among %1.
            message.text +=
                QCoreApplication::translate("Run", "%n of %1 outputs could not be written.",
                                            nullptr, not_written)
                    .arg(among);
        } else {
            const int written = report.outputs_written;
            message.text +=
                QCoreApplication::translate("Run", "%n outputs were written.", nullptr, written);
        }
        for (const FileFailure& failure : report.output_failures) {
            lines << failure.path + QStringLiteral(" — ") + failure.reason;
        }
    }
    if (report.up_to_date > 0) {
        message.text += QLatin1Char('\n');
        message.text += QCoreApplication::translate("Run", "%n thumbnails were already up to date.",
                                                    nullptr, report.up_to_date);
    }
    // The counts are plain ints for lupdate, which misses a call whose count holds a cast.
    if (const auto renamed = static_cast<int>(report.renamed.size()); renamed > 0) {
        message.text += QLatin1Char('\n');
        message.text += QCoreApplication::translate(
            "Run", "%n thumbnails were saved under new names so that no file was replaced.",
            nullptr, renamed);
    }
    for (const RenamedOutput& renamed : report.renamed) {
        lines << renamed.source + QStringLiteral(" → ") + renamed.output;
    }
    if (const auto kept = static_cast<int>(report.kept.size()); kept > 0) {
        message.text += QLatin1Char('\n');
        message.text += QCoreApplication::translate("Run",
                                                    "%n files that came to thumbnails' names while "
                                                    "they were replaced were kept under new names.",
                                                    nullptr, kept);
    }
    for (const RenamedOutput& kept : report.kept) {
        lines << kept.source + QStringLiteral(" → ") + kept.output;
    }
    message.details = lines.join(QLatin1Char('\n'));
    if (!report.results_folder.isEmpty()) {
        message.buttons = Toolkit::Buttons::OkOpenFolder;
    }
    return message;
}

QStringList UnattendedRunLines(const RunReport& report) {
    if (!report.errors_at_end || report.failures.isEmpty()) {
        return {};
    }
    return {QCoreApplication::translate(
        "Run",
        "No error was reported during the run: the details say why each file could not "
        "be converted.")};
}

void AddToReport(const FileResult& result, RunReport& report) {
    if (result.state == FileState::Converted) {
        ++report.outputs_written;
    }
    if (result.failure) {
        report.failures.append(*result.failure);
    }
    if (result.renamed) {
        report.renamed.append(*result.renamed);
    }
    // The first file's, in list order, whose thumbnail went into the chosen folder.
    if (report.results_folder.isEmpty()) {
        report.results_folder = result.results_folder;
    }
    report.kept.append(result.kept);
    if (result.state == FileState::UpToDate) {
        ++report.up_to_date;
    }
}

void AddPresetOutputToReport(const QString& preset_name, const FileResult& result,
                             RunReport& report) {
    if (result.state == FileState::Converted) {
        ++report.outputs_written;
    }
    if (result.failure) {
        report.output_failures.append(
            {result.failure->path + QStringLiteral(" (") + preset_name + QLatin1Char(')'),
             result.failure->reason});
    }
    if (result.renamed) {
        report.renamed.append(*result.renamed);
    }
    report.kept.append(result.kept);
}

}  // namespace marrowlake
