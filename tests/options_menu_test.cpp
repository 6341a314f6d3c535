// The Options menu's items for photo libraries, on a menu of the test's own: what they show,
// what they store, the pixel numbers asked for, and the size slider and label they set.
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "app/options_menu.h"
#include "base/library_options.h"
#include "base/presets.h"
#include "base/settings.h"
#include "base/step_trap.h"
#include "base/unattended_run.h"
#include "options/options_panel.h"
#include "options/options_rules.h"
#include "options/presets_dialog.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

// Lets SizeMode travel through QTest data columns and QFETCH; without this declaration
// addColumn<SizeMode> in PixelSizes_data does not compile.
Q_DECLARE_METATYPE(marrowlake::SizeMode)

class OptionsMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this before every test function, so each test starts from an empty settings
    // store and fresh objects, with every option at its default.
    void init() {
        ClearSettingsStore();
        // The toolkit is built first because the panel and the options menu are both built against
        // it, and the panel before the menu, which takes it.
        toolkit_ = std::make_unique<ScriptedToolkit>();
        window_ = std::make_unique<QWidget>();
        panel_ = new OptionsPanel(*window_, *toolkit_);
        menu_ = std::make_unique<QMenu>();
        options_ = new OptionsMenu(*menu_, *panel_, *toolkit_);
        window_->show();
    }
    // The menu is dropped before the window the panel was built on. The toolkit is not reset here;
    // the next init replaces it.
    void cleanup() {
        menu_.reset();
        window_.reset();
    }

    // findChild searches recursively, so items that sit in the two sub-menus are found from the
    // top menu as well.
    void EveryItemIsNamedAndCheckable() {
        const QStringList names = {
            "SizePercentAction",        "SizeLongEdgeAction",  "SizeBoxAction",
            "KeepSubfoldersAction",     "KeepFileDatesAction", "MetadataProfileAction",
            "MetadataNoLocationAction", "MetadataAllAction",   "ReportErrorsAtEndAction",
            "SkipUpToDateAction"};
        // Each of the ten items must exist under its object name, toggle, and carry both a text
        // and a status tip; a missing one is reported by name.
        for (const QString& name : names) {
            auto* action = menu_->findChild<QAction*>(name);
            QVERIFY2(action, qPrintable(name));
            QVERIFY(action->isCheckable());
            QVERIFY(!action->text().isEmpty());
            QVERIFY(!action->statusTip().isEmpty());
        }
        for (const char* name : {"ThumbnailSizeMenu", "MetadataMenu"}) {
            auto* sub_menu = menu_->findChild<QMenu*>(name);
            QVERIFY(sub_menu);
            QVERIFY(!sub_menu->accessibleName().isEmpty());
        }
    }

    // At the defaults the window is as specified: percent, the slider in use, "40%".
    void DefaultsShowThePercentSlider() {
        // These hold only because init cleared the store: percent size, profile metadata, and
        // every switch off.
        QVERIFY(options_->size_percent()->isChecked());
        QVERIFY(options_->metadata_profile()->isChecked());
        QVERIFY(!options_->keep_subfolders()->isChecked());
        QVERIFY(!options_->keep_file_dates()->isChecked());
        QVERIFY(!options_->report_errors_at_end()->isChecked());
        QVERIFY(!options_->skip_up_to_date()->isChecked());
        QVERIFY(panel_->size_slider()->isEnabled());
        QCOMPARE(panel_->size_label()->text(), QStringLiteral("40%"));
    }

    // Each row types one answer into the size prompt. Spaces, a "px" suffix and either "x" or "×"
    // are accepted, and the label always shows "×". An empty answer is a cancel, so nothing
    // changes and nothing is said. Text that is not a number, a side of 0, or 70000 (above JPEG's
    // largest side of 65535) leaves percent in force and brings one complaint.
    void PixelSizes_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<SizeMode>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("complaint");
        QTest::newRow("long edge") << "SizeLongEdgeAction"
                                   << "320" << SizeMode::LongEdge << "320 px long edge" << false;
        QTest::newRow("long edge with px")
            << "SizeLongEdgeAction"
            << " 2048 px" << SizeMode::LongEdge << "2048 px long edge" << false;
        QTest::newRow("box") << "SizeBoxAction"
                             << "320 x 240" << SizeMode::Box << "fits 320 × 240" << false;
        QTest::newRow("box as offered")
            << "SizeBoxAction"
            << "1280 × 720" << SizeMode::Box << "fits 1280 × 720" << false;
        QTest::newRow("cancelled") << "SizeLongEdgeAction"
                                   << "" << SizeMode::Percent << "40%" << false;
        QTest::newRow("not a number") << "SizeLongEdgeAction"
                                      << "big" << SizeMode::Percent << "40%" << true;
        QTest::newRow("no side of 0") << "SizeBoxAction"
                                      << "0 x 240" << SizeMode::Percent << "40%" << true;
        QTest::newRow("beyond JPEG's sides") << "SizeLongEdgeAction"
                                             << "70000" << SizeMode::Percent << "40%" << true;
    }
    void PixelSizes() {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(SizeMode, mode);
        QFETCH(QString, label);
        QFETCH(bool, complaint);
        // The answer is queued before the trigger because the prompt is asked while the item runs.
        // Exactly one prompt must be asked.
        toolkit_->prompt_answers.enqueue(typed);
        menu_->findChild<QAction*>(item)->trigger();
        QCOMPARE(toolkit_->prompts.size(), 1);
        QCOMPARE(ReadLibraryOptions().size_mode, mode);
        QCOMPARE(panel_->size_label()->text(), label);
        // The slider is usable only in percent mode; the pixel modes take their size from the
        // prompt.
        QCOMPARE(panel_->size_slider()->isEnabled(), mode == SizeMode::Percent);
        QCOMPARE(toolkit_->messages.size(), complaint ? 1 : 0);
        // The item of the mode in force is the checked one, whatever was clicked.
        QCOMPARE(options_->size_percent()->isChecked(), mode == SizeMode::Percent);
        QCOMPARE(options_->size_long_edge()->isChecked(), mode == SizeMode::LongEdge);
        QCOMPARE(options_->size_box()->isChecked(), mode == SizeMode::Box);
    }

    // Moving the slider while long edge is in force leaves the label alone. Going back to percent
    // then shows the slider's 25, not the default 40, and the long edge of 320 stays in the store.
    void BackToPercentUsesTheSlider() {
        toolkit_->prompt_answers.enqueue("320");
        options_->size_long_edge()->trigger();
        panel_->size_slider()->setValue(25);  // not in use: the label keeps the mode
        QCOMPARE(panel_->size_label()->text(), QStringLiteral("320 px long edge"));
        options_->size_percent()->trigger();
        QCOMPARE(GetSetting(SettingKey::SizeMode), QStringLiteral("percent"));
        QVERIFY(panel_->size_slider()->isEnabled());
        QCOMPARE(panel_->size_label()->text(), QStringLiteral("25%"));
        QCOMPARE(GetSetting(SettingKey::SizeLongEdge), QStringLiteral("320"));
    }

    // Each trigger flips a checkable item, so keep file dates and report errors, triggered twice,
    // end up off and are stored as "False". The metadata items exclude one another: choosing
    // no-location unchecks profile.
    void SwitchesAndMetadataAreStored() {
        options_->keep_subfolders()->trigger();
        options_->keep_file_dates()->trigger();
        options_->skip_up_to_date()->trigger();
        options_->metadata_no_location()->trigger();
        options_->report_errors_at_end()->trigger();
        QVERIFY(ReadReportErrorsAtEnd());
        const LibraryOptions stored = ReadLibraryOptions();
        QVERIFY(stored.skip_up_to_date);
        QCOMPARE(GetSetting(SettingKey::SkipUpToDate), QStringLiteral("True"));
        QVERIFY(stored.keep_subfolders);
        QVERIFY(stored.keep_file_dates);
        QCOMPARE(stored.metadata, MetadataMode::kNoLocation);
        QVERIFY(!options_->metadata_profile()->isChecked());
        options_->keep_file_dates()->trigger();
        options_->metadata_all()->trigger();
        QVERIFY(!ReadLibraryOptions().keep_file_dates);
        options_->report_errors_at_end()->trigger();
        QCOMPARE(GetSetting(SettingKey::ReportErrorsAtEnd), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::Metadata), QStringLiteral("all"));
    }

    // A choice of the menu that the store cannot keep says so, naming it; the panel's specified
    // controls store as they always have, unsaid.
    void ChoiceNotKeptIsSaid_data() {
        // Only the pixel-size items ask for a value, so only their rows carry an answer. All three
        // size items report the same choice name, "Thumbnail size".
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");  // the prompt's answer, for the pixel sizes
        QTest::addColumn<QString>("choice");
        QTest::newRow("keep sub-folders") << "KeepSubfoldersAction"
                                          << ""
                                          << "Keep sub-folders";
        QTest::newRow("keep file dates") << "KeepFileDatesAction"
                                         << ""
                                         << "Keep file dates";
        QTest::newRow("report errors at the end") << "ReportErrorsAtEndAction"
                                                  << ""
                                                  << "Report errors at the end";
        QTest::newRow("only new or changed photos") << "SkipUpToDateAction"
                                                    << ""
                                                    << "Only new or changed photos";
        QTest::newRow("metadata") << "MetadataAllAction"
                                  << ""
                                  << "Metadata";
        QTest::newRow("percent") << "SizePercentAction"
                                 << ""
                                 << "Thumbnail size";
        QTest::newRow("long edge") << "SizeLongEdgeAction"
                                   << "320"
                                   << "Thumbnail size";
        QTest::newRow("box") << "SizeBoxAction"
                             << "320 x 240"
                             << "Thumbnail size";
    }
    void ChoiceNotKeptIsSaid() {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, choice);
        // Kept for the whole test, so that both the menu's write and the panel's later writes meet
        // the same unwritable store.
        const UnwritableStore unwritable;
        // An empty answer would count as a cancel and store nothing, so nothing is queued for
        // items that do not prompt.
        if (!typed.isEmpty()) {
            toolkit_->prompt_answers.enqueue(typed);
        }
        menu_->findChild<QAction*>(item)->trigger();
        QCOMPARE(toolkit_->messages.size(), 1);
        const Toolkit::Message& said = toolkit_->messages.constFirst();
        QCOMPARE(said.text,
                 QStringLiteral("The choice \"%1\" could not be kept for the next start: "
                                "The settings store cannot be written.")
                     .arg(choice));
        QCOMPARE(said.icon, Toolkit::Icon::Exclamation);
        // The details carry the store file's location, so the user can find the file that could
        // not be written.
        QCOMPARE(said.details, SettingsStoreFile());
        // Cleared so that the checks below see only messages caused by the panel's own controls.
        toolkit_->messages.clear();
        // The slider, the folder box and the fixed-quality button all write while the store is
        // still unwritable, yet none of them may say anything. The frame title still follows the
        // slider, to "60%".
        panel_->quality_slider()->setValue(60);
        QTest::keyClicks(panel_->folder_box(), "x");
        QTest::mouseClick(panel_->fixed_quality(), Qt::LeftButton);
        QVERIFY(toolkit_->messages.isEmpty());
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("60%"));
    }

    // Sub-folders are kept only below a chosen folder.
    void KeepSubfoldersFollowsTheSaveOption() {
        // Saving to a folder is in force at the defaults, so the item starts enabled. Saving
        // beside the original turns it off, and choosing a folder turns it back on.
        QVERIFY(options_->keep_subfolders()->isEnabled());
        QTest::mouseClick(panel_->save_beside_original(), Qt::LeftButton);
        QVERIFY(!options_->keep_subfolders()->isEnabled());
        QTest::mouseClick(panel_->save_to_folder(), Qt::LeftButton);
        QVERIFY(options_->keep_subfolders()->isEnabled());
    }

    // The store is read when the menu opens and when the window starts.
    void ShowsTheStoreAsItIs() {
        // The settings are written straight into the store, behind the menu's back; only the
        // menu's aboutToShow makes it read them again.
        SaveSetting(SettingKey::SizeMode, "box");
        SaveSetting(SettingKey::Metadata, "no-location");
        SaveSetting(SettingKey::KeepFileDates, "True");
        SaveSetting(SettingKey::ReportErrorsAtEnd, "True");
        // invokeMethod on the signal's name emits aboutToShow as if the menu were opening.
        QMetaObject::invokeMethod(menu_.get(), "aboutToShow");
        QVERIFY(options_->report_errors_at_end()->isChecked());
        // Written after the first opening and seen at the second, which shows that the store is
        // read at every opening, not just once.
        SaveSetting(SettingKey::SkipUpToDate, "True");
        QMetaObject::invokeMethod(menu_.get(), "aboutToShow");
        QVERIFY(options_->skip_up_to_date()->isChecked());
        QVERIFY(options_->size_box()->isChecked());
        QVERIFY(options_->metadata_no_location()->isChecked());
        QVERIFY(options_->keep_file_dates()->isChecked());
        // Box mode is stored with no box size, so the label shows 1920 × 1080.
        QCOMPARE(panel_->size_label()->text(), QStringLiteral("fits 1920 × 1080"));
        // A window started with these options shows them from the start.
        QWidget other;
        toolkit_->SetDesktopFolder(QDir::tempPath());
        OptionsPanel started(other, *toolkit_);
        StepTrap trap(*toolkit_, QStringLiteral("test"));
        // A second panel restores the same stored options as a newly started window would. The
        // slider is off and the label is the box label, with no message.
        started.RestoreStoredOptions(trap);
        QVERIFY(!started.size_slider()->isEnabled());
        QCOMPARE(started.size_label()->text(), QStringLiteral("fits 1920 × 1080"));
        QVERIFY(toolkit_->messages.isEmpty());
    }

    // Options > Presets opens one window beside the main one, which never blocks it; opened
    // again it shows the presets as stored by then.
    void PresetsOpensOneWindowThatDoesNotBlock() {
        // Presets is a command, not a switch, so it has no checked state.
        QVERIFY(!options_->presets()->isCheckable());
        options_->presets()->trigger();  // a modal window would never return here
        PresetsDialog* dialog = options_->presets_dialog();
        QVERIFY(dialog != nullptr);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        // The dialog hangs from the main window, not from the menu.
        QCOMPARE(dialog->parentWidget(), window_.get());
        // With nothing stored, the dialog shows the three starting presets.
        QCOMPARE(dialog->Presets().size(), 3);
        dialog->close();
        // Only the first starting preset is stored. Reopening then reuses the same dialog object,
        // which now shows that single preset.
        QVERIFY(SavePresets(StartingPresets().mid(0, 1)));
        options_->presets()->trigger();
        QCOMPARE(options_->presets_dialog(), dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Presets().size(), 1);
        QVERIFY(toolkit_->messages.isEmpty());
    }

  private:
    // Records the prompts asked and the messages shown, and hands out the queued prompt answers in
    // order.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<QWidget> window_;
    // Set anew by init before each test; the panel is built on window_.
    OptionsPanel* panel_ = nullptr;
    std::unique_ptr<QMenu> menu_;
    // Set anew by init; gives the tests the menu's items and its presets dialog.
    OptionsMenu* options_ = nullptr;
};

QTEST_MAIN(OptionsMenuTest)
#include "options_menu_test.moc"
