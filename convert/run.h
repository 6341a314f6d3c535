// "Start Converting": the batch run that turns every list entry, in list order, into a thumbnail
// through the converter, shows its progress and ends with an honest outcome.
#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "base/file_state.h"
#include "base/library_options.h"
#include "base/toolkit.h"
#include "base/unattended_run.h"
#include "convert/run_report.h"

namespace marrowlake {

class BusyFlag;
class ProgressDisplay;

// The file list as the run reads it: entries are numbered 1 to Count() in display order and
// read only when the run reaches them, so a reorder during the run takes effect.
//
// It also shows each file's state in its row. The run numbers its files 1, 2, ... as it reads
// them and ties each number to the entry it read (NumberEntry); a later state names the number,
// and the list finds the row that holds that file then, however the list was reordered meanwhile.
class ListEntriesView {
  public:
    virtual ~ListEntriesView() = default;
    virtual int Count() const = 0;
    // The path text of the entry at a 1-based position; nothing when there is no such entry.
    virtual std::optional<QString> EntryText(int position) const = 0;

    // A run begins: every row shows FileState::Waiting, no earlier state and no number.
    virtual void ResetStates() = 0;
    // The entry now at position is the run's file `file`.
    virtual void NumberEntry(int position, int file) = 0;
    // The position of the entry the run converts next, from position `expected`, by
    // RunList::NextToConvert; 0 when none waits.
    virtual int NextToConvert(int expected) const = 0;
    // The row of the run's file `file` shows state; tip is its tooltip (empty: none). Nothing
    // when no row holds that file any more.
    virtual void ShowState(int file, FileState state, const QString& tip = {}) = 0;
    // A stopped run: every row still waiting shows no state, as the run never reached it.
    virtual void ClearWaitingStates() = 0;
};

enum class SaveTarget { ChosenFolder, SourceFolder };  // Option1 / Option2
enum class QualityMode { SmartDetect, Fixed };         // Option21 / Option22

// The output, quality and size options as the window shows them; read afresh for every file, so
// a change during a run applies from the next file on.
class ConversionOptionsView {
  public:
    virtual ~ConversionOptionsView() = default;
    virtual SaveTarget Save() const = 0;
    virtual QString FolderText() const = 0;  // the folder box, unchanged (no trimming)
    virtual QualityMode Quality() const = 0;
    virtual int FixedQuality() const = 0;  // the quality slider
    virtual int SizePercent() const = 0;   // the thumbnail size slider
    // The options for photo libraries; by default as the settings store holds them now.
    virtual LibraryOptions Library() const { return ReadLibraryOptions(); }
    // Whether a file's failed steps are listed in the closing box only, with no error report
    // each; read once at the start of a run. By default as the settings store holds it now.
    virtual bool ReportErrorsAtEnd() const { return ReadReportErrorsAtEnd(); }
};

// The converter program's bytes, or nothing when this build holds no converter.
using ConverterLoader = std::function<std::optional<QByteArray>()>;
// Hears the command line of every converter start, as it would be shown. A run keeps none
// itself: over a long batch they would pile up for nobody.
using ConverterStartWatcher = std::function<void(const QString& command_line)>;

// The click on "Start Converting". Does nothing while busy is set, and holds it set while it runs.
// Reports unexpected failures of its steps through the step trap at "PushButton2_Click" and carries
// on (with ReportErrorsAtEnd, a file's own steps only give the file its reason, which the closing
// box lists); shows its messages through the toolkit. Keeps up to ConverterSlots() converters
// running at once: each file's steps up to its converter's start run in list order, the start waits
// only while every slot is busy, and the run waits for every converter before it removes the
// converter folder and shows the closing box. Each row shows its file's state. When an event
// handler requests the program's end (Toolkit::RequestEnd) during the run, every converter is
// killed, the temporary converter folder removed, and the run returns at once, writing and
// showing nothing more. A stop request (Toolkit::RequestStop, Esc) starts no converter after
// it; the run waits for those running (stopping them too on a second request) and ends as
// every run ends, its rows not reached showing no state; its closing box says it was stopped
// even when the request came after the last file's converter started. A file whose thumbnail passes
// the converter's limits is not converted, and the converter is not started for it. "Open Folder"
// in the closing box shows the results folder (or says that nothing can show folders).
RunReport StartConverting(Toolkit& toolkit, BusyFlag& busy, ListEntriesView& list,
                          const ConversionOptionsView& options, ProgressDisplay& bar,
                          const ConverterLoader& load_converter,
                          const ConverterStartWatcher& on_converter_start = {});

}  // namespace marrowlake
