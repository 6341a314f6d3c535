#include "options/options_panel.h"

#include <algorithm>

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/toolkit.h"
#include "base/twips.h"
#include "options/options_rules.h"

namespace marrowlake {

namespace {

template <typename Widget, typename... Args>
Widget* Place(QWidget* parent, const char* name, const QRect& where, Args&&... args) {
    auto* widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(where);
    return widget;
}

QSlider* PercentSlider(QWidget* parent, const char* name, const QRect& where, int value) {
    auto* slider = Place<QSlider>(parent, name, where, Qt::Horizontal);
    slider->setRange(1, 100);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setValue(value);
    // The sliders have no caption of their own for the size, so the value is shown on hover.
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setToolTip(QStringLiteral("%1%").arg(value));
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [slider](int now) { slider->setToolTip(QStringLiteral("%1%").arg(now)); });
    return slider;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget& window, Toolkit& toolkit)
    : QObject(&window), toolkit_(toolkit) {
    CreateControls(window);
    ConnectHandlers();
}

void OptionsPanel::CreateControls(QWidget& window) {
    frame1_ = Place<QGroupBox>(&window, "Frame1", TwipsRect(120, 3720, 7800, 885),
                               QStringLiteral("Thumbnail Size"));
    slider2_ = PercentSlider(frame1_, "Slider2", TwipsRect(240, 270, 7335, 495), 40);

    frame2_ = Place<QGroupBox>(&window, "Frame2", TwipsRect(120, 4680, 7800, 2055),
                               QStringLiteral("Output JPG Quality Option"));
    option21_ = Place<QRadioButton>(frame2_, "Option21", TwipsRect(240, 300, 1515, 255),
                                    QStringLiteral("Smart-Detect"));
    option22_ = Place<QRadioButton>(frame2_, "Option22", TwipsRect(240, 650, 1455, 255),
                                    QStringLiteral("Fixed Quality:"));
    push_button8_ = Place<QPushButton>(frame2_, "PushButton8", TwipsRect(6720, 270, 600, 405),
                                       QStringLiteral("?"));
    // The caption shows the slider's value once start-up has set it.
    frame4_ =
        Place<QGroupBox>(frame2_, "Frame4", TwipsRect(480, 960, 6840, 885), QStringLiteral("0%"));
    slider1_ = PercentSlider(frame4_, "Slider1", TwipsRect(120, 240, 6600, 540), 85);
    option21_->setChecked(true);
    frame4_->setEnabled(false);

    frame5_ = Place<QGroupBox>(&window, "Frame5", TwipsRect(120, 6800, 7800, 1815),
                               QStringLiteral("Save Option"));
    option1_ = Place<QRadioButton>(frame5_, "Option1", TwipsRect(240, 300, 3615, 255),
                                   QStringLiteral("Save results to this folder:"));
    frame3_ = Place<QGroupBox>(frame5_, "Frame3", TwipsRect(480, 510, 6840, 810));
    text1_ = Place<QLineEdit>(frame3_, "Text1", TwipsRect(240, 300, 5670, 345));
    push_button9_ = Place<QPushButton>(frame3_, "PushButton9", TwipsRect(6000, 300, 600, 345),
                                       QStringLiteral("..."));
    option2_ = Place<QRadioButton>(frame5_, "Option2", TwipsRect(240, 1410, 3615, 255),
                                   QStringLiteral("Save results in folder of original file"));
    option1_->setChecked(true);

    // A caption never shows cut off, whatever the desktop's font.
    for (QRadioButton* option : {option1_, option2_, option21_, option22_}) {
        option->resize(std::max(option->width(), option->sizeHint().width()), option->height());
    }
}

void OptionsPanel::ConnectHandlers() {
    // A programmatic selection runs the same handling as a click, so restoring a stored
    // choice at start-up stores both keys of its pair and sets the frames.
    const auto on_save_option = [this](bool selected) {
        if (selected) {
            OnSaveOptionClicked();
        }
    };
    connect(option1_, &QRadioButton::toggled, this, on_save_option);
    connect(option2_, &QRadioButton::toggled, this, on_save_option);
    connect(option21_, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            OnQualityOptionClicked(false);
        }
    });
    connect(option22_, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            OnQualityOptionClicked(true);
        }
    });
    connect(slider1_, &QSlider::valueChanged, this, [this](int value) {
        frame4_->setTitle(QualityCaption(value));
        SaveSetting(SettingKey::Slider1, WholeNumberText(value));
    });
    // The size is stored only at the end of a mouse action on its slider; a keyboard change is
    // used by the next run but not kept.
    slider2_->installEventFilter(this);
    connect(text1_, &QLineEdit::textChanged, this,
            [](const QString& text) { SaveSetting(SettingKey::Text1, text); });
    connect(push_button8_, &QPushButton::clicked, this, &OptionsPanel::ShowQualityHelp);
    connect(push_button9_, &QPushButton::clicked, this, &OptionsPanel::PickOutputFolder);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider2_ && event->type() == QEvent::MouseButtonRelease) {
        SaveSetting(SettingKey::Slider2, WholeNumberText(slider2_->value()));
    }
    return QObject::eventFilter(watched, event);
}

void OptionsPanel::OnSaveOptionClicked() {
    SaveSetting(SettingKey::Option1, BooleanText(option1_->isChecked()));
    SaveSetting(SettingKey::Option2, BooleanText(option2_->isChecked()));
    frame3_->setEnabled(option1_->isChecked());
}

void OptionsPanel::OnQualityOptionClicked(bool fixed_selected) {
    SaveSetting(SettingKey::Option21, BooleanText(option21_->isChecked()));
    SaveSetting(SettingKey::Option22, BooleanText(option22_->isChecked()));
    frame4_->setEnabled(fixed_selected);
}

void OptionsPanel::ShowQualityHelp() {
    StepTrap trap(toolkit_, QLatin1String(trap_location::kQualityHelp));
    trap.Step(100, [&] {
        Toolkit::Message message;
        message.text = QualityHelpText(option21_->text(), option22_->text());
        toolkit_.ShowMessage(message);
    });
}

void OptionsPanel::PickOutputFolder() {
    StepTrap trap(toolkit_, QLatin1String(trap_location::kBrowseOutput));
    QString last_folder;
    trap.Step(100, [&] { last_folder = GetSetting(SettingKey::LastFolderDot); });
    QString chosen;
    trap.Step(102, [&] {
        chosen = toolkit_.ChooseFolder(QLatin1String(shared_text::kFolderPrompt), last_folder);
    });
    if (trap.Condition(104, [&] { return chosen.isEmpty(); })) {
        return;  // cancelled: nothing changes
    }
    trap.Step(106, [&] {
        if (!SaveSetting(SettingKey::LastFolderDot, chosen)) {
            throw StepFailure(QLatin1String(shared_text::kStoreNotWritable));
        }
    });
    trap.Step(108, [&] { text1_->setText(FolderBoxText(chosen, QDir::separator())); });
}

}  // namespace marrowlake
