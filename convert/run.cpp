#include "convert/run.h"

#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include <QCoreApplication>
#include <QSet>

#include "base/busy_flag.h"
#include "base/file_checks.h"
#include "base/off_thread.h"
#include "base/paths.h"
#include "base/picture_header.h"
#include "base/rounding.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/thumbnail_mark.h"
#include "convert/converter.h"
#include "convert/converter_pool.h"
#include "convert/file_judge.h"
#include "convert/file_plan.h"
#include "convert/output_names.h"
#include "convert/process_runner.h"
#include "convert/progress_display.h"
#include "convert/quality.h"
#include "convert/run_steps.h"
#include "convert/subfolders.h"

namespace marrowlake {

namespace {

namespace step = start_converting_step;

// How far the user or the system has asked the run to stop; each includes the ones before.
enum class Stop {
    kNone,
    kAfterRunning,  // Esc: no converter starts after it; those running go on
    kRunningToo,    // Esc again: those running are stopped too (the pool does so)
    kEnding,        // the program ends: every converter is killed, nothing more is shown
};

// One click's run: the loop over the list, the error trap and the converter pool.
//
// Each file's steps up to its converter's start run in list order, each under its number in the
// trap, and read what they need into the file's facts; a step that fails leaves the previous
// file's value, as the error report promises, and gives the file its reason, so a file with a
// failed step is never handed to the converter and no thumbnail is made from another file's
// size or quality. PlanFile turns the facts into the request; the converter then runs beside the
// others (at most the pool's slots at once) while the next file is prepared, and JudgeEnd turns
// its end into the file's result. Nothing a file's outcome depends on is chosen after its start,
// so the outcomes do not depend on which converter ends first.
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
        errors_at_end_ = options_.ReportErrorsAtEnd();
        report_.errors_at_end = errors_at_end_;
        list_.ResetStates();
        trap_.Step(step::kHourglass, [&] { toolkit_.SetPointer(Toolkit::Pointer::Hourglass); });
        if (!PrepareConverter()) {
            return report_;
        }
        int n = 0;
        trap_.Step(step::kEntryCount, [&] { n = list_.Count(); });
        report_.files = n;
        NoteCommonFolder(n);
        pool_.emplace(ConverterSlots(n), toolkit_,
                      [this](int file, const ProcessOutcome& outcome) { OnEnd(file, outcome); });
        threads_ = ThreadsPerConverter(pool_->Slots());
        // Before the first file the values a failed step keeps are the run's first ones.
        FilePlan previous;
        for (int i = 1; i <= n && StopNow() == Stop::kNone; ++i) {
            if (!ConvertEntry(i, previous)) {
                return report_;
            }
        }
        if (StopNow() == Stop::kEnding) {
            report_.ended_early = true;
            return report_;  // the pool kills every converter as it goes
        }
        // The converter folder goes only when no converter runs from it any more.
        if (!WaitForEveryConverter()) {
            report_.ended_early = true;
            return report_;
        }
        // Esc at any moment makes a stopped run, even after the last file started: a second
        // one then stops converters that were still running, and the run never reads "Done.".
        if (StopNow() != Stop::kNone) {
            report_.stopped = true;
            list_.ClearWaitingStates();
        }
        // In list order, whichever converter ended first.
        for (const auto& [file, result] : results_) {
            AddToReport(result, report_);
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
    Stop StopNow() const {
        if (toolkit_.EndRequested()) {
            return Stop::kEnding;
        }
        const int stops = toolkit_.StopRequests();
        return stops == 0 ? Stop::kNone : stops == 1 ? Stop::kAfterRunning : Stop::kRunningToo;
    }

    bool PassesChecks() {
        if (trap_.Condition(step::kListCheck, [&] { return list_.Count() == 0; })) {
            trap_.Step(step::kEmptyListMessage,
                       [&] { ShowPlain(QCoreApplication::translate("Run", "No files added.")); });
            return false;
        }
        // The folder box counts only when the results go there; its text is used unchanged.
        const bool folder_ok = trap_.Condition(step::kFolderCheck, [&] {
            // Abandoned by Esc, the run goes on to stop before its first file.
            const std::optional<bool> exists = RunOffThreadUnless(
                toolkit_, [folder = options_.FolderText()] { return FolderExists(folder); },
                [this] { return StopNow() != Stop::kNone; });
            return exists.value_or(StopNow() != Stop::kNone) ||
                   options_.Save() == SaveTarget::SourceFolder;
        });
        if (Ending()) {
            return false;  // the check was left behind for the program's end: no box
        }
        if (!folder_ok) {
            trap_.Step(step::kFolderMessage, [&] {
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
        trap_.Step(step::kConverterLoad, [&] {
            const std::optional<QByteArray> loaded =
                load_converter_ ? load_converter_() : std::optional<QByteArray>();
            if (!loaded || loaded->isEmpty()) {
                report_.converter_problem =
                    QCoreApplication::translate("Run", "this program holds no converter");
                throw StepFailure(QCoreApplication::translate("Run", "Resource not found"));
            }
            block = *loaded;
        });
        if (PumpAndCheckEnd()) {  // step::kYieldBeforeWriteOut
            return false;
        }
        trap_.Step(step::kConverterWriteOut, [&] {
            if (block.isEmpty()) {
                return;  // already reported; an empty program is never written out
            }
            // Off the window thread: the folder may lie on a share that stopped answering.
            std::optional<ConverterInstall::Result> written =
                RunOffThread(toolkit_, [block] { return ConverterInstall::WriteOut(block); });
            if (!written) {
                return;  // left behind for the program's end
            }
            if (!written->install) {
                report_.converter_problem = written->error;
                throw StepFailure(written->error);
            }
            install_ = std::move(written->install);
        });
        if (Ending()) {
            return false;
        }
        trap_.Step(step::kConverterCommand, [&] {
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
                                  [this] { return StopNow() != Stop::kNone; });
    }
    // A call for a file whose converter has ended: abandoned when the end or a further Esc is
    // requested while it waits, so Esc is never held by it.
    template <typename Work>
    auto ForEndedFile(Work work) {
        const int stops = toolkit_.StopRequests();
        return RunOffThreadUnless(toolkit_, std::move(work), [this, stops] {
            return StopNow() == Stop::kEnding || toolkit_.StopRequests() > stops;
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

    // Runs one numbered step of a file; its first failure becomes reason. With errors reported
    // at the end, that reason (listed with the file in the closing box) is all that is said.
    void FileStep(QString& reason, int number, const std::function<void()>& body) {
        trap_.Step(number, [&] {
            try {
                body();
            } catch (const StepFailure& failure) {
                Note(reason, failure.description());
                if (!errors_at_end_) {
                    throw;
                }
            } catch (const std::exception& failure) {
                Note(reason, QString::fromLocal8Bit(failure.what()));
                if (!errors_at_end_) {
                    throw;
                }
            }
        });
    }
    static void Note(QString& reason, const QString& description) {
        if (reason.isEmpty()) {
            reason = description;
        }
    }

    // Prepares entry i and starts its converter; false when the program is ending. previous is
    // the previous file's plan, and becomes this file's.
    bool ConvertEntry(int i, FilePlan& previous) {
        if (PumpAndCheckEnd()) {  // step::kFileYield
            return false;
        }
        FileFacts facts = previous.facts;
        facts.failure.clear();
        FileOptions options{
            .library = options_.Library(), .converter_path = converter_path_, .threads = threads_};
        FileStep(facts.failure, step::kFileHourglass,
                 [&] { toolkit_.SetPointer(Toolkit::Pointer::Hourglass); });
        FileStep(facts.failure, step::kEntryRead, [&] {
            // Normally entry i; after a reorder the entry that still waits for this run.
            const int position = list_.NextToConvert(i);
            facts.source_path = Require(list_.EntryText(position),
                                        QCoreApplication::translate("Run", "Invalid list entry"));
            list_.NumberEntry(position, i);
        });
        FileStep(facts.failure, step::kBarValue, [&] {
            // The count is read now: entries added during the run shrink each file's share.
            const int count = list_.Count();
            if (count == 0) {
                throw StepFailure(QCoreApplication::translate("Run", "Division by zero"));
            }
            bar_.SetValue(static_cast<double>(i) / count * 100.0);
        });
        FileStep(facts.failure, step::kBarText, [&] {
            bar_.SetText(QCoreApplication::translate("Run", "Processing: %1")
                             .arg(NamePart(facts.source_path)));
        });
        SettleQuality(facts);
        if (PumpAndCheckEnd()) {  // step::kYieldAfterQuality
            return false;
        }
        SettleOutputName(facts, options);
        SettleSize(facts, options);
        FilePlan plan = PlanFile(facts, options, previous);
        for (const PlanStepFailure& failure : plan.failures) {
            if (!errors_at_end_) {  // else the plan's reason says it
                trap_.Report(failure.step, failure.description);
            }
        }
        FileStep(plan.reason, step::kCommandLine, [&] {
            const QString folder = FolderPart(plan.call.output_path);
            plan.call.sweep = !swept_.contains(folder);
            swept_.insert(folder);
        });
        bool ending = false;
        FileStep(plan.reason, step::kConvert, [&] {
            if (StopNow() != Stop::kNone) {
                // Ending: a read was left behind for the program's end, nothing more starts.
                // Stopped: the file is not reached.
                return;
            }
            if (!plan.reason.isEmpty()) {
                report_.reached = i;
                Record(i, NotConvertedResult(facts.source_path, plan.reason));
                return;
            }
            const std::optional<bool> current = IsCurrent(plan.call, options.library);
            if (!current) {
                return;  // abandoned by a stop or the end: the file is not reached
            }
            if (*current) {
                if (plan.call.sweep) {
                    // No converter goes there for it: the next one into that folder sweeps.
                    swept_.remove(FolderPart(plan.call.output_path));
                }
                if (WithWritten(false, [path = plan.call.output_path](WrittenFiles& written) {
                        written.Note(path);
                        return true;
                    })) {
                    report_.reached = i;
                    Record(i, UpToDateResult(plan.call, options.into_chosen_folder));
                }
                return;
            }
            if (!WithWritten(false, [path = plan.call.output_path](WrittenFiles& written) {
                    written.Note(path);
                    return true;
                })) {
                return;  // abandoned by a stop or the end: the file is not reached
            }
            report_.reached = i;
            converting_[i] = {
                .call = plan.call,
                .expected = plan.expected,
                .planned_path = facts.planned_path,
                .number = facts.output_number,
                .format = facts.source_format,
                .into_chosen_folder = options.into_chosen_folder,
                .chosen_folder = options.into_chosen_folder ? options_.FolderText() : QString(),
                .kept = {}};
            Watch(plan.call);
            list_.ShowState(i, FileState::Converting);
            pool_->Start(i, plan.call.converter_path, ConverterArguments(plan.call));
            ending = !WaitForFreeSlot();
        });
        previous = std::move(plan);
        if (ending || Ending()) {
            report_.ended_early = true;
            return false;
        }
        return true;
    }

    // "Only new or changed photos": whether the thumbnail the call would replace is already
    // current, read off the window thread; false when the option is off or nothing of ours is
    // there; nothing when abandoned.
    std::optional<bool> IsCurrent(const ConverterCall& call, const LibraryOptions& library) {
        if (!library.skip_up_to_date || call.never_replace) {
            return false;
        }
        return ForFileBeingPrepared([call] {
            return IsUpToDateThumbnail(call.output_path, call.source_path, ConverterRequest(call));
        });
    }

    // Reads of the source run off the window thread, so a stalled share never freezes the
    // window. When the program's end or a stop is asked for meanwhile a read gives nothing and
    // its step ends quietly; the file is then not reached (step 164).
    void SettleQuality(FileFacts& facts) {
        if (options_.Quality() == QualityMode::SmartDetect) {
            FileStep(facts.failure, step::kSmartDetectRead, [&] {
                const std::optional<PictureHeader> read = ForFileBeingPrepared(
                    [path = facts.source_path] { return ReadPictureHeader(path); });
                if (read) {
                    facts.detect_size = Require(read->size, read->error);
                }
            });
            FileStep(facts.failure, step::kDetectQuality, [&] {
                const std::optional<DetectedQuality> detected =
                    ForFileBeingPrepared([size = facts.detect_size, path = facts.source_path] {
                        return DetectQuality(size, path);
                    });
                if (detected) {
                    facts.quality = Require(detected->quality, detected->error);
                }
            });
        } else {
            FileStep(facts.failure, step::kFixedQuality,
                     [&] { facts.quality = options_.FixedQuality(); });
        }
    }

    void SettleOutputName(FileFacts& facts, FileOptions& options) {
        // The planned name: the source's name in the chosen folder, or "<stem>_thumb<ext>" beside
        // the original (and in a chosen folder that would make it the original itself).
        options.into_chosen_folder = options_.Save() == SaveTarget::ChosenFolder;
        facts.output_root.clear();
        bool subfolder_failed = false;
        if (options.into_chosen_folder) {
            FileStep(facts.failure, step::kOutputInChosenFolder, [&] {
                facts.output_path = PlannedInChosenFolder(options_.FolderText(), facts.source_path);
            });
            subfolder_failed = KeepSubfolder(facts, options.library);
        } else {
            FileStep(facts.failure, step::kOutputBesideSource,
                     [&] { facts.output_path = PlannedBesideSource(facts.source_path); });
        }
        FileStep(facts.failure, step::kOutputName, [&] {
            // Until a name is chosen the converter may replace nothing, so a failed choice can
            // never cost the user a file.
            facts.output_absent = true;
            facts.output_number = 0;
            facts.output_path = CollapseSeparators(facts.output_path);
            facts.planned_path = facts.output_path;
            if (subfolder_failed) {
                return;  // its reason is noted: no name is chosen in a folder that is not one
            }
            // The name becomes the run's when the converter starts: from then on a later file
            // never takes it, even while it is still absent, so names depend on the list's
            // order and never on timing.
            struct Chosen {
                bool too_long = false;
                std::optional<OutputChoice> choice;
            };
            const std::optional<Chosen> chosen = WithWritten(
                false,
                [planned = facts.planned_path, source = facts.source_path](WrittenFiles& written) {
                    if (NameTooLong(CandidatePath(planned, 1))) {
                        return Chosen{.too_long = true, .choice = std::nullopt};
                    }
                    return Chosen{.too_long = false,
                                  .choice = ChooseOutput(planned, source, written)};
                });
            if (!chosen) {
                return;  // abandoned: the file is not reached
            }
            if (chosen->too_long) {
                throw StepFailure(QCoreApplication::translate(
                    "Run", "The thumbnail's name is too long for the file system"));
            }
            const std::optional<OutputChoice>& choice = chosen->choice;
            if (!choice) {
                throw StepFailure(
                    QCoreApplication::translate("Run", "No free name for the thumbnail"));
            }
            facts.output_path = choice->path;
            facts.output_absent = choice->absent;
            facts.output_number = choice->number;
        });
    }

    void SettleSize(FileFacts& facts, FileOptions& options) {
        FileStep(facts.failure, step::kScale,
                 [&] { options.size_percent = options_.SizePercent(); });
        FileStep(facts.failure, step::kSizeRead, [&] {
            const std::optional<PictureHeader> read = ForFileBeingPrepared(
                [path = facts.source_path] { return ReadPictureHeader(path); });
            if (read) {
                facts.source_size = Require(read->size, read->error);
                facts.orientation = read->orientation;
                facts.source_format = read->format;
            }
        });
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
    // in the way) the file fails with that reason and nothing is replaced; true then.
    bool KeepSubfolder(FileFacts& facts, const LibraryOptions& library) {
        const QString subfolder = SubfolderBelow(common_folder_, facts.source_path);
        if (!library.keep_subfolders || subfolder.isEmpty() || !facts.failure.isEmpty()) {
            return false;
        }
        facts.output_path = PlannedInSubfolder(options_.FolderText(), subfolder, facts.source_path);
        // The converter reaches the sub-folder from here without following a link, so one
        // swapped for a link after this check never leads the thumbnail out of the folder.
        facts.output_root = CollapseSeparators(options_.FolderText());
        const std::optional<QString> problem =
            RunOffThread(toolkit_, [folder = options_.FolderText(), subfolder] {
                return MakeSubfolders(folder, subfolder);
            });
        if (problem && !problem->isEmpty()) {
            Note(facts.failure, *problem);
            return true;
        }
        return false;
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

    // Waits until a converter may start, starting again meanwhile the files that lost their
    // name; false when the program is ending.
    bool WaitForFreeSlot() {
        while (true) {
            if (!pool_->WaitForSlot(CurrentWaitDisplay())) {
                return false;
            }
            if (lost_.empty()) {
                return true;
            }
            RetryLostNames();
        }
    }

    // Waits until no converter runs, starting again meanwhile the files that lost their name;
    // false when the program is ending.
    bool WaitForEveryConverter() {
        do {
            RetryLostNames();
            const bool going = lost_.empty() ? pool_->WaitForAll(CurrentWaitDisplay())
                                             : pool_->WaitForSlot(CurrentWaitDisplay());
            if (!going) {
                return false;
            }
        } while (!lost_.empty());
        return true;
    }

    // A file's converter has ended (or could not be started). Called by the pool while the run
    // waits; a file that may have lost its name waits for the loop, which starts it again.
    void OnEnd(int file, const ProcessOutcome& outcome) {
        const auto found = converting_.find(file);
        if (found == converting_.end()) {
            return;
        }
        Conversion& conversion = found->second;
        conversion.kept.append(KeptBy(outcome, conversion.call.output_path));
        if (MayHaveLostTheName(outcome, conversion)) {
            lost_.push_back({file, outcome});
            return;
        }
        Judge(file, outcome);
    }

    // A name that something took before the converter put its thumbnail there: the next name
    // is chosen and the file converted again, while a slot is free. The file system decides,
    // not the text. After a stop, or when no name is left, the file is judged as it ended.
    void RetryLostNames() {
        while (!lost_.empty() && pool_->Running() < pool_->Slots()) {
            const auto [file, outcome] = lost_.front();
            lost_.pop_front();
            const auto found = converting_.find(file);
            if (found == converting_.end()) {
                continue;
            }
            Conversion& conversion = found->second;
            std::optional<OutputChoice> choice;
            if (StopNow() == Stop::kNone && ForEndedFile([call = conversion.call] {
                                                return LostTheName(call);
                                            }).value_or(false)) {
                choice = WithWritten(true, [planned = conversion.planned_path,
                                            source = conversion.call.source_path,
                                            first = conversion.number + 1](WrittenFiles& written) {
                             std::optional<OutputChoice> next =
                                 ChooseOutput(planned, source, written, first);
                             if (next) {
                                 written.Note(next->path);
                             }
                             return next;
                         }).value_or(std::nullopt);
            }
            if (!choice) {
                Judge(file, outcome);
                continue;
            }
            ConverterCall& call = conversion.call;
            call.output_path = choice->path;
            call.never_replace = choice->absent;
            conversion.number = choice->number;
            call.sweep = false;  // the folder was swept by its first converter
            Watch(call);
            pool_->Start(file, call.converter_path, ConverterArguments(call));
        }
    }

    // True when a name that was absent holds anything now, or one that held our thumbnail of
    // this source holds something else (a user's file copied there while the converter worked).
    static bool LostTheName(const ConverterCall& call) {
        return call.never_replace ? !IsAbsent(call.output_path)
                                  : !MayReplace(call.output_path, call.source_path);
    }

    // The file's outcome, from its converter's end and, when it says it wrote the thumbnail,
    // the thumbnail's header.
    void Judge(int file, const ProcessOutcome& outcome) {
        auto node = converting_.extract(file);
        if (node.empty()) {
            return;
        }
        const Conversion& conversion = node.mapped();
        std::optional<PictureHeader> written;
        if (SaysWritten(outcome)) {
            // Now also by the identity of the written file.
            WithWritten(true, [path = conversion.call.output_path](WrittenFiles& names) {
                names.Note(path);
                return true;
            });
            written = ForEndedFile(
                [path = conversion.call.output_path] { return ReadPictureHeader(path); });
        }
        if (!outcome.started && report_.converter_problem.isEmpty()) {
            report_.converter_problem = outcome.start_error;
        }
        Record(file, JudgeEnd(conversion, outcome, written));
    }

    void Record(int file, const FileResult& result) {
        results_[file] = result;
        list_.ShowState(file, result.state, result.tip);
    }

    void Finish() {
        trap_.Step(step::kConverterRemoval, [&] {
            if (install_) {
                install_->Remove();
            }
        });
        trap_.Step(step::kNormalPointer, [&] { toolkit_.SetPointer(Toolkit::Pointer::Default); });
        trap_.Step(step::kBarReset, [&] { bar_.SetValue(0.0); });
        trap_.Step(step::kBarTextReset,
                   [&] { bar_.SetText(shared_text::Translated(shared_text::kProgressBarIdle)); });
        trap_.Step(step::kDone, [&] {
            if (toolkit_.ShowMessage(OutcomeMessage(report_)) == Toolkit::Answer::OpenFolder &&
                !report_.results_folder.isEmpty()) {
                toolkit_.ShowFolder(report_.results_folder);
            }
        });
    }

    void ShowPlain(const QString& text) {
        Toolkit::Message message;
        message.text = text;
        toolkit_.ShowMessage(message);
    }

    Toolkit& toolkit_;
    ListEntriesView& list_;
    const ConversionOptionsView& options_;
    ProgressDisplay& bar_;
    const ConverterLoader& load_converter_;
    const ConverterStartWatcher& on_converter_start_;
    StepTrap trap_;
    RunReport report_;
    bool errors_at_end_ = false;  // ReportErrorsAtEnd, as it was when the run began

    // The batch's: set before the first file.
    QString converter_path_;
    int threads_ = 2;        // per converter
    QString common_folder_;  // the deepest folder holding every file listed at the start
    // Removed with its folder when the run ends, however it ends; declared before the pool, so
    // every converter is gone before its folder goes.
    std::optional<ConverterInstall> install_;
    std::optional<ConverterPool> pool_;

    // Names and folders the run has taken, for the files after.
    WrittenFiles written_;  // names this run chose, never taken again by a later file
    QSet<QString> swept_;   // output folders whose first converter removed earlier leftovers

    // By file number, so the report follows the list's order.
    std::map<int, Conversion> converting_;  // started, not judged yet
    std::map<int, FileResult> results_;
    // Ends that may have lost their name, for the loop to start again or judge.
    struct LostName {
        int file = 0;
        ProcessOutcome outcome;
    };
    std::deque<LostName> lost_;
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
