// The window's elements as the run reads them: the list's entries, the options, the bar.
#pragma once

#include "convert/progress_display.h"
#include "convert/run.h"

class QProgressBar;

namespace marrowlake {

class FileListView;
class OptionsPanel;

class ListViewEntries : public ListEntriesView {
  public:
    explicit ListViewEntries(const FileListView& list) : list_(list) {}
    int Count() const override;
    std::optional<QString> EntryText(int position) const override;

  private:
    const FileListView& list_;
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
