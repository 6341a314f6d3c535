/*
 * Adapts the window's widgets to the interfaces a run reads. ListViewEntries passes entries and
 * states to the file list, finding rows by the file numbers the run gave them. OptionsPanelView
 * reads the panel's buttons, folder box and sliders. ProgressBarDisplay keeps the run's fractional
 * progress and shows it rounded on the bar.
 */
#include "app/run_views.h"

#include <algorithm>

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>

#include "base/rounding.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"

namespace marrowlake {

int ListViewEntries::Count() const {
    return list_.Count();
}

// Positions count from 1. With 3 entries, positions 1 to 3 give their text, while 0 or 4 give
// nothing and never reach the list.
std::optional<QString> ListViewEntries::EntryText(int position) const {
    if (position < 1 || position > list_.Count()) {
        return std::nullopt;
    }
    return list_.EntryText(position);
}

void ListViewEntries::ResetStates() {
    list_.ResetRowStates(FileState::Waiting);
}

void ListViewEntries::NumberEntry(int position, int file) {
    list_.SetRowNumber(position, file);
}

int ListViewEntries::NextToConvert(int expected) const {
    return list_.NextWaitingEntry(expected);
}

void ListViewEntries::ShowState(int file, FileState state, const QString& tip) {
    // The end listener hears Converted and NotConverted before the row is looked up. A file whose
    // number no row holds (entry 0) still counts toward the run's totals; every other state
    // reaches only the row.
    if (on_end_ && (state == FileState::Converted || state == FileState::NotConverted)) {
        on_end_(state);
    }
    const int entry = list_.EntryWithNumber(file);
    if (entry != 0) {
        list_.SetRowState(entry, state, tip);
        // The list scrolls so the row now converting stays in view.
        if (state == FileState::Converting) {
            list_.FollowEntry(entry);
        }
    }
}

void ListViewEntries::ClearWaitingStates() {
    list_.ClearRowStates(FileState::Waiting);
}

SaveTarget OptionsPanelView::Save() const {
    // Only the beside-original button means the source folder; any other choice counts as the
    // chosen folder.
    return panel_.save_beside_original()->isChecked() ? SaveTarget::SourceFolder
                                                      : SaveTarget::ChosenFolder;
}

QString OptionsPanelView::FolderText() const {
    return panel_.folder_box()->text();
}

QualityMode OptionsPanelView::Quality() const {
    return panel_.fixed_quality()->isChecked() ? QualityMode::Fixed : QualityMode::SmartDetect;
}

int OptionsPanelView::FixedQuality() const {
    return panel_.quality_slider()->value();
}

int OptionsPanelView::SizePercent() const {
    return panel_.size_slider()->value();
}

void ProgressBarDisplay::SetValue(double value) {
    value_ = value;
    // The creep may pass the bar's end on the last files; the bar shows its end then.
    const double shown = std::clamp(RoundHalfToEven(value), 0.0, 100.0);
    bar_.setValue(static_cast<int>(shown));
}

QString ProgressBarDisplay::Text() const {
    return bar_.format();
}

void ProgressBarDisplay::SetText(const QString& text) {
    bar_.setFormat(text);
}

}  // namespace marrowlake
