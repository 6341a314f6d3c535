/*
 * Builds the Options menu's items inside a given QMenu and keeps them in step with the stored
 * library options. Each item writes its choice through a Save function, and SayWhenNotKept reports
 * a save that did not happen. ShowStoredOptions reads the store back and sets every check mark. It
 * runs at construction, each time the menu is about to show, and after each size prompt. The size
 * and metadata items form exclusive groups, Keep sub-folders follows the panel's "save to folder"
 * button, and Presets opens one dialog that is created on first use and reused afterwards.
 */
#include "app/options_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QRadioButton>

#include "base/kept_choice.h"
#include "base/library_options.h"
#include "base/toolkit.h"
#include "base/unattended_run.h"
#include "options/options_panel.h"
#include "options/options_rules.h"
#include "options/presets_dialog.h"

namespace marrowlake {

namespace {

// Every item gets its description as both status tip and tooltip, and an object name tests can
// find it by; checkable defaults to true, so a plain command item such as Presets must pass false.
QAction* AddItem(QMenu& menu, const char* name, const QString& text, const QString& description,
                 bool checkable = true) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    action->setStatusTip(description);
    action->setToolTip(description);
    return action;
}

// A sub-menu with its name for tests and screen readers.
QMenu* AddSubMenu(QMenu& menu, const char* name, const QString& title,
                  const QString& accessible_name) {
    QMenu* sub_menu = menu.addMenu(title);
    sub_menu->setObjectName(QLatin1String(name));
    sub_menu->setAccessibleName(accessible_name);
    // The action that opens the sub-menu gets the name with "Action" appended (e.g.
    // "ThumbnailSizeMenuAction"), so the menu and its opening item can be told apart.
    sub_menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Action"));
    return sub_menu;
}

}  // namespace

OptionsMenu::OptionsMenu(QMenu& menu, OptionsPanel& panel, Toolkit& toolkit)
    : QObject(&menu), panel_(panel), toolkit_(toolkit) {
    // The order of these calls sets the order of the items in the menu, and all of them must run
    // before ShowStoredOptions, which uses every action pointer they fill.
    CreateSizeMenu(menu);
    CreateSwitches(menu);
    CreateMetadataMenu(menu);
    CreateUnattendedRunSwitch(menu);
    CreatePresetsItem(menu);
    // The store is the truth: another window, a test or a hand edit may have changed it.
    connect(&menu, &QMenu::aboutToShow, this, &OptionsMenu::ShowStoredOptions);
    connect(panel_.save_to_folder(), &QRadioButton::toggled, this, &OptionsMenu::FollowSaveTarget);
    // A first read, so the check marks and the enabled state are right before the menu is ever
    // opened.
    ShowStoredOptions();
}

void OptionsMenu::CreateSizeMenu(QMenu& menu) {
    QMenu* size =
        AddSubMenu(menu, "ThumbnailSizeMenu", tr("&Thumbnail size"), tr("Thumbnail size"));
    size_percent_ = AddItem(*size, "SizePercentAction", tr("&Percent (size slider)"),
                            tr("Each side is the size slider's percent of the "
                               "picture's"));
    size_long_edge_ = AddItem(*size, "SizeLongEdgeAction", tr("&Long edge…"),
                              tr("The longer side becomes a number of pixels; "
                                 "a smaller picture keeps its size"));
    size_box_ = AddItem(*size, "SizeBoxAction", tr("&Fit in box…"),
                        tr("The picture fits within a width and height in pixels; "
                           "a smaller picture keeps its size"));
    // The group makes the three items exclusive and is owned by the sub-menu; a click moves the
    // mark at once, before anything is saved.
    auto* group = new QActionGroup(size);
    for (QAction* action : {size_percent_, size_long_edge_, size_box_}) {
        group->addAction(action);
    }
    // Percent needs no numbers, so it is saved straight away; re-reading the store afterwards puts
    // the mark back on the old mode if the save failed.
    connect(size_percent_, &QAction::triggered, this, [this] {
        SayWhenNotKept(toolkit_, tr("Thumbnail size"), SaveSizeMode(SizeMode::Percent));
        ShowStoredOptions();
    });
    // These two ask for numbers before saving anything.
    connect(size_long_edge_, &QAction::triggered, this, &OptionsMenu::OnLongEdgeChosen);
    connect(size_box_, &QAction::triggered, this, &OptionsMenu::OnBoxChosen);
}

void OptionsMenu::CreateSwitches(QMenu& menu) {
    keep_subfolders_ = AddItem(menu, "KeepSubfoldersAction", tr("Keep &sub-folders"),
                               tr("Each thumbnail keeps its folder below the folder that holds "
                                  "every file of the run. Only with \"Save results to this "
                                  "folder:\"."));
    keep_file_dates_ = AddItem(menu, "KeepFileDatesAction", tr("Keep file &dates"),
                               tr("Each thumbnail gets its photo's modification "
                                  "time"));
    skip_up_to_date_ =
        AddItem(menu, "SkipUpToDateAction", tr("Only &new or changed photos"),
                tr("A photo whose thumbnail was made from it as it is now, with the same "
                   "settings, is not converted again"));
    // These switches use toggled, so any setChecked would also save; that is why ShowStoredOptions
    // blocks their signals while it copies the store in.
    connect(skip_up_to_date_, &QAction::toggled, this, [this](bool skip) {
        SayWhenNotKept(toolkit_, tr("Only new or changed photos"), SaveSkipUpToDate(skip));
    });
    connect(keep_subfolders_, &QAction::toggled, this, [this](bool keep) {
        SayWhenNotKept(toolkit_, tr("Keep sub-folders"), SaveKeepSubfolders(keep));
    });
    connect(keep_file_dates_, &QAction::toggled, this, [this](bool keep) {
        SayWhenNotKept(toolkit_, tr("Keep file dates"), SaveKeepFileDates(keep));
    });
}

void OptionsMenu::CreateUnattendedRunSwitch(QMenu& menu) {
    menu.addSeparator();
    report_errors_at_end_ =
        AddItem(menu, "ReportErrorsAtEndAction", tr("Report &errors at the end"),
                tr("A file that cannot be converted does not stop the run with an error "
                   "report; the closing box lists it with its reason"));
    connect(report_errors_at_end_, &QAction::toggled, this, [this](bool at_end) {
        SayWhenNotKept(toolkit_, tr("Report errors at the end"), SaveReportErrorsAtEnd(at_end));
    });
}

void OptionsMenu::ShowStoredUnattendedRun() {
    // Blocked so that showing the stored value does not fire toggled and save it back.
    const QSignalBlocker block(report_errors_at_end_);
    report_errors_at_end_->setChecked(ReadReportErrorsAtEnd());
}

void OptionsMenu::CreateMetadataMenu(QMenu& menu) {
    QMenu* metadata = AddSubMenu(menu, "MetadataMenu", tr("&Metadata"), tr("Metadata"));
    metadata_profile_ = AddItem(*metadata, "MetadataProfileAction", tr("&Colour profile only"),
                                tr("Only the colour profile is kept"));
    metadata_no_location_ =
        AddItem(*metadata, "MetadataNoLocationAction", tr("Keep EXIF &without location"),
                tr("Date, camera and copyright are kept; GPS data, maker notes, XMP and "
                   "IPTC are not"));
    metadata_all_ = AddItem(*metadata, "MetadataAllAction", tr("Keep &all"),
                            tr("EXIF with GPS data, XMP, IPTC and comments are "
                               "kept; the embedded preview is not"));
    auto* group = new QActionGroup(metadata);
    const std::pair<QAction*, MetadataMode> modes[] = {
        {metadata_profile_, MetadataMode::kProfile},
        {metadata_no_location_, MetadataMode::kNoLocation},
        {metadata_all_, MetadataMode::kAll}};
    for (const auto& [action, mode] : modes) {
        group->addAction(action);
        // The mode is captured by value in each pass, so each item saves its own mode. Triggered
        // does not fire on setChecked, so these items need no blocker when the store is shown.
        connect(action, &QAction::triggered, this, [this, chosen = mode] {
            SayWhenNotKept(toolkit_, tr("Metadata"), SaveMetadataMode(chosen));
        });
    }
}

void OptionsMenu::CreatePresetsItem(QMenu& menu) {
    menu.addSeparator();
    presets_ = AddItem(menu, "PresetsAction", tr("&Presets…"),
                       tr("Named output settings; each one ticked adds an output for every "
                          "photo of a run"),
                       false);
    connect(presets_, &QAction::triggered, this, &OptionsMenu::OnPresetsChosen);
}

PresetsDialog* OptionsMenu::presets_dialog() const {
    return presets_dialog_;
}

// One presets window, beside the main window and not blocking it; opening it again brings it
// forward with the presets as stored now.
void OptionsMenu::OnPresetsChosen() {
    if (!presets_dialog_) {
        // Created only once, with the main window as parent, which owns it; a later choice reloads
        // the stored presets into the same dialog instead.
        presets_dialog_ = new PresetsDialog(panel_.save_to_folder()->window(), toolkit_);
    } else {
        presets_dialog_->ShowStoredPresets();
    }
    presets_dialog_->show();
    presets_dialog_->raise();
    presets_dialog_->activateWindow();
}

void OptionsMenu::ShowStoredOptions() {
    const LibraryOptions options = ReadLibraryOptions();
    // One of the three is ticked for each of the three size modes the store can hold.
    size_percent_->setChecked(options.size_mode == SizeMode::Percent);
    size_long_edge_->setChecked(options.size_mode == SizeMode::LongEdge);
    size_box_->setChecked(options.size_mode == SizeMode::Box);
    // The texts carry the stored numbers: a long edge of 800, for example, reads "Long edge (800
    // px)…".
    size_long_edge_->setText(tr("&Long edge (%1 px)…").arg(options.long_edge));
    size_box_->setText(tr("&Fit in box (%1)…").arg(BoxText(options.box_width, options.box_height)));
    const QSignalBlocker block_subfolders(keep_subfolders_);
    const QSignalBlocker block_dates(keep_file_dates_);
    const QSignalBlocker block_skip(skip_up_to_date_);
    keep_subfolders_->setChecked(options.keep_subfolders);
    keep_file_dates_->setChecked(options.keep_file_dates);
    skip_up_to_date_->setChecked(options.skip_up_to_date);
    metadata_profile_->setChecked(options.metadata == MetadataMode::kProfile);
    metadata_no_location_->setChecked(options.metadata == MetadataMode::kNoLocation);
    metadata_all_->setChecked(options.metadata == MetadataMode::kAll);
    ShowStoredUnattendedRun();
    // Last, so the enabled state follows the panel; the checked state set above stays even while
    // the item is disabled.
    FollowSaveTarget();
    // The panel shows the size mode as well, so menu and panel agree after every read.
    panel_.ShowSizeMode(options);
}

// Sub-folders are kept only below a chosen folder; beside the originals the item is disabled
// (its stored choice stays for when a folder is chosen again).
void OptionsMenu::FollowSaveTarget() {
    // Only the enabled state changes; the stored choice is left as it was.
    keep_subfolders_->setEnabled(panel_.save_to_folder()->isChecked());
}

void OptionsMenu::OnLongEdgeChosen() {
    const LibraryOptions options = ReadLibraryOptions();
    // The prompt starts from the stored value; an empty answer, from a cancel or a cleared field,
    // saves nothing.
    const QString typed =
        toolkit_.Prompt(tr("Pixels of the longer side (1 to %1):").arg(kMaxPixelOption),
                        tr("Options"), QString::number(options.long_edge));
    if (!typed.isEmpty()) {
        // When the text cannot be read as pixels, nothing is saved and a warning is shown instead.
        if (const std::optional<int> pixels = PixelsFromText(typed)) {
            // The && saves the mode only after the long edge was saved, so the store is never
            // switched to LongEdge with the new number unsaved; either failure is reported once.
            SayWhenNotKept(toolkit_, tr("Thumbnail size"),
                           SaveLongEdge(*pixels) && SaveSizeMode(SizeMode::LongEdge));
        } else {
            ShowInvalidNumber();
        }
    }
    // The group already moved the mark to this item when it was clicked; re-reading the store
    // moves it back when nothing was saved.
    ShowStoredOptions();  // a cancel leaves the mode that was chosen before
}

void OptionsMenu::OnBoxChosen() {
    const LibraryOptions options = ReadLibraryOptions();
    const QString typed =
        toolkit_.Prompt(tr("Width × height in pixels (each 1 to %1):").arg(kMaxPixelOption),
                        tr("Options"), BoxText(options.box_width, options.box_height));
    if (!typed.isEmpty()) {
        // A readable answer gives a width and a height; as with the long edge, the mode is saved
        // only after both numbers are.
        if (const std::optional<std::pair<int, int>> box = BoxFromText(typed)) {
            SayWhenNotKept(toolkit_, tr("Thumbnail size"),
                           SaveBox(box->first, box->second) && SaveSizeMode(SizeMode::Box));
        } else {
            ShowInvalidNumber();
        }
    }
    ShowStoredOptions();
}

void OptionsMenu::ShowInvalidNumber() {
    Toolkit::Message message;
    // The range in the text is the one the prompts state.
    message.text = tr("Please type whole numbers of pixels from 1 to %1. "
                      "The thumbnail size was not changed.")
                       .arg(kMaxPixelOption);
    message.icon = Toolkit::Icon::Exclamation;
    toolkit_.ShowMessage(message);
}

}  // namespace marrowlake
