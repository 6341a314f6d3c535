#include "app/main_window.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStatusBar>

#include "app/about_box.h"
#include "app/application_title.h"
#include "app/client_scroller.h"
#include "app/main_menu.h"
#include "app/options_menu.h"
#include "app/plan_status.h"
#include "app/skin.h"
#include "app/start_up_steps.h"
#include "app/window_arrangement.h"
#include "app/window_palette.h"
#include "app/window_placement.h"
#include "base/designed_layout.h"
#include "base/file_checks.h"
#include "base/off_thread.h"
#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/step_trap.h"
#include "base/toolkit.h"
#include "base/twips.h"
#include "convert/embedded/embedded_converter.h"
#include "filelist/file_list_view.h"
#include "filelist/list_commands.h"
#include "filelist/samples.h"
#include "filelist/start_arguments.h"
#include "options/options_panel.h"
#include "options/options_rules.h"

namespace marrowlake {

namespace {

constexpr int kListColumnWidth = Twips(7000);
// A window made small gives up rows of the list, down to this many.
constexpr int kLeastListRows = 4;
constexpr std::chrono::seconds kConverterAnswerLimit{3};
// A window made shorter than its elements need scrolls them; this much stays in sight, so that
// the smallest window, frame and all, fits a laptop's screen at 125 % with a panel.
constexpr int kLeastShownHeight = Twips(6000);
// The list takes all of the extra width and height.
constexpr Follow kFillsArea{.right = Share::All, .bottom = Share::All};

}  // namespace

MainWindow::MainWindow(Toolkit& toolkit, QWidget* parent)
    : QMainWindow(parent), toolkit_(toolkit), converter_loader_(LoadEmbeddedConverter) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    client_area_ = new QWidget(this);
    client_area_->setObjectName(QStringLiteral("ClientArea"));
    client_area_->resize(kDesignedArea);
    // The elements' arrangement, and so their least height, depends on the area's size.
    setCentralWidget(new ClientScroller(
        client_area_,
        [this](const QSize& area) {
            return LeastAreaHeight(area, layout_ != nullptr ? layout_->minimumSize().height() : 0);
        },
        kLeastShownHeight, this));
    // The rows are designed for a small dialog font; a desktop's larger default would clip the
    // captions. Every element gets it itself: a font that the desktop gives a kind of element
    // (a platform theme's label or button font) is not overridden by the window's.
    QFont designed_font = font();
    designed_font.setPointSizeF(9.0);
    setFont(designed_font);
    CreateElements();
    CreateMenus();
    KeepMarksVisible(*this);
    for (QWidget* element : findChildren<QWidget*>()) {
        element->setFont(designed_font);
    }
    LetElementsGrow();
    placement_ = new WindowPlacement(*this, toolkit_);  // owned by the window
    SetUpHoverRules();
    SetUpFocusOrder();
    ConnectCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateElements() {
    SetWindowBackground(*this);
    // A plain bar: the desktop style's animated, gradient bar repaints so often during a run
    // that it cost about a tenth of the converter's time per file. A skin replaces this sheet.
    setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid palette(mid);"
                       " background: palette(base); text-align: center; }"
                       " QProgressBar::chunk { background: palette(highlight); }"));

    QWidget* const area = client_area_;
    file_list_ = new FileListView(toolkit_, busy_, area);
    add_files_button_ = new QPushButton(tr("Add JPG File(s)"), area);
    add_folder_button_ = new QPushButton(tr("Add All JPG File(s) In Folder"), area);
    clear_list_button_ = new QPushButton(tr("Clear List"), area);
    samples_button_ = new QPushButton(tr("Load Sample/Example Files"), area);
    options_panel_ = new OptionsPanel(*area, toolkit_);
    start_button_ = new QPushButton(tr("Start Converting"), area);
    progress_bar_ = new QProgressBar(area);
    progress_bar_->setRange(0, 100);
    progress_bar_->setValue(0);
    progress_bar_->setAlignment(Qt::AlignCenter);
    progress_bar_->setFormat(shared_text::Translated(shared_text::kProgressBarIdle));
    progress_bar_->setAccessibleName(tr("Conversion progress"));
    progress_bar_->setAccessibleDescription(
        tr("How far the conversion has come, and the file being converted"));
    DescribeElements();

    status_line_ = new QLabel(this);
    status_line_->setObjectName(QStringLiteral("StatusLine"));
    status_line_->setAccessibleName(tr("Status"));
    status_line_->setAccessibleDescription(
        tr("What the next run would do with the listed files, or how far the run has come"));
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(status_line_, 1);

    run_entries_ = std::make_unique<ListViewEntries>(
        *file_list_, [this](FileState state) { plan_status_->FileEnded(state); });
    run_options_ = std::make_unique<OptionsPanelView>(*options_panel_);
    run_progress_ = std::make_unique<ProgressBarDisplay>(*progress_bar_);
    plan_status_ = new PlanStatus(*file_list_, *run_options_, *status_line_, this);
}

void MainWindow::CreateMenus() {
    // An item of a button clicks it, so both run one handler.
    const auto click = [](QPushButton* button) { return [button] { button->click(); }; };
    MenuCommands commands;
    commands.add_files = click(add_files_button_);
    commands.add_folder = click(add_folder_button_);
    commands.load_samples = click(samples_button_);
    commands.start_converting = click(start_button_);
    commands.stop = [this] { StopRun(); };
    // The same as closing the window.
    commands.quit = [this] { close(); };
    // What Delete in the list runs.
    commands.remove_selected = [this] { file_list_->RemoveSelected(); };
    commands.clear_list = click(clear_list_button_);
    commands.show_shortcuts = [this] { ShowKeyboardShortcuts(); };
    commands.show_about = [this] { ShowAbout(); };
    main_menu_ = new MainMenu(*menuBar(), *file_list_, commands);  // owned by the menu bar
    new OptionsMenu(*main_menu_->options_menu(), *options_panel_, toolkit_);  // owned by the menu
}

// Extra height goes to the list; extra width to the list, the paired buttons and the frames
// (whose sliders and folder box take it up).
void MainWindow::DescribeElements() {
    using enum HoverPointer;
    using enum Focus;
    std::vector<DesignedElement> area = {
        {file_list_, "ListView1", kDesignedListPlace, kFillsArea, Unchanged, InOrder,
         ElementRole::Content},
        {add_files_button_, "PushButton1", TwipsRect(120, 2750, 3840, 405),
         MovedDown(follow::kLeftOfPair), Hand, InOrder},
        {add_folder_button_, "PushButton3", TwipsRect(4080, 2750, 3840, 405),
         MovedDown(follow::kRightOfPair), Hand, InOrder},
        {clear_list_button_, "PushButton4", TwipsRect(120, 3260, 3840, 405),
         MovedDown(follow::kLeftOfPair), Hand, InOrder},
        {samples_button_, "PushButton5", TwipsRect(4080, 3260, 3840, 405),
         MovedDown(follow::kRightOfPair), Hand, InOrder},
        {start_button_, "PushButton2", TwipsRect(120, 8730, 7800, 405), MovedDown(follow::kWidens),
         Hand, InOrder},
        {progress_bar_, "ProgressBar1", TwipsRect(120, 9250, 7800, 405),
         MovedDown(follow::kWidens)},
    };
    for (const DesignedElement& element : area) {
        PlaceElement(element);
    }
    // The options panel names and places its own; its frames lie between the buttons and
    // "Start Converting", in the focus order too.
    const std::vector<DesignedElement>& options = options_panel_->window_elements();
    area.insert(std::ranges::find(area, start_button_, &DesignedElement::widget), options.begin(),
                options.end());
    tables_ = {{client_area_, std::move(area)}};
    tables_.insert(tables_.end(), options_panel_->frame_tables().begin(),
                   options_panel_->frame_tables().end());
}

QMenu* MainWindow::options_menu() const {
    return main_menu_->options_menu();
}

// A small window gives up rows of the list.
void MainWindow::LetElementsGrow() {
    layout_ = new DesignedLayout(*client_area_, kDesignedArea);  // owned by the area
    layout_->SetArrangement(ArrangeInWindow);
    for (const DesignedElement& element : tables_.front().elements) {
        layout_->Keep(element);
    }
    const int row = std::max(file_list_->fontMetrics().height(), file_list_->iconSize().height());
    const int least_list_height = file_list_->header()->sizeHint().height() + kLeastListRows * row +
                                  2 * file_list_->frameWidth();
    layout_->SetLeastGrowth({0, std::min(0, least_list_height - kDesignedListPlace.height())});
    file_list_->installEventFilter(this);
    connect(file_list_->header(), &QHeaderView::sectionResized, this,
            [this](int, int, int width) { KeepUsersColumnWidth(width); });
}

// The column grows and shrinks with the list: as designed at the designed size, and a width the
// user dragged it to is kept relative to the list's edge.
void MainWindow::FitColumnToList() {
    const int growth = file_list_->width() - kDesignedListPlace.width();
    const QScopedValueRollback fitting(fitting_column_, true);
    file_list_->setColumnWidth(0, std::max(kListColumnWidth + growth + column_offset_,
                                           file_list_->header()->minimumSectionSize()));
}

void MainWindow::KeepUsersColumnWidth(int width) {
    if (!fitting_column_) {
        column_offset_ =
            width - kListColumnWidth - (file_list_->width() - kDesignedListPlace.width());
    }
}

// Over the window's background the pointer is the arrow too.
void MainWindow::SetUpHoverRules() {
    default_pointer_areas_ = {client_area_};
    for (const DesignedTable& table : tables_) {
        for (const DesignedElement& element : table.elements) {
            if (element.hover == HoverPointer::Arrow) {
                default_pointer_areas_ += element.widget;
            } else if (element.hover == HoverPointer::Hand) {
                hand_pointer_areas_ += element.widget;
            }
        }
    }
    setMouseTracking(true);
    for (QObject* area : default_pointer_areas_ + hand_pointer_areas_) {
        static_cast<QWidget*>(area)->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

void MainWindow::SetUpFocusOrder() {
    const QList<QWidget*> order = FocusOrder(tables_, *client_area_);
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::ConnectCommands() {
    connect(add_files_button_, &QPushButton::clicked, this,
            [this] { AddFilesByDialog(toolkit_, *file_list_); });
    connect(add_folder_button_, &QPushButton::clicked, this,
            [this] { AddFolder(toolkit_, *file_list_); });
    connect(clear_list_button_, &QPushButton::clicked, this,
            [this] { ClearList(toolkit_, *file_list_); });
    connect(samples_button_, &QPushButton::clicked, this,
            [this] { LoadSampleFiles(toolkit_, *file_list_); });
    connect(start_button_, &QPushButton::clicked, this, &MainWindow::OnStartConverting);
    connect(file_list_, &FileListView::AddingProgress, this, &MainWindow::ShowAddingProgress);
    WatchPlanOptions();
}

// Every control the rows' plans depend on; the plans follow once the changes have come to rest.
void MainWindow::WatchPlanOptions() {
    const auto changed = [this] { plan_status_->OptionsMayHaveChanged(); };
    connect(options_panel_->size_slider(), &QSlider::valueChanged, this, changed);
    connect(options_panel_->save_to_folder(), &QRadioButton::toggled, this, changed);
    connect(options_panel_->smart_detect(), &QRadioButton::toggled, this, changed);
    connect(options_panel_->quality_slider(), &QSlider::valueChanged, this, changed);
    connect(options_panel_->folder_box(), &QLineEdit::textChanged, this, changed);
    connect(options_menu(), &QMenu::triggered, this, changed);
}

// A folder being added says how far it has come on the bar, unless a run shows its own there.
void MainWindow::ShowAddingProgress(int added) {
    if (busy_.IsSet()) {
        return;
    }
    progress_bar_->setFormat(added < 0 ? shared_text::Translated(shared_text::kProgressBarIdle)
                                       : tr("Adding files: %1").arg(added));
}

void MainWindow::OnStartConverting() {
    // A click during a run is ignored by the run; the bar's hint stays until the run ends.
    if (busy_.IsSet()) {
        return;
    }
    progress_bar_->setToolTip(
        tr("Press %1 to stop after the files being converted.")
            .arg(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText)));
    main_menu_->stop_action()->setEnabled(true);
    plan_status_->RunBegins(file_list_->Count());
    StartConverting(toolkit_, busy_, *run_entries_, *run_options_, *run_progress_,
                    converter_loader_);
    plan_status_->RunEnded();
    main_menu_->stop_action()->setEnabled(false);
    progress_bar_->setToolTip({});
}

void MainWindow::StopRun() {
    if (busy_.IsSet()) {
        toolkit_.RequestStop();
    }
}

void MainWindow::ShowKeyboardShortcuts() {
    Toolkit::Message message;
    message.text = main_menu_->ShortcutsText();
    message.title = tr("Keyboard Shortcuts");
    toolkit_.ShowMessage(message);
}

void MainWindow::ShowAbout() {
    Toolkit::Message message;
    message.text =
        AboutText(AskConverterVersion(toolkit_, converter_loader_, kConverterAnswerLimit));
    message.title = AboutTitle();
    toolkit_.ShowMessage(message);
}

void MainWindow::ShowInPlace() {
    // The menu bar above the area and the status line below it come with either look.
    const int above_and_below = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    const QSize narrow = layout_->minimumSize();
    placement_->SetLeastSizes({narrow.width(), narrow.height() + above_and_below},
                              {kWideLeastWidth, kWideLeastHeight + above_and_below});
    placement_->ShowInPlace();
}

void MainWindow::RunStartUp() {
    StepTrap trap(toolkit_, QLatin1String(trap_location::kFormLoad));
    const QString program_folder = toolkit_.ProgramFolder();

    trap.Step(start_up_step::kSkin, [&] { ApplySkin(*this, program_folder); });
    trap.Step(start_up_step::kTitleAndIcon, [&] {
        setWindowTitle(QLatin1String(kProductName));
        setWindowIcon(QIcon(QStringLiteral(":/icons/marrowlake.png")));
        toolkit_.SetApplicationTitle(ApplicationTitleFor(QLatin1String(kProductName)));
    });
    const QString hand_pointer_file = QDir(program_folder).filePath(QStringLiteral("HAND-M.CUR"));
    if (trap.Condition(start_up_step::kHandPointerCheck,
                       [&] { return FileExists(hand_pointer_file); })) {
        trap.Step(start_up_step::kHandPointerLoad, [&] {
            if (!toolkit_.LoadCustomPointer(hand_pointer_file)) {
                throw StepFailure(
                    tr("Invalid picture: %1").arg(QDir::toNativeSeparators(hand_pointer_file)));
            }
        });
    }
    // Step 108 records the sample list on a first start; 126 tries once more if it is still
    // empty, or records it again when the program was moved with its samples (none of the
    // recorded files is there any more), so "Load Sample/Example Files" keeps working.
    for (const int step : {start_up_step::kSampleListFirstStart, start_up_step::kSampleListRetry}) {
        if (trap.Condition(step, [&] {
                return GetSetting(SettingKey::SampleList).isEmpty() ||
                       (step == start_up_step::kSampleListRetry && SampleListIsStale(toolkit_));
            })) {
            trap.Step(step, [&] { BuildSampleList(toolkit_); });
        }
    }
    trap.Step(start_up_step::kListHeader, [&] { file_list_->SetHeaderText(tr("JPG File(s)")); });
    trap.Step(start_up_step::kColumnWidth,
              [&] { file_list_->setColumnWidth(0, kListColumnWidth); });

    options_panel_->RestoreStoredOptions(trap);
    plan_status_->OptionsMayHaveChanged();
}

QStringList MainWindow::AddStartArguments(const QList<QByteArray>& arguments,
                                          const QString& working_folder) {
    // Off the window thread: an argument on a stalled share never freezes the window.
    const std::optional<ArgumentPaths> start = RunOffThread(toolkit_, [arguments, working_folder] {
        return PathsFromArguments(arguments, working_folder);
    });
    if (!start) {
        return {};
    }
    file_list_->AddDroppedPaths(start->paths);
    return start->left_out;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == file_list_ && event->type() == QEvent::Resize) {
        FitColumnToList();
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (hand_pointer_areas_.contains(watched)) {
            ShowHandPointer();
        } else if (default_pointer_areas_.contains(watched)) {
            ShowDefaultPointer();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    ShowDefaultPointer();
    QMainWindow::mouseMoveEvent(event);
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

// During a run Escape is the Stop item's shortcut and never arrives here; this keeps it from the
// window's controls at other times. A box open over the window takes its own Escape.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        StopRun();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A size the user has just given the window is kept, even when it closes at once.
    placement_->WriteWaitingChange();
    // Ends the program at once: long loops see the request at their next event pump.
    toolkit_.RequestEnd();
    event->accept();
}

}  // namespace marrowlake
