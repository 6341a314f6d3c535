// The output, quality and size panel of the main window: its controls, their ranges and
// defaults, the enablement rules, and every change stored at once.
#pragma once

#include <vector>

#include <QObject>
#include <QRect>

#include "base/designed_layout.h"
#include "base/library_options.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace marrowlake {

class StepTrap;
class Toolkit;

class OptionsPanel : public QObject {
    Q_OBJECT

  public:
    // Creates the panel's controls on the window, at their designed places; the controls inside
    // each frame follow the frame's width (the window's growth moves the frames themselves).
    OptionsPanel(QWidget& window, Toolkit& toolkit);

    QGroupBox* size_frame() const { return size_frame_; }                                // Frame1
    QGroupBox* quality_option_frame() const { return quality_option_frame_; }            // Frame2
    QGroupBox* output_folder_frame() const { return output_folder_frame_; }              // Frame3
    QGroupBox* quality_frame() const { return quality_frame_; }                          // Frame4
    QGroupBox* save_option_frame() const { return save_option_frame_; }                  // Frame5
    QSlider* size_slider() const { return size_slider_; }                                // Slider2
    QLabel* size_label() const { return size_label_; }                                   // Label1
    QSlider* quality_slider() const { return quality_slider_; }                          // Slider1
    QRadioButton* smart_detect() const { return smart_detect_option_; }                  // Option21
    QRadioButton* fixed_quality() const { return fixed_quality_option_; }                // Option22
    QRadioButton* save_to_folder() const { return save_to_folder_option_; }              // Option1
    QRadioButton* save_beside_original() const { return save_beside_original_option_; }  // Option2
    QLineEdit* folder_box() const { return output_folder_box_; }                         // Text1
    QPushButton* help_button() const { return quality_help_button_; }     // PushButton8
    QPushButton* browse_button() const { return browse_folder_button_; }  // PushButton9

    // The panel's frames on the window, in the window's order (its focus order too), and each
    // frame's own table; the panel names and places them, the window lets them grow with it,
    // applies their hover rules and gives them their places in its focus order.
    const std::vector<DesignedElement>& window_elements() const { return window_elements_; }
    const std::vector<DesignedTable>& frame_tables() const { return frame_tables_; }

    // Start-up: sets every control from the store, each as one numbered step of the window's
    // start-up trap, and applies the enablement rules in between.
    void RestoreStoredOptions(StepTrap& trap);

    // The size options for photo libraries: in a pixel mode the size slider is disabled and its
    // label shows the mode; in percent mode both are as specified. Start-up applies the stored
    // options; the Options menu calls it after each change.
    void ShowSizeMode(const LibraryOptions& options);

    // "?": the quality help message.
    void ShowQualityHelp();
    // "...": pick the output folder.
    void PickOutputFolder();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls(QWidget& window);
    void DescribeElements();
    void LetFramesGrow();
    void NameForScreenReaders();
    void ConnectHandlers();
    void OnSaveOptionClicked();
    void OnQualityOptionClicked(bool fixed_selected);
    void ApplyQualityRules(StepTrap& trap);
    void ApplySaveRules(StepTrap& trap);
    QString OutputFolderDefault() const;
    void FitSizeLabel();

    Toolkit& toolkit_;
    QGroupBox* size_frame_ = nullptr;
    QGroupBox* quality_option_frame_ = nullptr;
    QGroupBox* output_folder_frame_ = nullptr;
    QGroupBox* quality_frame_ = nullptr;
    QGroupBox* save_option_frame_ = nullptr;
    QSlider* quality_slider_ = nullptr;
    QSlider* size_slider_ = nullptr;
    QLabel* size_label_ = nullptr;
    QRadioButton* save_to_folder_option_ = nullptr;
    QRadioButton* save_beside_original_option_ = nullptr;
    QRadioButton* smart_detect_option_ = nullptr;
    QRadioButton* fixed_quality_option_ = nullptr;
    QLineEdit* output_folder_box_ = nullptr;
    QPushButton* quality_help_button_ = nullptr;
    QPushButton* browse_folder_button_ = nullptr;
    std::vector<DesignedElement> window_elements_;
    std::vector<DesignedTable> frame_tables_;
    LibraryOptions size_options_;  // as last shown by ShowSizeMode
    QRect designed_slider_;        // the slider's and label's places as designed
    QRect designed_label_;
};

}  // namespace marrowlake
