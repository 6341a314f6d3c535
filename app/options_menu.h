// The options for photo libraries as menu items: thumbnail size in pixels, keep sub-folders,
// metadata and file dates; and how a run reports errors. Each is read from and written to the
// settings store at once.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QMenu;

namespace marrowlake {

class OptionsPanel;
class PresetsDialog;
class Toolkit;

// Fills a menu (the window's Options menu) with the options; the menu, the panel and the
// toolkit must outlive it (it is a child of the menu). The items show the stored options
// whenever the menu is about to show; every change is stored at once and the panel's size
// slider and label follow the size mode. Pixel numbers are asked for through the toolkit.
class OptionsMenu : public QObject {
    Q_OBJECT

  public:
    OptionsMenu(QMenu& menu, OptionsPanel& panel, Toolkit& toolkit);

    QAction* size_percent() const { return size_percent_; }
    QAction* size_long_edge() const { return size_long_edge_; }
    QAction* size_box() const { return size_box_; }
    QAction* keep_subfolders() const { return keep_subfolders_; }
    QAction* metadata_profile() const { return metadata_profile_; }
    QAction* metadata_no_location() const { return metadata_no_location_; }
    QAction* metadata_all() const { return metadata_all_; }
    QAction* keep_file_dates() const { return keep_file_dates_; }
    QAction* report_errors_at_end() const { return report_errors_at_end_; }
    QAction* presets() const { return presets_; }
    // The presets window once opened (it stays, hidden, after it is closed); null before.
    PresetsDialog* presets_dialog() const;
    QAction* skip_up_to_date() const { return skip_up_to_date_; }

    // Sets every item from the store, and the panel's size display.
    void ShowStoredOptions();

  private:
    void CreateSizeMenu(QMenu& menu);
    void CreateMetadataMenu(QMenu& menu);
    void CreateSwitches(QMenu& menu);
    void CreateUnattendedRunSwitch(QMenu& menu);
    void ShowStoredUnattendedRun();
    void CreatePresetsItem(QMenu& menu);
    void OnPresetsChosen();
    void OnLongEdgeChosen();
    void OnBoxChosen();
    void ShowInvalidNumber();
    void FollowSaveTarget();

    OptionsPanel& panel_;
    Toolkit& toolkit_;
    QAction* size_percent_ = nullptr;
    QAction* size_long_edge_ = nullptr;
    QAction* size_box_ = nullptr;
    QAction* keep_subfolders_ = nullptr;
    QAction* metadata_profile_ = nullptr;
    QAction* metadata_no_location_ = nullptr;
    QAction* metadata_all_ = nullptr;
    QAction* keep_file_dates_ = nullptr;
    QAction* report_errors_at_end_ = nullptr;
    QAction* presets_ = nullptr;
    QPointer<PresetsDialog> presets_dialog_;
    QAction* skip_up_to_date_ = nullptr;
};

}  // namespace marrowlake
