/*
 * Edits the list of presets in a non-modal dialog, with the list on one side and the editor for
 * the current preset beside it. presets_ is read from the store at construction and is the copy
 * the dialog works on; list rows match its indexes. The editor's controls write every field of the
 * current preset back through TakeEdit. ShowPreset fills those controls with showing_ set, so that
 * the filling is not taken as an edit. Each completed edit, tick, add, rename or remove ends in
 * Store, which saves the whole list only when no preset has a problem.
 */
#include "options/presets_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/kept_choice.h"
#include "base/shared_texts.h"
#include "base/toolkit.h"

namespace marrowlake {

namespace {

// Sets the object name and hands the widget back, so creating and naming fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The pixel boxes use the same range as pixel sizes typed elsewhere, 1 to kMaxPixelOption.
QSpinBox* PixelBox(const char* name) {
    auto* box = Named(new QSpinBox, name);
    box->setRange(1, kMaxPixelOption);
    box->setSuffix(QStringLiteral(" px"));
    return box;
}

// A combo box's entries carry their value as data, so the order shown can change freely.
template <typename Value>
void Select(QComboBox* box, Value value) {
    // findData gives -1 for a value with no entry, and that index leaves the box with no current
    // entry.
    box->setCurrentIndex(box->findData(static_cast<int>(value)));
}

template <typename Value>
Value Selected(const QComboBox* box) {
    // The reverse of Select: currentData holds the int given to addItem, cast back to the enum.
    return static_cast<Value>(box->currentData().toInt());
}

// A sub-folder's name from a preset's name: one folder, never a path.
QString FolderNameOf(QString name) {
    // Both kinds of separator are replaced, so "Web/Small" becomes "Web-Small"; name is a copy, so
    // replace works on it directly.
    return name.replace(QLatin1Char('/'), QLatin1Char('-'))
        .replace(QLatin1Char('\\'), QLatin1Char('-'));
}

}  // namespace

PresetsDialog::PresetsDialog(QWidget* parent, Toolkit& toolkit)
    : QDialog(parent), toolkit_(toolkit) {
    setObjectName(QStringLiteral("PresetsDialog"));
    setWindowTitle(tr("Presets"));
    // Non-modal, so the main window stays usable while presets are edited.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    stored_problems_ = Named(new QLabel, "PresetStoredProblems");
    stored_problems_->setWordWrap(true);
    stored_problems_->setTextFormat(Qt::PlainText);
    layout->addWidget(stored_problems_);
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    CreateList();
    CreateEditor();
    auto* list_column = new QVBoxLayout;
    list_column->addWidget(list_);
    auto* list_buttons = new QHBoxLayout;
    for (QPushButton* button : {add_, rename_, remove_}) {
        list_buttons->addWidget(button);
    }
    list_column->addLayout(list_buttons);
    columns->addLayout(list_column);
    columns->addWidget(editor_, 1);
    auto* buttons = Named(new QDialogButtonBox(QDialogButtonBox::Close), "PresetButtons");
    // The Close button has the reject role, so rejected is its click.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    // This needs list_ and editor_, so it comes last.
    ShowStoredPresets();
}

void PresetsDialog::CreateList() {
    list_ = Named(new QListWidget, "PresetList");
    list_->setAccessibleName(tr("Presets"));
    list_->setToolTip(tr("A ticked preset adds one output for every photo of a run"));
    add_ = Named(new QPushButton(tr("&Add…")), "PresetAdd");
    rename_ = Named(new QPushButton(tr("Re&name…")), "PresetRename");
    remove_ = Named(new QPushButton(tr("&Remove")), "PresetRemove");
    // The current row drives the editor, and itemChanged carries the ticks.
    connect(list_, &QListWidget::currentRowChanged, this, &PresetsDialog::ShowPreset);
    connect(list_, &QListWidget::itemChanged, this, &PresetsDialog::OnItemChanged);
    connect(add_, &QPushButton::clicked, this, &PresetsDialog::OnAdd);
    connect(rename_, &QPushButton::clicked, this, &PresetsDialog::OnRename);
    connect(remove_, &QPushButton::clicked, this, &PresetsDialog::OnRemove);
}

void PresetsDialog::CreateEditor() {
    editor_ = Named(new QWidget, "PresetEditor");
    auto* form = new QFormLayout(editor_);

    size_mode_ = Named(new QComboBox, "PresetSizeMode");
    size_mode_->addItem(tr("Percent"), static_cast<int>(SizeMode::Percent));
    size_mode_->addItem(tr("Long edge"), static_cast<int>(SizeMode::LongEdge));
    size_mode_->addItem(tr("Fit in box"), static_cast<int>(SizeMode::Box));
    percent_ = Named(new QSpinBox, "PresetPercent");
    percent_->setRange(1, 100);
    percent_->setSuffix(QStringLiteral("%"));
    long_edge_ = PixelBox("PresetLongEdge");
    box_width_ = PixelBox("PresetBoxWidth");
    box_height_ = PixelBox("PresetBoxHeight");
    // The size's controls share one label: each says what it is to a screen reader.
    size_mode_->setAccessibleName(tr("Size mode"));
    percent_->setAccessibleName(tr("Percent of each side"));
    long_edge_->setAccessibleName(tr("Pixels of the longer side"));
    box_width_->setAccessibleName(tr("Width of the box"));
    box_height_->setAccessibleName(tr("Height of the box"));
    auto* size_row = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(size_mode_), static_cast<QWidget*>(percent_),
                            static_cast<QWidget*>(long_edge_), static_cast<QWidget*>(box_width_),
                            static_cast<QWidget*>(box_height_)}) {
        size_row->addWidget(widget);
    }
    form->addRow(tr("Size:"), size_row);

    smart_detect_ = Named(new QCheckBox(tr("Smart-Detect")), "PresetSmartDetect");
    quality_ = Named(new QSpinBox, "PresetQuality");
    quality_->setRange(1, 100);
    quality_->setSuffix(QStringLiteral("%"));
    quality_->setAccessibleName(tr("Fixed quality"));
    auto* quality_row = new QHBoxLayout;
    quality_row->addWidget(smart_detect_);
    quality_row->addWidget(quality_);
    form->addRow(tr("Quality:"), quality_row);

    format_ = Named(new QComboBox, "PresetFormat");
    format_->addItem(QStringLiteral("JPEG"), static_cast<int>(OutputFormat::kJpeg));
    format_->addItem(QStringLiteral("WebP"), static_cast<int>(OutputFormat::kWebp));
    form->addRow(tr("Format:"), format_);
    max_kb_ = Named(new QSpinBox, "PresetMaxKb");
    // The minimum, 0, is shown as "No limit" through the special value text.
    max_kb_->setRange(0, kMaxPresetKb);
    max_kb_->setSuffix(QStringLiteral(" KB"));
    max_kb_->setSpecialValueText(tr("No limit"));
    form->addRow(tr("Largest file:"), max_kb_);

    metadata_ = Named(new QComboBox, "PresetMetadata");
    metadata_->addItem(tr("Colour profile only"), static_cast<int>(MetadataMode::kProfile));
    metadata_->addItem(tr("Keep EXIF without location"),
                       static_cast<int>(MetadataMode::kNoLocation));
    metadata_->addItem(tr("Keep all"), static_cast<int>(MetadataMode::kAll));
    form->addRow(tr("Metadata:"), metadata_);
    keep_dates_ = Named(new QCheckBox(tr("Keep file dates")), "PresetKeepDates");
    form->addRow(QString(), keep_dates_);

    in_folder_ = Named(new QRadioButton(tr("Save in this folder:")), "PresetInFolder");
    folder_ = Named(new QLineEdit, "PresetFolder");
    folder_->setAccessibleName(tr("Folder of the outputs"));
    browse_ = Named(new QPushButton(QStringLiteral("...")), "PresetBrowse");
    browse_->setAccessibleName(tr("Choose the folder of the outputs"));
    auto* folder_row = new QHBoxLayout;
    folder_row->addWidget(folder_, 1);
    folder_row->addWidget(browse_);
    form->addRow(in_folder_, folder_row);
    beside_original_ = Named(new QRadioButton(tr("Save in a sub-folder beside each original:")),
                             "PresetBesideOriginal");
    subfolder_ = Named(new QLineEdit, "PresetSubfolder");
    subfolder_->setAccessibleName(tr("Name of the sub-folder"));
    form->addRow(beside_original_, subfolder_);

    edit_problem_ = Named(new QLabel, "PresetEditProblem");
    edit_problem_->setWordWrap(true);
    edit_problem_->setTextFormat(Qt::PlainText);
    form->addRow(edit_problem_);

    // Every editor control writes back through TakeEdit. The line edits use textEdited, which
    // fires only for typing, so setText in ShowPreset and OnBrowse never reaches TakeEdit through
    // it.
    for (QComboBox* box : {size_mode_, format_, metadata_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &PresetsDialog::TakeEdit);
    }
    for (QSpinBox* box : {percent_, long_edge_, box_width_, box_height_, quality_, max_kb_}) {
        connect(box, &QSpinBox::valueChanged, this, &PresetsDialog::TakeEdit);
    }
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             smart_detect_, keep_dates_, in_folder_, beside_original_}) {
        connect(button, &QAbstractButton::toggled, this, &PresetsDialog::TakeEdit);
    }
    for (QLineEdit* line : {folder_, subfolder_}) {
        connect(line, &QLineEdit::textEdited, this, &PresetsDialog::TakeEdit);
    }
    connect(browse_, &QPushButton::clicked, this, &PresetsDialog::OnBrowse);
}

void PresetsDialog::ShowStoredPresets() {
    const StoredPresets stored = ReadPresets();
    presets_ = stored.presets;
    stored_problems_->setText(PresetProblemsMessage(stored.problems));
    stored_problems_->setVisible(!stored.problems.isEmpty());
    edit_problem_->clear();
    // The row in view is kept when rereading. On the first call no row is current, so the first
    // preset is shown.
    ShowList(std::max(CurrentRow(), 0));
}

void PresetsDialog::ShowList(int row) {
    {
        // Signals are blocked so that setCheckState on each new item emits no itemChanged, which
        // would store the list while it is being rebuilt.
        const QSignalBlocker block(list_);
        list_->clear();
        for (const Preset& preset : presets_) {
            auto* item = new QListWidgetItem(preset.name, list_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(preset.ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The wanted row is clamped to the last preset, and an empty list gets -1.
    list_->setCurrentRow(presets_.isEmpty() ? -1 : std::min<int>(row, int(presets_.size()) - 1));
    // Called directly because setCurrentRow emits nothing when the row does not change, e.g. -1 on
    // an empty list, and the editor must still be disabled then.
    ShowPreset(CurrentRow());
}

int PresetsDialog::CurrentRow() const {
    const int row = list_->currentRow();
    // A list row without a matching preset counts as no row.
    return row >= 0 && row < presets_.size() ? row : -1;
}

void PresetsDialog::ShowPreset(int row) {
    const bool any = row >= 0 && row < presets_.size();
    editor_->setEnabled(any);
    rename_->setEnabled(any);
    remove_->setEnabled(any);
    // With no row, the controls show a default Preset and stay disabled.
    const Preset preset = any ? presets_[row] : Preset();
    // While showing_ is set, TakeEdit ignores each control's change signal. Otherwise the first
    // setValue would write a preset built from half old, half new controls back into presets_ and
    // store it.
    showing_ = true;
    Select(size_mode_, preset.size_mode);
    percent_->setValue(preset.size_percent);
    long_edge_->setValue(preset.long_edge);
    box_width_->setValue(preset.box_width);
    box_height_->setValue(preset.box_height);
    smart_detect_->setChecked(preset.smart_detect);
    quality_->setValue(preset.quality);
    Select(format_, preset.format);
    max_kb_->setValue(preset.max_kb);
    Select(metadata_, preset.metadata);
    keep_dates_->setChecked(preset.keep_file_dates);
    in_folder_->setChecked(preset.place == OutputPlace::Folder);
    beside_original_->setChecked(preset.place == OutputPlace::Subfolder);
    folder_->setText(preset.folder);
    subfolder_->setText(preset.subfolder);
    showing_ = false;
    FollowEditorState();
}

void PresetsDialog::TakeEdit() {
    const int row = CurrentRow();
    // A change signal during filling, or with no preset in view, is not an edit.
    if (showing_ || row < 0) {
        return;
    }
    // Every field is read back, not just the one changed, so one handler serves all the controls.
    Preset& preset = presets_[row];
    preset.size_mode = Selected<SizeMode>(size_mode_);
    preset.size_percent = percent_->value();
    preset.long_edge = long_edge_->value();
    preset.box_width = box_width_->value();
    preset.box_height = box_height_->value();
    preset.smart_detect = smart_detect_->isChecked();
    preset.quality = quality_->value();
    preset.format = Selected<OutputFormat>(format_);
    preset.max_kb = max_kb_->value();
    preset.metadata = Selected<MetadataMode>(metadata_);
    preset.keep_file_dates = keep_dates_->isChecked();
    // Anything but the folder option means the sub-folder beside each original.
    preset.place = in_folder_->isChecked() ? OutputPlace::Folder : OutputPlace::Subfolder;
    preset.folder = folder_->text();
    preset.subfolder = subfolder_->text();
    // The editor follows the new mode and place before storing; Store may only report a problem
    // without saving.
    FollowEditorState();
    Store();
}

// Only the size the mode uses, the quality when it is fixed, and the place chosen are open.
void PresetsDialog::FollowEditorState() {
    // The size boxes not in use are hidden, while the quality and place controls are only
    // disabled.
    const auto mode = Selected<SizeMode>(size_mode_);
    percent_->setVisible(mode == SizeMode::Percent);
    long_edge_->setVisible(mode == SizeMode::LongEdge);
    box_width_->setVisible(mode == SizeMode::Box);
    box_height_->setVisible(mode == SizeMode::Box);
    quality_->setEnabled(!smart_detect_->isChecked());
    folder_->setEnabled(in_folder_->isChecked());
    browse_->setEnabled(in_folder_->isChecked());
    subfolder_->setEnabled(beside_original_->isChecked());
}

// The list is stored whole, and only while every preset in it is usable: a preset half-edited
// (a folder not yet named) never reaches the store, where it would be left out at the next read.
void PresetsDialog::Store() {
    for (const Preset& preset : presets_) {
        // Stops at the first preset with a problem, showing e.g. "Web: <problem> The presets are
        // saved once it is set."
        if (const QString problem = PresetProblem(preset); !problem.isEmpty()) {
            edit_problem_->setText(
                tr("%1: %2 The presets are saved once it is set.").arg(preset.name, problem));
            return;
        }
    }
    edit_problem_->clear();
    SayWhenNotKept(toolkit_, tr("Presets"), SavePresets(presets_));
}

QString PresetsDialog::AskName(const QString& prompt, qsizetype index, const QString& preset_name) {
    // The text is trimmed, so a name of only spaces counts as empty.
    QString typed = toolkit_.Prompt(prompt, tr("Presets"), preset_name).trimmed();
    if (typed.isEmpty()) {
        return {};
    }
    // index is the row being renamed, or -1 for a new preset.
    if (const QString problem = PresetNameProblem(presets_, index, typed); !problem.isEmpty()) {
        Toolkit::Message message;
        message.text = problem;
        message.icon = Toolkit::Icon::Exclamation;
        toolkit_.ShowMessage(message);
        // An empty result means no usable name, whether cancelled, blank or refused; callers stop
        // on it.
        return {};
    }
    return typed;
}

void PresetsDialog::OnAdd() {
    const int row = CurrentRow();
    // The new preset starts as a copy of the one in view, so a variant takes one change.
    Preset preset = row >= 0 ? presets_[row] : Preset();
    // The suggested name comes from FreePresetName, built from the name of the preset in view, or
    // from "Preset" when none is.
    preset.name = AskName(tr("Name of the new preset:"), -1,
                          FreePresetName(presets_, row >= 0 ? presets_[row].name : tr("Preset")));
    if (preset.name.isEmpty()) {
        return;
    }
    // A copy starts unticked, so it adds no outputs until it is ticked.
    preset.ticked = false;
    preset.subfolder = FolderNameOf(preset.name);  // never into another preset's sub-folder
    presets_.append(preset);
    // The new preset is last, and ShowList selects it.
    ShowList(int(presets_.size()) - 1);
    Store();
}

void PresetsDialog::OnRename() {
    const int row = CurrentRow();
    if (row < 0) {
        return;
    }
    const QString name = AskName(tr("New name of the preset:"), row, presets_[row].name);
    if (name.isEmpty()) {
        return;
    }
    // The sub-folder keeps its name: outputs already written stay where the next ones go.
    presets_[row].name = name;
    // Only the item's text changes; the list is not rebuilt, so the selection stays.
    list_->item(row)->setText(name);
    Store();
}

void PresetsDialog::OnRemove() {
    const int row = CurrentRow();
    if (row < 0) {
        return;
    }
    Toolkit::Message message;
    message.text = tr("Remove the preset %1? Its outputs already written stay where they are.")
                       .arg(QStringLiteral("“") + presets_[row].name + QStringLiteral("”"));
    message.buttons = Toolkit::Buttons::YesNo;
    // Any answer but Yes keeps the preset.
    if (toolkit_.ShowMessage(message) != Toolkit::Answer::Yes) {
        return;
    }
    presets_.removeAt(row);
    // The same row now holds the next preset. Removing the last one leaves ShowList to clamp:
    // removing row 2 of 3 shows row 1.
    ShowList(row);
    Store();
}

void PresetsDialog::OnBrowse() {
    const int row = CurrentRow();
    if (row < 0) {
        return;
    }
    // The dialog opens at the preset's current folder.
    const QString chosen = toolkit_.ChooseFolder(
        shared_text::Translated(shared_text::kFolderPrompt), presets_[row].folder);
    if (chosen.isEmpty()) {
        return;
    }
    // setText emits no textEdited, so TakeEdit is called directly to take the folder into the
    // preset and store it.
    folder_->setText(chosen);
    TakeEdit();
}

// itemChanged fires for text changes as well as ticks, so the tick is read from the item each
// time.
void PresetsDialog::OnItemChanged(QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0 || row >= presets_.size()) {
        return;
    }
    presets_[row].ticked = item->checkState() == Qt::Checked;
    Store();
}

}  // namespace marrowlake
