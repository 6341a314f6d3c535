#include "app/main_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/application_title.h"
#include "app/skin.h"
#include "base/file_checks.h"
#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/toolkit.h"
#include "base/twips.h"
#include "convert/embedded/embedded_converter.h"
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "filelist/samples.h"
#include "options/options_panel.h"
#include "options/options_rules.h"

namespace marrowlake {

namespace {

constexpr QSize kClientSize{Twips(8040), Twips(9765)};
constexpr int kListColumnWidth = Twips(7000);

QPushButton* PlaceButton(QWidget* window, const char* name, const QString& caption,
                         const QRect& where) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(where);
    return button;
}

int RequireSliderValue(const QString& stored, const QSlider& slider) {
    const int value =
        Require(ToWholeNumber(stored),
                QStringLiteral("Type mismatch: \"%1\" is not a whole number.").arg(stored));
    if (value < slider.minimum() || value > slider.maximum()) {
        throw StepFailure(QStringLiteral("Invalid property value: %1 lies outside %2 to %3.")
                              .arg(value)
                              .arg(slider.minimum())
                              .arg(slider.maximum()));
    }
    return value;
}

bool RequireBoolean(const QString& stored) {
    return Require(ToBoolean(stored),
                   QStringLiteral("Type mismatch: \"%1\" is neither true nor false.").arg(stored));
}

}  // namespace

MainWindow::MainWindow(Toolkit& toolkit, QWidget* parent) : QWidget(parent), toolkit_(toolkit) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(kClientSize);
    // The rows are designed for a small dialog font; a desktop's larger default would clip the
    // captions.
    QFont designed_font = font();
    designed_font.setPointSizeF(9.0);
    setFont(designed_font);
    CreateElements();
    SetUpHoverRules();
    SetUpFocusOrder();
    ConnectCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateElements() {
    // White as designed; a skin turns it to the button face.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // A plain bar: the desktop style's animated, gradient bar repaints so often during a run
    // that it cost about a tenth of the converter's time per file. A skin replaces this sheet.
    setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid palette(mid);"
                       " background: palette(base); text-align: center; }"
                       " QProgressBar::chunk { background: palette(highlight); }"));

    list_view1_ = new FileListView(toolkit_, busy_, this);
    list_view1_->setGeometry(TwipsRect(120, 120, 7800, 2535));

    push_button1_ = PlaceButton(this, "PushButton1", QStringLiteral("Add JPG File(s)"),
                                TwipsRect(120, 2750, 3840, 405));
    push_button3_ =
        PlaceButton(this, "PushButton3", QStringLiteral("Add All JPG File(s) In Folder"),
                    TwipsRect(4080, 2750, 3840, 405));
    push_button4_ = PlaceButton(this, "PushButton4", QStringLiteral("Clear List"),
                                TwipsRect(120, 3260, 3840, 405));
    push_button5_ = PlaceButton(this, "PushButton5", QStringLiteral("Load Sample/Example Files"),
                                TwipsRect(4080, 3260, 3840, 405));

    options_ = new OptionsPanel(*this, toolkit_);

    push_button2_ = PlaceButton(this, "PushButton2", QStringLiteral("Start Converting"),
                                TwipsRect(120, 8730, 7800, 405));
    progress_bar1_ = new QProgressBar(this);
    progress_bar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_bar1_->setGeometry(TwipsRect(120, 9250, 7800, 405));
    progress_bar1_->setRange(0, 100);
    progress_bar1_->setValue(0);
    progress_bar1_->setAlignment(Qt::AlignCenter);
    progress_bar1_->setFormat(QLatin1String(shared_text::kProgressBarIdle));

    run_entries_ = std::make_unique<ListViewEntries>(*list_view1_);
    run_options_ = std::make_unique<OptionsPanelView>(*options_);
    run_progress_ = std::make_unique<ProgressBarDisplay>(*progress_bar1_);
}

void MainWindow::SetUpHoverRules() {
    default_pointer_areas_ = {options_->size_frame(),          options_->quality_option_frame(),
                              options_->output_folder_frame(), options_->quality_frame(),
                              options_->save_option_frame(),   options_->smart_detect(),
                              options_->fixed_quality(),       options_->folder_box()};
    hand_pointer_areas_ = {push_button1_,
                           push_button2_,
                           push_button3_,
                           push_button4_,
                           push_button5_,
                           options_->help_button(),
                           options_->browse_button()};
    setMouseTracking(true);
    for (QObject* area : default_pointer_areas_ + hand_pointer_areas_) {
        static_cast<QWidget*>(area)->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void MainWindow::SetUpFocusOrder() {
    const QList<QWidget*> order = {list_view1_,
                                   push_button1_,
                                   push_button3_,
                                   push_button4_,
                                   push_button5_,
                                   options_->size_slider(),
                                   options_->smart_detect(),
                                   options_->fixed_quality(),
                                   options_->quality_slider(),
                                   options_->help_button(),
                                   options_->save_to_folder(),
                                   options_->folder_box(),
                                   options_->browse_button(),
                                   options_->save_beside_original(),
                                   push_button2_};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::ConnectCommands() {
    connect(push_button1_, &QPushButton::clicked, this,
            [this] { AddFilesByDialog(toolkit_, *list_view1_); });
    connect(push_button3_, &QPushButton::clicked, this,
            [this] { AddFolder(toolkit_, *list_view1_); });
    connect(push_button4_, &QPushButton::clicked, this,
            [this] { ClearList(toolkit_, *list_view1_); });
    connect(push_button5_, &QPushButton::clicked, this,
            [this] { LoadSampleFiles(toolkit_, *list_view1_); });
    connect(push_button2_, &QPushButton::clicked, this, &MainWindow::OnStartConverting);
}

void MainWindow::OnStartConverting() {
    StartConverting(toolkit_, busy_, *run_entries_, *run_options_, *run_progress_,
                    LoadEmbeddedConverter);
}

void MainWindow::RunStartUp() {
    StepTrap trap(toolkit_, QLatin1String(trap_location::kFormLoad));
    const QString program_folder = toolkit_.ProgramFolder();

    trap.Step(100, [&] { ApplySkin(*this, program_folder); });
    trap.Step(102, [&] {
        setWindowTitle(QLatin1String(kProductName));
        setWindowIcon(QIcon(QStringLiteral(":/icons/marrowlake.png")));
        toolkit_.SetApplicationTitle(ApplicationTitleFor(QLatin1String(kProductName)));
    });
    const QString hand_pointer_file = QDir(program_folder).filePath(QStringLiteral("HAND-M.CUR"));
    if (trap.Condition(104, [&] { return FileExists(hand_pointer_file); })) {
        trap.Step(106, [&] {
            if (!toolkit_.LoadCustomPointer(hand_pointer_file)) {
                throw StepFailure(QStringLiteral("Invalid picture: %1")
                                      .arg(QDir::toNativeSeparators(hand_pointer_file)));
            }
        });
    }
    // Step 108 records the sample list on a first start; 126 tries once more if it is still
    // empty.
    for (const int step : {108, 126}) {
        if (trap.Condition(step, [] { return GetSetting(SettingKey::Snapshot).isEmpty(); })) {
            trap.Step(step, [&] { BuildSampleList(toolkit_); });
        }
    }
    trap.Step(128, [&] { list_view1_->setHeaderLabels({QStringLiteral("JPG File(s)")}); });
    trap.Step(130, [&] { list_view1_->setColumnWidth(0, kListColumnWidth); });

    QSlider* const size_slider = options_->size_slider();
    trap.Step(132, [&] {
        const QString stored =
            GetSetting(SettingKey::Slider2, WholeNumberText(size_slider->value()));
        size_slider->setValue(RequireSliderValue(stored, *size_slider));
    });
    trap.Step(134, [&] {
        // The desktop folder is looked up before the store is read, so without one the box
        // keeps its text even when a folder is stored.
        const QString desktop = toolkit_.DesktopFolder();
        if (desktop.isEmpty()) {
            throw StepFailure(QStringLiteral("The desktop folder cannot be found."));
        }
        const QString desktop_with_separator = FolderBoxText(desktop, QDir::separator());
        options_->folder_box()->setText(GetSetting(SettingKey::Text1, desktop_with_separator));
    });
    trap.Step(136, [&] {
        options_->smart_detect()->setChecked(
            RequireBoolean(GetSetting(SettingKey::Option21, QStringLiteral("1"))));
    });
    trap.Step(138, [&] {
        options_->fixed_quality()->setChecked(
            RequireBoolean(GetSetting(SettingKey::Option22, QStringLiteral("0"))));
    });
    QSlider* const quality_slider = options_->quality_slider();
    trap.Step(140, [&] {
        const QString stored = GetSetting(SettingKey::Slider1, QStringLiteral("85"));
        quality_slider->setValue(RequireSliderValue(stored, *quality_slider));
    });
    trap.Step(
        142, [&] { options_->quality_frame()->setTitle(QualityCaption(quality_slider->value())); });
    if (trap.Condition(144, [&] { return options_->smart_detect()->isChecked(); })) {
        trap.Step(146, [&] { options_->quality_frame()->setEnabled(false); });
    } else if (trap.Condition(148, [&] { return options_->fixed_quality()->isChecked(); })) {
        trap.Step(150, [&] { options_->quality_frame()->setEnabled(true); });
    }
    trap.Step(152, [&] {
        options_->save_to_folder()->setChecked(
            RequireBoolean(GetSetting(SettingKey::Option1, QStringLiteral("1"))));
    });
    trap.Step(154, [&] {
        options_->save_beside_original()->setChecked(
            RequireBoolean(GetSetting(SettingKey::Option2, QStringLiteral("0"))));
    });
    if (trap.Condition(156, [&] { return options_->save_to_folder()->isChecked(); })) {
        trap.Step(158, [&] { options_->output_folder_frame()->setEnabled(true); });
    } else {
        trap.Step(160, [&] { options_->output_folder_frame()->setEnabled(false); });
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (hand_pointer_areas_.contains(watched)) {
            ShowHandPointer();
        } else if (default_pointer_areas_.contains(watched)) {
            ShowDefaultPointer();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    ShowDefaultPointer();
    QWidget::mouseMoveEvent(event);
}

// The hover rules never replace the hourglass of a long operation.
void MainWindow::ShowDefaultPointer() {
    if (toolkit_.CurrentPointer() != Toolkit::Pointer::Hourglass) {
        toolkit_.SetPointer(Toolkit::Pointer::Default);
    }
}

void MainWindow::ShowHandPointer() {
    if (toolkit_.CurrentPointer() != Toolkit::Pointer::Hourglass) {
        toolkit_.SetPointer(Toolkit::Pointer::Custom);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ends the program at once: long loops see the request at their next event pump.
    toolkit_.RequestEnd();
    event->accept();
}

}  // namespace marrowlake
