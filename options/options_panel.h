// The output, quality and size panel of the main window: its controls, their ranges and
// defaults, the enablement rules, and every change stored at once.
#pragma once

#include <QObject>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace marrowlake {

class Toolkit;

class OptionsPanel : public QObject {
    Q_OBJECT

  public:
    // Creates the panel's controls on the window, at their designed places.
    OptionsPanel(QWidget& window, Toolkit& toolkit);

    QGroupBox* size_frame() const { return frame1_; }                // Frame1
    QGroupBox* quality_option_frame() const { return frame2_; }      // Frame2
    QGroupBox* output_folder_frame() const { return frame3_; }       // Frame3
    QGroupBox* quality_frame() const { return frame4_; }             // Frame4
    QGroupBox* save_option_frame() const { return frame5_; }         // Frame5
    QSlider* size_slider() const { return slider2_; }                // Slider2
    QSlider* quality_slider() const { return slider1_; }             // Slider1
    QRadioButton* smart_detect() const { return option21_; }         // Option21
    QRadioButton* fixed_quality() const { return option22_; }        // Option22
    QRadioButton* save_to_folder() const { return option1_; }        // Option1
    QRadioButton* save_beside_original() const { return option2_; }  // Option2
    QLineEdit* folder_box() const { return text1_; }                 // Text1
    QPushButton* help_button() const { return push_button8_; }       // PushButton8
    QPushButton* browse_button() const { return push_button9_; }     // PushButton9

    // "?": the quality help message.
    void ShowQualityHelp();
    // "...": pick the output folder.
    void PickOutputFolder();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls(QWidget& window);
    void ConnectHandlers();
    void OnSaveOptionClicked();
    void OnQualityOptionClicked(bool fixed_selected);

    Toolkit& toolkit_;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    QSlider* slider1_ = nullptr;
    QSlider* slider2_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    QRadioButton* option21_ = nullptr;
    QRadioButton* option22_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* push_button8_ = nullptr;
    QPushButton* push_button9_ = nullptr;
};

}  // namespace marrowlake
