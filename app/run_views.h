// The window's elements as the run reads them: the list's entries, the options, the bar.
#pragma once

#include <functional>
#include <utility>

#include "convert/progress_display.h"
#include "convert/run.h"

class QProgressBar;

namespace marrowlake {

class FileListView;
class OptionsPanel;

// The list control as the run reads it; the run's file numbers live on the rows, so a state
// reaches the row that holds its file at that moment.
class ListViewEntries : public ListEntriesView {
  public:
    // on_end hears the state each file of the run ended in.
    explicit ListViewEntries(FileListView& list, std::function<void(FileState)> on_end = {})
        : list_(list), on_end_(std::move(on_end)) {}
    int Count() const override;
    std::optional<QString> EntryText(int position) const override;
    void ResetStates() override;
    void NumberEntry(int position, int file) override;
    int NextToConvert(int expected) const override;
    void ShowState(int file, FileState state, const QString& tip) override;
    void ClearWaitingStates() override;

  private:
    FileListView& list_;
    std::function<void(FileState)> on_end_;
};

class OptionsPanelView : public ConversionOptionsView {
  public:
    explicit OptionsPanelView(const OptionsPanel& panel) : panel_(panel) {}
    SaveTarget Save() const override;
    QString FolderText() const override;
    QualityMode Quality() const override;
    int FixedQuality() const override;
    int SizePercent() const override;

  private:
    const OptionsPanel& panel_;
};

// The bar holds whole numbers; the run sets fractions (a third of the list is 33.33...), so the
// real value is kept here and the bar shows it rounded.
class ProgressBarDisplay : public ProgressDisplay {
  public:
    explicit ProgressBarDisplay(QProgressBar& bar) : bar_(bar) {}
    double Value() const override { return value_; }
    void SetValue(double value) override;
    QString Text() const override;
    void SetText(const QString& text) override;

  private:
    QProgressBar& bar_;
    double value_ = 0.0;
};

}  // namespace marrowlake
