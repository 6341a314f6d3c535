#include "convert/run.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSize>

#include "base/busy_flag.h"
#include "base/file_checks.h"
#include "base/fit_size.h"
#include "base/off_thread.h"
#include "base/paths.h"
#include "base/picture_header.h"
#include "base/rounding.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "convert/converter.h"
#include "convert/converter_pool.h"
#include "convert/converter_reasons.h"
#include "convert/output_names.h"
#include "convert/process_runner.h"
#include "convert/progress_display.h"
#include "convert/quality.h"
#include "convert/subfolders.h"
#include "convert/thumbnail_size.h"

namespace marrowlake {

namespace {

QString NotStartedReason() {
    return QCoreApplication::translate("Run", "could not be started");
}

QString StoppedReason() {
    return QCoreApplication::translate("Run", "stopped");
}

Toolkit::Message PlainMessage(const QString& text) {
    Toolkit::Message message;
    message.text = text;
    return message;
}

// Why a conversion the converter finished did not give the thumbnail asked for; empty when it
// did. The output counts only when its header (read by read_written, off the window thread)
// shows the expected size; nothing read means the check was abandoned by a stop.
QString ConversionProblem(const ProcessOutcome& outcome, const QString& source_path,
                          PictureFormat format,
                          const std::function<std::optional<PictureHeader>()>& read_written,
                          QSize expected) {
    if (!outcome.started) {
        return NotStartedReason();
    }
    if (outcome.stopped && (outcome.crashed || outcome.exit_code != 0)) {
        return StoppedReason();
    }
    if (outcome.crashed) {
        return QCoreApplication::translate("Run", "the converter stopped unexpectedly");
    }
    if (outcome.exit_code != 0) {
        return PlainReason({.error_line = outcome.error_line,
                            .source_path = source_path,
                            .exit_code = outcome.exit_code,
                            .format = format});
    }
    const std::optional<PictureHeader> read = read_written();
    if (!read) {
        return StoppedReason();
    }
    const PictureHeader& written = *read;
    if (!written.size) {
        return QCoreApplication::translate("Run", "no thumbnail was written: %1")
            .arg(written.error);
    }
    if (*written.size != expected) {
        return QCoreApplication::translate("Run",
                                           "the thumbnail is %1 × %2 pixels instead of %3 × %4")
            .arg(written.size->width())
            .arg(written.size->height())
            .arg(expected.width())
            .arg(expected.height());
    }
    return {};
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
        if (!report.converter_problem.isEmpty()) {
            lines << QCoreApplication::translate("Run", "The converter could not be started: %1")
                         .arg(report.converter_problem);
        }
        for (const FileFailure& failure : report.failures) {
            lines << failure.path + QStringLiteral(" — ") + failure.reason;
        }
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

namespace {

// A file whose converter was started and has not been judged yet.
struct PendingFile {
    ConverterCall call;
    QSize expected;        // the thumbnail's size as the converter writes it: turned upright
    QString planned_path;  // the output's planned name, before another was chosen
    int number = 0;        // the candidate call.output_path is; 0 when none was chosen
    PictureFormat format = PictureFormat::kUnknown;  // the source's, for the reason's words
    bool into_chosen_folder = false;  // "Save results to this folder:" held for this file
};

// One click's run. Its members are the run's state, which a failed step leaves as it was, so
// later steps go on with the previous file's values, as the error report promises; but a file
// with a failed step is never handed to the converter, so no thumbnail is ever made from
// another file's size or quality.
//
// Every step of a file up to the converter's start runs here in list order; the converter then
// runs beside the others (at most the pool's slots at once) while the next file is prepared, and
// its outcome is judged when it ends. Nothing a file's outcome depends on is chosen after its
// start, so the outcomes do not depend on which converter ends first.
class ConversionRun {
  public:
    ConversionRun(Toolkit& toolkit, ListEntriesView& list, const ConversionOptionsView& options,
                  ProgressDisplay& bar, const ConverterLoader& load_converter,
                  const ConverterStartWatcher& on_converter_start)
        : toolkit_(toolkit),
          list_(list),
          options_(options),
          bar_(bar),
          load_converter_(load_converter),
          on_converter_start_(on_converter_start),
          trap_(toolkit, QString::fromLatin1(trap_location::kStartConverting)) {}

    RunReport Execute() {
        // Before the first check, which may wait on the output folder's share: Esc meanwhile
        // counts for this run.
        toolkit_.ClearStopRequests();
        if (!PassesChecks()) {
            return report_;
        }
        report_.ran = true;
        list_.ResetStates();
        trap_.Step(108, [&] { toolkit_.SetPointer(Toolkit::Pointer::Hourglass); });
        if (!PrepareConverter()) {
            return report_;
        }
        int n = 0;
        trap_.Step(120, [&] { n = list_.Count(); });
        report_.files = n;
        NoteCommonFolder(n);
        pool_.emplace(ConverterSlots(n), toolkit_,
                      [this](int file, const ProcessOutcome& outcome) { Judge(file, outcome); });
        threads_ = ThreadsPerConverter(pool_->Slots());
        for (int i = 1; i <= n && !StopRequested(); ++i) {
            if (!ConvertEntry(i)) {
                return report_;
            }
        }
        // A stop after the last file started changes nothing: every file was reached.
        if (StopRequested() && report_.reached < n) {
            report_.stopped = true;
            list_.ClearWaitingStates();
        }
        // The converter folder goes only when no converter runs from it any more.
        if (!pool_->WaitForAll(CurrentWaitDisplay())) {
            report_.ended_early = true;
            return report_;
        }
        // In list order, whichever converter ended first.
        for (const auto& [file, failure] : failures_) {
            report_.failures.append(failure);
        }
        for (const auto& [file, renamed] : renamed_) {
            report_.renamed.append(renamed);
        }
        if (!results_folders_.empty()) {
            report_.results_folder = results_folders_.begin()->second;
        }
        for (const auto& [file, kept] : kept_) {
            report_.kept.append(kept);
        }
        Finish();
        return report_;
    }

  private:
    // Lets window events run; true when one of them asked the program to end.
    bool PumpAndCheckEnd() {
        toolkit_.PumpEvents();
        return Ending();
    }
    bool Ending() {
        report_.ended_early = toolkit_.EndRequested();
        return report_.ended_early;
    }

    // Esc: no converter starts after it.
    bool StopRequested() const { return toolkit_.StopRequests() > 0; }

    bool PassesChecks() {
        if (trap_.Condition(104, [&] { return list_.Count() == 0; })) {
            trap_.Step(180,
                       [&] { ShowPlain(QCoreApplication::translate("Run", "No files added.")); });
            return false;
        }
        // The folder box counts only when the results go there; its text is used unchanged.
        const bool folder_ok = trap_.Condition(106, [&] {
            // Abandoned by Esc, the run goes on to stop before its first file.
            const std::optional<bool> exists = RunOffThreadUnless(
                toolkit_, [folder = options_.FolderText()] { return FolderExists(folder); },
                [this] { return Ending() || StopRequested(); });
            return exists.value_or(StopRequested()) || options_.Save() == SaveTarget::SourceFolder;
        });
        if (Ending()) {
            return false;  // the check was left behind for the program's end: no box
        }
        if (!folder_ok) {
            trap_.Step(178, [&] {
                ShowPlain(QCoreApplication::translate(
                    "Run", "Folder does not exist. Please select another folder."));
            });
            return false;
        }
        return true;
    }

    // Writes the converter out; false when the program is ending.
    bool PrepareConverter() {
        QByteArray block;
        trap_.Step(112, [&] {
            const std::optional<QByteArray> loaded =
                load_converter_ ? load_converter_() : std::optional<QByteArray>();
            if (!loaded || loaded->isEmpty()) {
                report_.converter_problem =
                    QCoreApplication::translate("Run", "this program holds no converter");
                throw StepFailure(QCoreApplication::translate("Run", "Resource not found"));
            }
            block = *loaded;
        });
        if (PumpAndCheckEnd()) {  // 114
            return false;
        }
        trap_.Step(116, [&] {
            if (block.isEmpty()) {
                return;  // already reported; an empty program is never written out
            }
            ConverterInstall::Result written = ConverterInstall::WriteOut(block);
            if (!written.install) {
                report_.converter_problem = written.error;
                throw StepFailure(written.error);
            }
            install_ = std::move(written.install);
        });
        trap_.Step(118, [&] {
            if (install_) {
                converter_path_ = install_->ProgramPath();
            }
        });
        return true;
    }

    // File-system calls of the run run off the window thread, so a stalled share (the sources'
    // or the output folder's) never freezes it. A call for the file being prepared is abandoned
    // when the program's end or a stop (Esc) is requested: nothing more of that file is read,
    // and it is not reached (step 164). Nothing when abandoned.
    template <typename Work>
    auto ForFileBeingPrepared(Work work) {
        return RunOffThreadUnless(toolkit_, std::move(work),
                                  [this] { return Ending() || StopRequested(); });
    }
    // A call for a file whose converter has ended: abandoned when the end or a further stop is
    // requested while it waits, so Esc is never held by it.
    template <typename Work>
    auto ForEndedFile(Work work) {
        const int stops = toolkit_.StopRequests();
        return RunOffThreadUnless(toolkit_, std::move(work), [this, stops] {
            return Ending() || toolkit_.StopRequests() > stops;
        });
    }
    // The same for calls that need the record of names taken: it goes along to the call's
    // thread and comes back with the answer (moved, not copied: it grows with the batch). An
    // abandoned call keeps it, which matters to no one: nothing more starts.
    template <typename Work>
    auto WithWritten(bool for_ended_file, Work work)
        -> std::optional<std::invoke_result_t<Work, WrittenFiles&>> {
        auto with_record = [record = std::move(written_), work = std::move(work)]() mutable {
            auto answer = work(record);
            return std::make_pair(std::move(record), std::move(answer));
        };
        auto done = for_ended_file ? ForEndedFile(std::move(with_record))
                                   : ForFileBeingPrepared(std::move(with_record));
        if (!done) {
            return std::nullopt;
        }
        written_ = std::move(done->first);
        return std::move(done->second);
    }

    // Runs one numbered step for the current file; its first failure is the file's reason.
    void FileStep(int number, const std::function<void()>& body) {
        trap_.Step(number, [&] {
            try {
                body();
            } catch (const StepFailure& failure) {
                NoteReason(failure.description());
                throw;
            } catch (const std::exception& failure) {
                NoteReason(QString::fromLocal8Bit(failure.what()));
                throw;
            }
        });
    }
    void NoteReason(const QString& reason) {
        if (file_reason_.isEmpty()) {
            file_reason_ = reason;
        }
    }

    // Converts entry i; false when the program is ending.
    bool ConvertEntry(int i) {
        if (PumpAndCheckEnd()) {  // 122
            return false;
        }
        file_reason_.clear();
        subfolder_failed_ = false;
        library_ = options_.Library();
        FileStep(124, [&] { toolkit_.SetPointer(Toolkit::Pointer::Hourglass); });
        FileStep(126, [&] {
            // Normally entry i; after a reorder the entry that still waits for this run.
            const int position = list_.NextToConvert(i);
            source_path_ = Require(list_.EntryText(position),
                                   QCoreApplication::translate("Run", "Invalid list entry"));
            list_.NumberEntry(position, i);
        });
        FileStep(128, [&] {
            // The count is read now: entries added during the run shrink each file's share.
            const int count = list_.Count();
            if (count == 0) {
                throw StepFailure(QCoreApplication::translate("Run", "Division by zero"));
            }
            bar_.SetValue(static_cast<double>(i) / count * 100.0);
        });
        FileStep(130, [&] {
            bar_.SetText(
                QCoreApplication::translate("Run", "Processing: %1").arg(NamePart(source_path_)));
        });
        SettleQuality();
        if (PumpAndCheckEnd()) {  // 142
            return false;
        }
        SettleOutputPath();
        SettleSize();
        ConverterCall call;
        FileStep(162, [&] {
            call = ConverterCall{.converter_path = converter_path_,
                                 .width = width_,
                                 .height = height_,
                                 .quality = quality_,
                                 .output_path = output_path_,
                                 .source_path = source_path_,
                                 .never_replace = output_absent_,
                                 .threads = threads_,
                                 .sweep = !swept_.contains(FolderPart(output_path_))};
            swept_.insert(FolderPart(output_path_));
            AddLibraryOptions(call);
        });
        bool ending = false;
        FileStep(164, [&] {
            if (Ending()) {
                return;  // a read was left behind for the program's end: nothing more starts
            }
            if (StopRequested()) {
                return;  // the file is not reached
            }
            if (!file_reason_.isEmpty()) {
                report_.reached = i;
                failures_[i] = {source_path_, file_reason_};
                list_.ShowState(i, FileState::NotConverted, file_reason_);
                return;
            }
            if (!WithWritten(false, [path = call.output_path](WrittenFiles& written) {
                    written.Note(path);
                    return true;
                })) {
                return;  // abandoned by a stop or the end: the file is not reached
            }
            report_.reached = i;
            const QSize expected = ExpectedSize();
            Watch(call);
            pending_[i] = {call,    expected, planned_path_,
                           number_, format_,  save_ == SaveTarget::ChosenFolder};
            list_.ShowState(i, FileState::Converting);
            pool_->Start(i, call.converter_path, ConverterArguments(call));
            ending = !pool_->WaitForSlot(CurrentWaitDisplay());
        });
        if (ending || Ending()) {
            report_.ended_early = true;
            return false;
        }
        return true;
    }

    void Watch(const ConverterCall& call) const {
        if (on_converter_start_) {
            on_converter_start_(ConverterCommandLine(call));
        }
    }

    // What the bar shows while the run waits for converters: the current file's text and value.
    WaitDisplay CurrentWaitDisplay() const {
        return {&bar_, bar_.Text(), static_cast<int>(RoundHalfToEven(bar_.Value())), list_.Count()};
    }

    // A file's converter has ended (or could not be started): the file's outcome.
    void Judge(int file, const ProcessOutcome& outcome) {
        const auto found = pending_.find(file);
        if (found == pending_.end()) {
            return;
        }
        PendingFile pending = found->second;
        pending_.erase(found);
        for (const QString& kept : KeptFiles(outcome.error_lines, pending.call.output_path)) {
            kept_[file].append({pending.call.output_path, kept});
        }
        // A name that something took before the converter put its thumbnail there: the next
        // name is chosen and the file converted again, in the slot just freed. The file system
        // decides, not the text.
        if (MayHaveLostTheName(outcome, pending) && !StopRequested() &&
            ForEndedFile([call = pending.call] { return LostTheName(call); }).value_or(false)) {
            const std::optional<std::optional<OutputChoice>> chosen = WithWritten(
                true, [planned = pending.planned_path, source = pending.call.source_path,
                       first = pending.number + 1](WrittenFiles& written) {
                    std::optional<OutputChoice> choice =
                        ChooseOutput(planned, source, written, first);
                    if (choice) {
                        written.Note(choice->path);
                    }
                    return choice;
                });
            if (const std::optional<OutputChoice> choice = chosen.value_or(std::nullopt)) {
                pending.call.output_path = choice->path;
                pending.call.never_replace = choice->absent;
                pending.number = choice->number;
                pending.call.sweep = false;  // the folder was swept by its first converter
                Watch(pending.call);
                pending_[file] = pending;
                pool_->Start(file, pending.call.converter_path, ConverterArguments(pending.call));
                return;
            }
        }
        const ConverterCall& call = pending.call;
        if (outcome.started && !outcome.crashed && outcome.exit_code == 0) {
            // Now also by the identity of the written file.
            WithWritten(true, [path = call.output_path](WrittenFiles& written) {
                written.Note(path);
                return true;
            });
        }
        if (!outcome.started && report_.converter_problem.isEmpty()) {
            report_.converter_problem = outcome.start_error;
        }
        const QString reason = ConversionProblem(
            outcome, call.source_path, pending.format,
            [&] {
                return ForEndedFile([path = call.output_path] { return ReadPictureHeader(path); });
            },
            pending.expected);
        if (reason.isEmpty()) {
            if (pending.into_chosen_folder) {
                results_folders_[file] =
                    QDir::toNativeSeparators(QFileInfo(call.output_path).absolutePath());
            }
            if (call.output_path != pending.planned_path) {
                renamed_[file] = {call.source_path, call.output_path};
            }
            list_.ShowState(file, FileState::Converted, QDir::toNativeSeparators(call.output_path));
        } else {
            failures_[file] = {call.source_path, reason};
            list_.ShowState(file, FileState::NotConverted, reason);
        }
    }

    // Whether the converter's end may mean that it refused its name because something took it
    // meanwhile; LostTheName then asks the file system.
    static bool MayHaveLostTheName(const ProcessOutcome& outcome, const PendingFile& pending) {
        return pending.number != 0 && outcome.started && !outcome.crashed && !outcome.ended_early &&
               outcome.exit_code == kConverterExitOutputRefused;
    }
    // True when a name that was absent holds anything now, or one that held our thumbnail of
    // this source holds something else (a user's file copied there while the converter worked).
    static bool LostTheName(const ConverterCall& call) {
        return call.never_replace ? !IsAbsent(call.output_path)
                                  : !MayReplace(call.output_path, call.source_path);
    }

    // Reads of the source run off the window thread, so a stalled share never freezes the
    // window. When the program's end or a stop is asked for meanwhile a read gives nothing and
    // its step ends quietly; the file is then not reached (step 164).
    void SettleQuality() {
        if (options_.Quality() == QualityMode::SmartDetect) {
            FileStep(134, [&] {
                const std::optional<PictureHeader> read =
                    ForFileBeingPrepared([path = source_path_] { return ReadPictureHeader(path); });
                if (read) {
                    picture1_ = Require(read->size, read->error);
                }
            });
            FileStep(136, [&] {
                const std::optional<DetectedQuality> detected = ForFileBeingPrepared(
                    [size = picture1_, path = source_path_] { return DetectQuality(size, path); });
                if (detected) {
                    quality_ = Require(detected->quality, detected->error);
                }
            });
        } else {
            FileStep(140, [&] { quality_ = options_.FixedQuality(); });
        }
    }

    void SettleOutputPath() {
        // The planned name: the source's name in the chosen folder, or "<stem>_thumb<ext>" beside
        // the original (and in a chosen folder that would make it the original itself).
        save_ = options_.Save();
        if (save_ == SaveTarget::ChosenFolder) {
            FileStep(146, [&] {
                output_path_ = PlannedInChosenFolder(options_.FolderText(), source_path_);
            });
            KeepSubfolder();
        } else {
            FileStep(150, [&] { output_path_ = PlannedBesideSource(source_path_); });
        }
        FileStep(152, [&] {
            // Until a name is chosen the converter may replace nothing, so a failed choice can
            // never cost the user a file.
            output_absent_ = true;
            number_ = 0;
            output_path_ = CollapseSeparators(output_path_);
            planned_path_ = output_path_;
            if (subfolder_failed_) {
                return;  // its reason is noted: no name is chosen in a folder that is not one
            }
            // The name becomes the run's when the converter starts: from then on a later file
            // never takes it, even while it is still absent, so names depend on the list's
            // order and never on timing.
            const std::optional<std::optional<OutputChoice>> chosen = WithWritten(
                false, [planned = planned_path_, source = source_path_](WrittenFiles& written) {
                    return ChooseOutput(planned, source, written);
                });
            if (!chosen) {
                return;  // abandoned: the file is not reached
            }
            const std::optional<OutputChoice>& choice = *chosen;
            if (!choice) {
                throw StepFailure(
                    QCoreApplication::translate("Run", "No free name for the thumbnail"));
            }
            output_path_ = choice->path;
            output_absent_ = choice->absent;
            number_ = choice->number;
        });
    }

    void SettleSize() {
        FileStep(154, [&] { scale_ = SizeScale(options_.SizePercent()); });
        FileStep(156, [&] {
            const std::optional<PictureHeader> read =
                ForFileBeingPrepared([path = source_path_] { return ReadPictureHeader(path); });
            if (read) {
                creator_ = Require(read->size, read->error);
                orientation_ = read->orientation;
                format_ = read->format;
            }
        });
        FileStep(158, [&] {
            width_ = Require(ScaledSide(creator_.width(), scale_),
                             QCoreApplication::translate("Run", "Overflow"));
        });
        FileStep(160, [&] {
            height_ = Require(ScaledSide(creator_.height(), scale_),
                              QCoreApplication::translate("Run", "Overflow"));
        });
        // A thumbnail the converter cannot make is refused here, with the limit it passes,
        // instead of starting the converter only to read its usage error. Not an error of a
        // step: the file is simply not converted, and the closing box says why. The size is the
        // one the converter would be asked for, in percent or a pixel mode alike.
        if (file_reason_.isEmpty()) {
            NoteReason(BeyondConverterLimits(creator_, ExpectedSize()));
        }
    }

    // Keep sub-folders: the folder every file of the run lies in, worked out once at its start
    // from the entries then listed.
    void NoteCommonFolder(int n) {
        QStringList sources;
        sources.reserve(n);
        for (int i = 1; i <= n; ++i) {
            if (const std::optional<QString> entry = list_.EntryText(i)) {
                sources.append(*entry);
            }
        }
        common_folder_ = CommonFolder(sources);
    }

    // Keep sub-folders: the planned name goes below the chosen folder in the source's folder
    // relative to the common one, made now when missing. When it cannot be made (a file stands
    // in the way) the file fails with that reason and nothing is replaced.
    void KeepSubfolder() {
        const QString subfolder = SubfolderBelow(common_folder_, source_path_);
        if (!library_.keep_subfolders || subfolder.isEmpty() || !file_reason_.isEmpty()) {
            return;
        }
        output_path_ = PlannedInSubfolder(options_.FolderText(), subfolder, source_path_);
        const std::optional<QString> problem =
            RunOffThread(toolkit_, [folder = options_.FolderText(), subfolder] {
                return MakeSubfolders(folder, subfolder);
            });
        if (problem && !problem->isEmpty()) {
            subfolder_failed_ = true;
            NoteReason(*problem);
        }
    }

    // A pixel size mode asks the converter to fit the picture in its box, and the metadata and
    // date options are passed on where they are not the defaults.
    void AddLibraryOptions(ConverterCall& call) const {
        if (library_.size_mode != SizeMode::Percent) {
            call.fit = true;
            call.width = library_.FitWidth();
            call.height = library_.FitHeight();
        }
        if (library_.metadata != MetadataMode::kProfile) {
            call.metadata = MetadataModeText(library_.metadata);
        }
        call.keep_date = library_.keep_file_dates;
    }

    // The thumbnail's size as the converter writes it, turned upright: the percent sides (the
    // converter makes a side of 0 into 1), or the picture as shown fitted to the box by the
    // converter's own rule.
    QSize ExpectedSize() const {
        if (library_.size_mode == SizeMode::Percent) {
            return UprightSize(QSize(std::max(width_, 1), std::max(height_, 1)), orientation_);
        }
        const QSize shown = UprightSize(creator_, orientation_);
        const PixelSize fitted = FitWithin(
            {static_cast<std::uint32_t>(shown.width()), static_cast<std::uint32_t>(shown.height())},
            static_cast<std::uint32_t>(library_.FitWidth()),
            static_cast<std::uint32_t>(library_.FitHeight()));
        return {static_cast<int>(fitted.width), static_cast<int>(fitted.height)};
    }

    void Finish() {
        trap_.Step(168, [&] {
            if (install_) {
                install_->Remove();
            }
        });
        trap_.Step(170, [&] { toolkit_.SetPointer(Toolkit::Pointer::Default); });
        trap_.Step(172, [&] { bar_.SetValue(0.0); });
        trap_.Step(174,
                   [&] { bar_.SetText(shared_text::Translated(shared_text::kProgressBarIdle)); });
        trap_.Step(176, [&] {
            if (toolkit_.ShowMessage(OutcomeMessage(report_)) == Toolkit::Answer::OpenFolder &&
                !report_.results_folder.isEmpty()) {
                toolkit_.ShowFolder(report_.results_folder);
            }
        });
    }

    void ShowPlain(const QString& text) { toolkit_.ShowMessage(PlainMessage(text)); }

    Toolkit& toolkit_;
    ListEntriesView& list_;
    const ConversionOptionsView& options_;
    ProgressDisplay& bar_;
    const ConverterLoader& load_converter_;
    const ConverterStartWatcher& on_converter_start_;
    StepTrap trap_;
    RunReport report_;

    // Removed with its folder when the run ends, however it ends; declared before the pool, so
    // every converter is gone before its folder goes.
    std::optional<ConverterInstall> install_;
    std::optional<ConverterPool> pool_;
    std::map<int, PendingFile> pending_;   // by file number
    std::map<int, FileFailure> failures_;  // by file number: the list order
    std::map<int, RenamedOutput> renamed_;
    std::map<int, QString> results_folders_;    // by file number: the chosen folder it went to
    std::map<int, QList<RenamedOutput>> kept_;  // by file number
    QSet<QString> swept_;  // output folders whose first converter removed earlier leftovers
    QString converter_path_;
    QString source_path_;
    QString output_path_;
    QString planned_path_;       // the output's planned name, before another was chosen
    bool output_absent_ = true;  // nothing was at output_path_: the converter replaces nothing
    int number_ = 0;             // the candidate output_path_ is; 0 when none was chosen
    WrittenFiles written_;       // names this run chose, never taken again by a later file
    QString file_reason_;
    int quality_ = 0;
    float scale_ = 0.0F;
    QSize picture1_;       // the size last read for Smart-Detect
    QSize creator_;        // the size last read for the thumbnail's sides
    int orientation_ = 0;  // of the picture last read for the thumbnail's sides
    PictureFormat format_ = PictureFormat::kUnknown;  // of that picture
    SaveTarget save_ = SaveTarget::ChosenFolder;      // as read for the current file
    int width_ = 0;
    int height_ = 0;
    int threads_ = 2;                // per converter, chosen for the batch
    LibraryOptions library_;         // read afresh for each file
    QString common_folder_;          // the deepest folder holding every file listed at the start
    bool subfolder_failed_ = false;  // the current file's sub-folder cannot be made
};

}  // namespace

RunReport StartConverting(Toolkit& toolkit, BusyFlag& busy, ListEntriesView& list,
                          const ConversionOptionsView& options, ProgressDisplay& bar,
                          const ConverterLoader& load_converter,
                          const ConverterStartWatcher& on_converter_start) {
    // A second click during a run is ignored.
    if (busy.IsSet()) {
        return {};
    }
    const BusyFlag::Hold hold(busy);
    return ConversionRun(toolkit, list, options, bar, load_converter, on_converter_start).Execute();
}

}  // namespace marrowlake
