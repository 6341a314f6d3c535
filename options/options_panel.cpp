/*
 * Builds the thumbnail size, JPEG quality and save location controls on the main window, places
 * them from twip tables, and keeps the store in step with them. The constructor creates the
 * controls, describes their places, gives each frame a DesignedLayout and then connects the
 * handlers. The handlers need the controls to exist, and the layouts take each frame's size as
 * already placed. A change made in a control writes its setting at once through SaveSetting,
 * except the size slider, which writes only when a mouse button is released on it. At start-up
 * RestoreStoredOptions sets the controls from the store row by row, and the same signal handlers
 * then store and apply what was restored.
 */
#include "options/options_panel.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "base/designed_layout.h"
#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/toolkit.h"
#include "base/twips.h"
#include "options/options_rules.h"
#include "options/options_steps.h"

namespace marrowlake {

namespace {

// Builds a horizontal slider from 1 to 100 that steps by 1 on arrow keys and by 5 on page keys,
// with a tick every 10. Its tooltip shows the value as a percent and follows every change.
QSlider* PercentSlider(QWidget* parent, int value) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(1, 100);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setValue(value);
    // The value is shown on hover too.
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setToolTip(PercentText(value));
    // The slider itself is the context object, so the connection ends when the slider is
    // destroyed.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [slider](int now) { slider->setToolTip(PercentText(now)); });
    return slider;
}

// Turns stored text into a value for the given slider. Text that is not a whole number gets the
// type-mismatch message, and a whole number outside the slider's range throws StepFailure. For a 1
// to 100 slider, "40" gives 40, "150" fails with "150 lies outside 1 to 100", and "abc" fails as a
// mismatch.
int RequireSliderValue(const QString& stored, const QSlider& slider) {
    const int value = Require(
        ToWholeNumber(stored),
        QCoreApplication::translate("StoredValues", "Type mismatch: \"%1\" is not a whole number.")
            .arg(stored));
    // The range is read from the slider, so changing a slider's range in PercentSlider changes
    // which stored values are accepted.
    if (value < slider.minimum() || value > slider.maximum()) {
        throw StepFailure(QCoreApplication::translate(
                              "StoredValues", "Invalid property value: %1 lies outside %2 to %3.")
                              .arg(value)
                              .arg(slider.minimum())
                              .arg(slider.maximum()));
    }
    return value;
}

// The mismatch message quotes the stored text as it stands, unconverted.
bool RequireBoolean(const QString& stored) {
    return Require(ToBoolean(stored),
                   QCoreApplication::translate("StoredValues",
                                               "Type mismatch: \"%1\" is neither true nor false.")
                       .arg(stored));
}

// One stored choice restored at start-up: the step that reports its failure, its key, its
// default, the control it sets, and the rules that follow it.
struct RestoredOption {
    // The start-up step number under which a failure in restoring this row is reported.
    int step;
    SettingKey key;
    // A function rather than a text, so the default is built inside the row's own step, and a
    // default that throws is reported under this row's number.
    std::function<QString()> default_text;
    QWidget* element;
    // Rules applied right after the control is set; empty for most rows.
    std::function<void(StepTrap&)> then;
};

// Sets a control from stored text: a slider takes a whole number in its range, an option true
// or false, a text box any text.
void RestoreElement(QWidget& element, const QString& stored) {
    // The type is tested with qobject_cast, and a control of any other type is left as it is.
    if (auto* slider = qobject_cast<QSlider*>(&element)) {
        slider->setValue(RequireSliderValue(stored, *slider));
    } else if (auto* option = qobject_cast<QRadioButton*>(&element)) {
        option->setChecked(RequireBoolean(stored));
    } else if (auto* box = qobject_cast<QLineEdit*>(&element)) {
        // A text box takes the stored text unchecked, an empty one included.
        box->setText(stored);
    }
}

}  // namespace

// The window is the QObject parent, so the panel goes with the window. The three calls must keep
// this order: layouts need placed frames, and handlers need created controls.
OptionsPanel::OptionsPanel(QWidget& window, Toolkit& toolkit)
    : QObject(&window), toolkit_(toolkit) {
    CreateControls(window);
    LetFramesGrow();
    ConnectHandlers();
}

void OptionsPanel::CreateControls(QWidget& window) {
    size_frame_ =
        new QGroupBox(QCoreApplication::translate("OptionsPanel", "Thumbnail Size"), &window);
    size_slider_ = PercentSlider(size_frame_, kDefaultSizePercent);
    size_label_ = new QLabel(size_frame_);
    size_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label gets the default's text here because the slider's valueChanged is not connected
    // yet.
    size_label_->setText(PercentText(kDefaultSizePercent));

    quality_option_frame_ = new QGroupBox(
        QCoreApplication::translate("OptionsPanel", "Output JPG Quality Option"), &window);
    smart_detect_option_ = new QRadioButton(
        QCoreApplication::translate("OptionsPanel", "Smart-Detect"), quality_option_frame_);
    fixed_quality_option_ = new QRadioButton(
        QCoreApplication::translate("OptionsPanel", "Fixed Quality:"), quality_option_frame_);
    quality_help_button_ = new QPushButton(QStringLiteral("?"), quality_option_frame_);
    // The caption shows the slider's value once start-up has set it.
    quality_frame_ = new QGroupBox(QStringLiteral("0%"), quality_option_frame_);
    quality_slider_ = PercentSlider(quality_frame_, kDefaultQuality);
    // Smart-Detect is the default choice, so the fixed quality frame starts disabled; at start-up
    // the rules set both from the store.
    smart_detect_option_->setChecked(true);
    quality_frame_->setEnabled(false);

    save_option_frame_ =
        new QGroupBox(QCoreApplication::translate("OptionsPanel", "Save Option"), &window);
    save_to_folder_option_ = new QRadioButton(
        QCoreApplication::translate("OptionsPanel", "Save results to this folder:"),
        save_option_frame_);
    output_folder_frame_ = new QGroupBox(save_option_frame_);
    output_folder_box_ = new QLineEdit(output_folder_frame_);
    browse_folder_button_ = new QPushButton(QStringLiteral("..."), output_folder_frame_);
    save_beside_original_option_ = new QRadioButton(
        QCoreApplication::translate("OptionsPanel", "Save results in folder of original file"),
        save_option_frame_);
    // Saving to a chosen folder is the default, so the folder frame starts enabled.
    save_to_folder_option_->setChecked(true);

    // The tables must exist before anything is placed. The window's frames are placed before the
    // controls inside them, and frame_tables_ lists each frame's table after the table that places
    // that frame.
    DescribeElements();
    for (const DesignedElement& element : window_elements_) {
        PlaceElement(element);
    }
    for (const DesignedTable& table : frame_tables_) {
        for (const DesignedElement& element : table.elements) {
            PlaceElement(element);
        }
    }

    NameForScreenReaders();

    // A caption never shows cut off, whatever the desktop's font.
    for (QRadioButton* option : {save_to_folder_option_, save_beside_original_option_,
                                 smart_detect_option_, fixed_quality_option_}) {
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    }
}

// A wider frame gives its room to the sliders and the folder box; "?", "..." and the size as text
// keep to the right edge. The choices keep their places.
void OptionsPanel::DescribeElements() {
    using enum HoverPointer;
    using enum Focus;
    // Below the window's buttons, as wide as the window.
    const Follow below = MovedDown(follow::kWidens);
    window_elements_ = {
        {size_frame_, "Frame1", TwipsRect(120, 3720, 7800, 885), below, Arrow},
        {quality_option_frame_, "Frame2", TwipsRect(120, 4680, 7800, 2055), below, Arrow},
        {save_option_frame_, "Frame5", TwipsRect(120, 6800, 7800, 1815), below, Arrow},
    };
    // quality_frame_ is an element of the quality option table and also the container of its own
    // table; output_folder_frame_ is the same within the save option table.
    frame_tables_ = {
        {size_frame_,
         {// The slider leaves room at its right for the size as text, level with its groove.
          {size_slider_, "Slider2", TwipsRect(240, 270, 6720, 495), follow::kWidens, Unchanged,
           InOrder},
          {size_label_, "Label1", TwipsRect(7020, 240, 660, 300), follow::kMovesRight}}},
        {quality_option_frame_,
         {{smart_detect_option_, "Option21", TwipsRect(240, 300, 1515, 255), follow::kStays, Arrow,
           InOrder},
          {fixed_quality_option_, "Option22", TwipsRect(240, 650, 1455, 255), follow::kStays, Arrow,
           InOrder},
          // "?" takes the focus after the quality slider, though it stands above it.
          {quality_frame_, "Frame4", TwipsRect(480, 960, 6840, 885), follow::kWidens, Arrow},
          {quality_help_button_, "PushButton8", TwipsRect(6720, 270, 600, 405), follow::kMovesRight,
           Hand, InOrder}}},
        {quality_frame_,
         {{quality_slider_, "Slider1", TwipsRect(120, 240, 6600, 540), follow::kWidens, Unchanged,
           InOrder}}},
        {save_option_frame_,
         {{save_to_folder_option_, "Option1", TwipsRect(240, 300, 3615, 255), follow::kStays,
           Unchanged, InOrder},
          {output_folder_frame_, "Frame3", TwipsRect(480, 510, 6840, 810), follow::kWidens, Arrow},
          {save_beside_original_option_, "Option2", TwipsRect(240, 1410, 3615, 255), follow::kStays,
           Unchanged, InOrder}}},
        {output_folder_frame_,
         {{output_folder_box_, "Text1", TwipsRect(240, 300, 5670, 345), follow::kWidens, Arrow,
           InOrder},
          {browse_folder_button_, "PushButton9", TwipsRect(6000, 300, 600, 345),
           follow::kMovesRight, Hand, InOrder}}},
    };
}

// Each frame's layout is keyed to the frame's current size, so this must run after CreateControls
// has placed the frames. Growth beyond that size is then handed to each element by its Follow
// rule.
void OptionsPanel::LetFramesGrow() {
    for (const DesignedTable& table : frame_tables_) {
        auto* const layout =
            new DesignedLayout(*table.container, table.container->size());  // owned by its frame
        for (const DesignedElement& element : table.elements) {
            layout->Keep(element);
        }
    }
}

// The controls without text of their own: a screen reader would otherwise read a slider by its
// frame's caption ("85%") and the folder box by nothing at all.
void OptionsPanel::NameForScreenReaders() {
    size_slider_->setAccessibleName(QCoreApplication::translate("OptionsPanel", "Thumbnail size"));
    size_slider_->setAccessibleDescription(QCoreApplication::translate(
        "OptionsPanel", "Each thumbnail's width and height, in percent of its picture's"));
    // As the buddy, the slider receives focus when the label's shortcut is used.
    size_label_->setBuddy(size_slider_);
    quality_slider_->setAccessibleName(
        QCoreApplication::translate("OptionsPanel", "Fixed quality"));
    quality_slider_->setAccessibleDescription(QCoreApplication::translate(
        "OptionsPanel", "The JPEG quality of every thumbnail when Fixed Quality is chosen"));
    output_folder_box_->setAccessibleName(
        QCoreApplication::translate("OptionsPanel", "Output folder"));
    output_folder_box_->setAccessibleDescription(
        QCoreApplication::translate("OptionsPanel", "The folder the thumbnails are saved in"));
}

void OptionsPanel::ConnectHandlers() {
    // A programmatic selection runs the same handling as a click, so restoring a stored
    // choice at start-up stores both keys of its pair and sets the frames.
    const auto on_save_option = [this](bool selected) {
        if (selected) {
            OnSaveOptionClicked();
        }
    };
    connect(save_to_folder_option_, &QRadioButton::toggled, this, on_save_option);
    connect(save_beside_original_option_, &QRadioButton::toggled, this, on_save_option);
    connect(smart_detect_option_, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            OnQualityOptionClicked(false);
        }
    });
    connect(fixed_quality_option_, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            OnQualityOptionClicked(true);
        }
    });
    // valueChanged fires only when the value really changes, so it does not run when a restored
    // value equals the current one.
    connect(quality_slider_, &QSlider::valueChanged, this, [this](int value) {
        quality_frame_->setTitle(QualityCaption(value));
        SaveSetting(SettingKey::QualityPercent, WholeNumberText(value));
    });
    // The size shown as text follows every change, keyboard and start-up included.
    connect(size_slider_, &QSlider::valueChanged, size_label_,
            [this](int value) { size_label_->setText(SizeModeLabel(size_options_, value)); });
    // The size is stored only at the end of a mouse action on its slider; a keyboard change is
    // used by the next run but not kept.
    size_slider_->installEventFilter(this);
    // textChanged also fires for text set in code, so restoring the folder and picking one with
    // "..." both store it.
    connect(output_folder_box_, &QLineEdit::textChanged, this,
            [](const QString& text) { SaveSetting(SettingKey::OutputFolder, text); });
    connect(quality_help_button_, &QPushButton::clicked, this, &OptionsPanel::ShowQualityHelp);
    connect(browse_folder_button_, &QPushButton::clicked, this, &OptionsPanel::PickOutputFolder);
}

// Only a mouse button release on the size slider stores the size. Every event is then passed on
// through the base filter, so the slider still handles it.
bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == size_slider_ && event->type() == QEvent::MouseButtonRelease) {
        SaveSetting(SettingKey::SizePercent, WholeNumberText(size_slider_->value()));
    }
    return QObject::eventFilter(watched, event);
}

// Both buttons are read rather than the one clicked, so the two keys always match what is shown.
// Choosing the second option stores SaveToChosenFolder false and SaveBesideOriginal true, and
// disables the folder frame.
void OptionsPanel::OnSaveOptionClicked() {
    SaveSetting(SettingKey::SaveToChosenFolder, BooleanText(save_to_folder_option_->isChecked()));
    SaveSetting(SettingKey::SaveBesideOriginal,
                BooleanText(save_beside_original_option_->isChecked()));
    output_folder_frame_->setEnabled(save_to_folder_option_->isChecked());
}

// fixed_selected comes from whichever button's toggle fired. Only the frame's enablement follows
// it; both keys are read from the buttons.
void OptionsPanel::OnQualityOptionClicked(bool fixed_selected) {
    SaveSetting(SettingKey::SmartDetect, BooleanText(smart_detect_option_->isChecked()));
    SaveSetting(SettingKey::FixedQuality, BooleanText(fixed_quality_option_->isChecked()));
    quality_frame_->setEnabled(fixed_selected);
}

void OptionsPanel::RestoreStoredOptions(StepTrap& trap) {
    // Gives each row a function that builds the store's default text for its key when called.
    const auto table_default = [](SettingKey key) {
        return [key] { return DefaultSettingText(key); };
    };
    // Row order is step order and it matters. The quality rules run only after both quality
    // options and the quality value are set, and the save rules only after both save options. The
    // output folder's default comes from OutputFolderDefault instead of the store's default.
    const std::vector<RestoredOption> table = {
        {start_up_step::kRestoreSize,
         SettingKey::SizePercent,
         table_default(SettingKey::SizePercent),
         size_slider_,
         {}},
        {start_up_step::kRestoreOutputFolder,
         SettingKey::OutputFolder,
         [this] { return OutputFolderDefault(); },
         output_folder_box_,
         {}},
        {start_up_step::kRestoreSmartDetect,
         SettingKey::SmartDetect,
         table_default(SettingKey::SmartDetect),
         smart_detect_option_,
         {}},
        {start_up_step::kRestoreFixedQuality,
         SettingKey::FixedQuality,
         table_default(SettingKey::FixedQuality),
         fixed_quality_option_,
         {}},
        {start_up_step::kRestoreQuality, SettingKey::QualityPercent,
         table_default(SettingKey::QualityPercent), quality_slider_,
         [this](StepTrap& rules) { ApplyQualityRules(rules); }},
        {start_up_step::kRestoreSaveToFolder,
         SettingKey::SaveToChosenFolder,
         table_default(SettingKey::SaveToChosenFolder),
         save_to_folder_option_,
         {}},
        {start_up_step::kRestoreSaveBesideOriginal, SettingKey::SaveBesideOriginal,
         table_default(SettingKey::SaveBesideOriginal), save_beside_original_option_,
         [this](StepTrap& rules) { ApplySaveRules(rules); }},
    };
    // Each row restores inside its own trap step, so the reported step number is the one whose
    // setting, default or conversion failed. The row's rules follow straight after.
    for (const RestoredOption& row : table) {
        trap.Step(row.step,
                  [&] { RestoreElement(*row.element, GetSetting(row.key, row.default_text())); });
        if (row.then) {
            row.then(trap);
        }
    }
    // Beyond the specified steps; an unreadable option is its default, never an error.
    ShowSizeMode(ReadLibraryOptions());
}

// The options are kept so that later moves of the size slider describe the same mode. The label
// text is redone here because the mode can change while the slider value does not. In percent mode
// the tooltip is cleared.
void OptionsPanel::ShowSizeMode(const LibraryOptions& options) {
    size_options_ = options;
    const bool percent = options.size_mode == SizeMode::Percent;
    size_slider_->setEnabled(percent);
    size_label_->setText(SizeModeLabel(options, size_slider_->value()));
    size_label_->setToolTip(
        percent ? QString()
                : QCoreApplication::translate("OptionsPanel", "Set in Options > Thumbnail size"));
    FitSizeLabel();
}

// A pixel mode's text is longer than "100%": the label takes room from the (disabled) slider's
// right end, and gives it back in percent mode.
void OptionsPanel::FitSizeLabel() {
    // The first call records the designed rects, and later calls start from these records rather
    // than from the current, already adjusted geometry. This way, room taken by an earlier pixel
    // mode is never counted twice.
    if (designed_label_.isNull()) {
        designed_label_ = size_label_->geometry();
        designed_slider_ = size_slider_->geometry();
    }
    const int needed = size_label_->sizeHint().width();
    // extra is how much wider the label must become, capped at half the slider. Example: the label
    // is designed 44 wide, its text needs 120, and the slider is 448: extra = clamp(76, 0, 224) =
    // 76. The label then grows 76 to the left and the slider loses 76 on its right. In percent
    // mode extra is 0, and both get their designed rects back.
    const int extra = size_slider_->isEnabled() ? 0
                                                : std::clamp(needed - designed_label_.width(), 0,
                                                             designed_slider_.width() / 2);
    size_label_->setGeometry(designed_label_.adjusted(-extra, 0, 0, 0));
    size_slider_->setGeometry(designed_slider_.adjusted(0, 0, -extra, 0));
}

// The desktop folder is looked up before the store is read, so without one the box keeps its
// text even when a folder is stored.
QString OptionsPanel::OutputFolderDefault() const {
    // An empty desktop path fails the output folder's restore step with its own message. Otherwise
    // the path gets exactly one trailing separator, e.g. ".../Desktop" becomes ".../Desktop/" when
    // the separator is "/".
    const QString desktop = toolkit_.DesktopFolder();
    if (desktop.isEmpty()) {
        throw StepFailure(
            QCoreApplication::translate("OptionsPanel", "The desktop folder cannot be found."));
    }
    return FolderBoxText(desktop, QDir::separator());
}

void OptionsPanel::ApplyQualityRules(StepTrap& trap) {
    // The caption is set as a step of its own: restoring a value equal to the slider's current one
    // emits no valueChanged, which would leave the caption "0%".
    trap.Step(start_up_step::kQualityCaption,
              [&] { quality_frame_->setTitle(QualityCaption(quality_slider_->value())); });
    // Each check is a numbered trap condition. When neither option is checked, the frame keeps its
    // present state.
    if (trap.Condition(start_up_step::kSmartDetectCheck,
                       [&] { return smart_detect_option_->isChecked(); })) {
        trap.Step(start_up_step::kQualityDisabled, [&] { quality_frame_->setEnabled(false); });
    } else if (trap.Condition(start_up_step::kFixedQualityCheck,
                              [&] { return fixed_quality_option_->isChecked(); })) {
        trap.Step(start_up_step::kQualityEnabled, [&] { quality_frame_->setEnabled(true); });
    }
}

void OptionsPanel::ApplySaveRules(StepTrap& trap) {
    // Unlike the quality rules, any state other than the folder option being checked disables the
    // folder frame.
    if (trap.Condition(start_up_step::kSaveToFolderCheck,
                       [&] { return save_to_folder_option_->isChecked(); })) {
        trap.Step(start_up_step::kOutputFolderEnabled,
                  [&] { output_folder_frame_->setEnabled(true); });
    } else {
        trap.Step(start_up_step::kOutputFolderDisabled,
                  [&] { output_folder_frame_->setEnabled(false); });
    }
}

void OptionsPanel::ShowQualityHelp() {
    // This method has its own trap at its own location, so a failure here is reported with the
    // quality_help_step numbers.
    StepTrap trap(toolkit_, QLatin1String(trap_location::kQualityHelp));
    trap.Step(quality_help_step::kShowHelp, [&] {
        Toolkit::Message message;
        // The captions are read from the buttons, so the message names the options as the window
        // shows them, translations included.
        message.text = QualityHelpText(smart_detect_option_->text(), fixed_quality_option_->text());
        toolkit_.ShowMessage(message);
    });
}

void OptionsPanel::PickOutputFolder() {
    StepTrap trap(toolkit_, QLatin1String(trap_location::kBrowseOutput));
    QString last_folder;
    // The folder dialog opens at the last folder picked, as read from the store.
    trap.Step(browse_output_step::kLastFolderRead,
              [&] { last_folder = GetSetting(SettingKey::LastOutputFolderPicked); });
    QString chosen;
    trap.Step(browse_output_step::kChooseFolder, [&] {
        chosen =
            toolkit_.ChooseFolder(shared_text::Translated(shared_text::kFolderPrompt), last_folder);
    });
    // An empty result from ChooseFolder counts as a cancel.
    if (trap.Condition(browse_output_step::kCancelCheck, [&] { return chosen.isEmpty(); })) {
        return;  // cancelled: nothing changes
    }
    // The last folder is stored before the box changes, and a failed write throws StepFailure with
    // the shared store message.
    trap.Step(browse_output_step::kLastFolderSave, [&] {
        if (!SaveSetting(SettingKey::LastOutputFolderPicked, chosen)) {
            throw StepFailure(shared_text::Translated(shared_text::kStoreNotWritable));
        }
    });
    // Setting the box fires textChanged, which also stores OutputFolder.
    trap.Step(browse_output_step::kFolderBox,
              [&] { output_folder_box_->setText(FolderBoxText(chosen, QDir::separator())); });
}

}  // namespace marrowlake
