// Options > Presets: the stored presets in a window beside the main one, where the user ticks,
// adds, renames, changes and removes them. Every change is stored at once, as every choice of
// the program is; an edit that leaves a preset unusable is shown and stored once it is usable.
#pragma once

#include <QDialog>
#include <QList>

#include "base/presets.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace marrowlake {

class Toolkit;

class PresetsDialog : public QDialog {
    Q_OBJECT

  public:
    // Not modal: the main window stays in use. Names, confirmations and folders are asked for
    // through the toolkit.
    PresetsDialog(QWidget* parent, Toolkit& toolkit);

    // Shows the presets as stored now (another copy of the program, or a hand edit, may have
    // changed them), with the entries left out named above the list.
    void ShowStoredPresets();

    const QList<Preset>& Presets() const { return presets_; }

  private:
    void CreateList();
    void CreateEditor();
    // Fills the list from presets_ and shows the preset at row (the last one when past it).
    void ShowList(int row);
    void ShowPreset(int row);
    void TakeEdit();
    void FollowEditorState();
    void Store();
    void OnAdd();
    void OnRename();
    void OnRemove();
    void OnBrowse();
    void OnItemChanged(QListWidgetItem* item);
    int CurrentRow() const;
    // A name typed for the preset at index (-1: a new one); empty when cancelled or refused.
    QString AskName(const QString& prompt, qsizetype index, const QString& preset_name);

    Toolkit& toolkit_;
    QList<Preset> presets_;
    bool showing_ = false;  // the editor is being filled: its changes are not edits

    QLabel* stored_problems_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* remove_ = nullptr;
    QWidget* editor_ = nullptr;
    QComboBox* size_mode_ = nullptr;
    QSpinBox* percent_ = nullptr;
    QSpinBox* long_edge_ = nullptr;
    QSpinBox* box_width_ = nullptr;
    QSpinBox* box_height_ = nullptr;
    QCheckBox* smart_detect_ = nullptr;
    QSpinBox* quality_ = nullptr;
    QComboBox* format_ = nullptr;
    QSpinBox* max_kb_ = nullptr;
    QComboBox* metadata_ = nullptr;
    QCheckBox* keep_dates_ = nullptr;
    QRadioButton* in_folder_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QPushButton* browse_ = nullptr;
    QRadioButton* beside_original_ = nullptr;
    QLineEdit* subfolder_ = nullptr;
    QLabel* edit_problem_ = nullptr;
};

}  // namespace marrowlake
