// The output and quality options: ranges, enablement, every change stored at once, the "?"
// message and the "..." folder picker; the panel in German, French and Spanish.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "base/settings.h"
#include "base/step_trap.h"
#include "base/translations.h"
#include "base/twips.h"
#include "options/options_panel.h"
#include "options/options_rules.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

// What a person reads on a control: a frame's caption, a button's text, or else the name a
// screen reader gives it.
QString ShownText(const QWidget& widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
        return frame->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    // Sliders and line edits have no visible text of their own, so their accessible name is what
    // the German rows compare.
    return widget.accessibleName();
}

}  // namespace

class OptionsPanelTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test. The settings store is emptied and a fresh scripted toolkit, window
    // and panel are made, so no test sees another test's stored values, recorded messages or
    // recorded dialogs.
    void init() {
        ClearSettingsStore();
        toolkit_ = std::make_unique<ScriptedToolkit>();
        // The title set here is what QualityHelp expects as the message box's title.
        toolkit_->SetApplicationTitle(QStringLiteral("Marrowlake"));
        window_ = std::make_unique<QWidget>();
        // The panel gets the window as its parent, which owns and deletes it; panel_ only borrows
        // the pointer.
        panel_ = new OptionsPanel(*window_, *toolkit_);
        // The window is shown so its controls are laid out; the click position in
        // SizeStoredOnMouseClickOnly comes from the slider's laid-out width.
        window_->show();
    }

    // QSlider clamps setValue to its range, so asking for 0 and reading 1 shows the minimum is 1.
    // Each change of value rewrites the frame's percent title and the stored QualityPercent
    // straight away, with no separate save step.
    void QualitySliderEnds() {
        QSlider& slider = *panel_->quality_slider();
        slider.setValue(0);
        QCOMPARE(slider.value(), 1);
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("1%"));
        QCOMPARE(GetSetting(SettingKey::QualityPercent), QStringLiteral("1"));
        slider.setValue(100);
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("100%"));
        QCOMPARE(GetSetting(SettingKey::QualityPercent), QStringLiteral("100"));
        // One step per arrow key, five per page key.
        QCOMPARE(slider.singleStep(), 1);
        QCOMPARE(slider.pageStep(), 5);
    }

    // A click on a radio button stores both choices as "True"/"False" text, each the opposite of
    // the other. The quality frame is enabled only while fixed quality is chosen.
    void QualityChoice() {
        QTest::mouseClick(panel_->fixed_quality(), Qt::LeftButton);
        QVERIFY(panel_->quality_frame()->isEnabled());
        QCOMPARE(GetSetting(SettingKey::SmartDetect), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::FixedQuality), QStringLiteral("True"));
        panel_->quality_slider()->setValue(60);
        // Switching back to smart-detect disables the frame but keeps the slider's value and its
        // "60%" title.
        QTest::mouseClick(panel_->smart_detect(), Qt::LeftButton);
        QVERIFY(!panel_->quality_frame()->isEnabled());
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("60%"));
        QCOMPARE(GetSetting(SettingKey::SmartDetect), QStringLiteral("True"));
        QCOMPARE(GetSetting(SettingKey::FixedQuality), QStringLiteral("False"));
    }

    // The output folder frame follows the save choice: disabled when saving beside the original,
    // enabled when saving to a chosen folder.
    void SaveChoice() {
        QTest::mouseClick(panel_->save_beside_original(), Qt::LeftButton);
        QVERIFY(!panel_->output_folder_frame()->isEnabled());
        QCOMPARE(GetSetting(SettingKey::SaveToChosenFolder), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::SaveBesideOriginal), QStringLiteral("True"));
        QTest::mouseClick(panel_->save_to_folder(), Qt::LeftButton);
        QVERIFY(panel_->output_folder_frame()->isEnabled());
        QCOMPARE(GetSetting(SettingKey::SaveToChosenFolder), QStringLiteral("True"));
        QCOMPARE(GetSetting(SettingKey::SaveBesideOriginal), QStringLiteral("False"));
    }

    void TypingStoresEveryKeystroke() {
        QLineEdit& box = *panel_->folder_box();
        box.clear();
        box.setFocus();
        // keyClicks sends one key at a time, and the store holds the whole text after the last
        // key.
        QTest::keyClicks(&box, QStringLiteral("/tm"));
        QCOMPARE(GetSetting(SettingKey::OutputFolder), QStringLiteral("/tm"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(GetSetting(SettingKey::OutputFolder), QStringLiteral("/t"));
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        // An empty box is stored as an empty string, not removed; if the key were missing, the
        // fallback "absent" would come back instead.
        QCOMPARE(GetSetting(SettingKey::OutputFolder, QStringLiteral("absent")), QString());
    }

    // The size is kept only when a mouse action on its slider ends.
    void SizeStoredOnMouseClickOnly() {
        QSlider& slider = *panel_->size_slider();
        slider.setFocus();
        // The arrow key moves the slider to 41 but stores nothing, because only a mouse action on
        // the slider stores the size.
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(slider.value(), 41);
        QCOMPARE(GetSetting(SettingKey::SizePercent, QStringLiteral("absent")),
                 QStringLiteral("absent"));
        // The click lands two pixels from the right end at mid-height. Where the handle ends up
        // depends on the style, so the stored value is compared with the slider's own value rather
        // than a fixed number.
        QTest::mouseClick(&slider, Qt::LeftButton, {},
                          QPoint(slider.width() - 2, slider.height() / 2));
        QCOMPARE(GetSetting(SettingKey::SizePercent), QString::number(slider.value()));
    }

    void QualityHelp() {
        // The "?" button raises one message through the toolkit, and the scripted toolkit records
        // it in messages.
        QTest::mouseClick(panel_->help_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->messages.size(), 1);
        const Toolkit::Message& box = toolkit_->messages.first();
        QCOMPARE(box.text,
                 QStringLiteral(
                     "Smart-Detect will automatically detect the image quality of each input JPG "
                     "file and use this information to create a similar quality output JPG "
                     "file.\n\nFixed Quality will use the same image quality for every output "
                     "JPG file."));
        // The title is the application title set in init; the box has no icon and only an OK
        // button.
        QCOMPARE(box.title, QStringLiteral("Marrowlake"));
        QCOMPARE(box.icon, Toolkit::Icon::None);
        QCOMPARE(box.buttons, Toolkit::Buttons::Ok);
    }

    // Each row gives the folder the dialog returns and the text the box should then hold. A folder
    // gains one trailing separator; the root already ends in one and is left as it is; spaces and
    // non-ASCII letters pass through unchanged.
    void PickOutputFolder_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("box");
        QTest::newRow("folder") << "/home/someone/Photos"
                                << "/home/someone/Photos/";
        QTest::newRow("root keeps its one separator") << "/"
                                                      << "/";
        QTest::newRow("spaces and letters")
            << QStringLiteral("/srv/Fotos Ærø") << QStringLiteral("/srv/Fotos Ærø/");
    }
    void PickOutputFolder() {
        QFETCH(QString, chosen);
        QFETCH(QString, box);
        // A previous pick is stored first so the dialog's starting folder can be checked.
        SaveSetting(SettingKey::LastOutputFolderPicked, QStringLiteral("/last/picked"));
        // The scripted toolkit answers the next folder dialog with this path.
        toolkit_->folder_answers.enqueue(chosen);
        QTest::mouseClick(panel_->browse_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->folder_dialogs.size(), 1);
        QCOMPARE(toolkit_->folder_dialogs.first().title_or_prompt,
                 QStringLiteral("Please select folder:"));
        // The dialog opens at the last picked folder.
        QCOMPARE(toolkit_->folder_dialogs.first().filter_or_start, QStringLiteral("/last/picked"));
        QCOMPARE(panel_->folder_box()->text(), box);
        QCOMPARE(GetSetting(SettingKey::OutputFolder), box);
        // The last picked folder keeps the path exactly as returned, without the separator added
        // for the box.
        QCOMPARE(GetSetting(SettingKey::LastOutputFolderPicked), chosen);
        // A successful pick shows no message.
        QVERIFY(toolkit_->messages.isEmpty());
    }

    void CancelledPickChangesNothing() {
        // setText is a change like typing, so "/kept/" is already stored before the click.
        panel_->folder_box()->setText(QStringLiteral("/kept/"));
        // Nothing is queued in folder_answers, so the dialog gives back no folder, as when the
        // user cancels it.
        QTest::mouseClick(panel_->browse_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->folder_dialogs.size(), 1);
        // init emptied the store, so with no earlier pick the dialog starts from an empty string.
        QCOMPARE(toolkit_->folder_dialogs.first().filter_or_start, QString());
        QCOMPARE(panel_->folder_box()->text(), QStringLiteral("/kept/"));
        QCOMPARE(GetSetting(SettingKey::OutputFolder), QStringLiteral("/kept/"));
        QCOMPARE(GetSetting(SettingKey::LastOutputFolderPicked, QStringLiteral("absent")),
                 QStringLiteral("absent"));
    }

    // The separator is passed in, so the Windows rows run on any platform. "D:\\" already ends
    // with the separator and gains none.
    void FolderBoxTextRule_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("box");
        QTest::newRow("windows folder") << "C:\\Photos"
                                        << "\\"
                                        << "C:\\Photos\\";
        QTest::newRow("windows drive root") << "D:\\"
                                            << "\\"
                                            << "D:\\";
        QTest::newRow("posix folder") << "/srv/a"
                                      << "/"
                                      << "/srv/a/";
    }
    void FolderBoxTextRule() {
        QFETCH(QString, chosen);
        QFETCH(QString, separator);
        QFETCH(QString, box);
        QCOMPARE(FolderBoxText(chosen, separator.at(0)), box);
    }

    // Each row pairs a widget's object name with the German text ShownText should read on it. The
    // size frame and the size slider share one text, and the quality slider's name drops the colon
    // of its radio button.
    void GermanTexts_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("shown");
        QTest::newRow("size frame") << "Frame1" << QStringLiteral("Vorschaubildgröße");
        QTest::newRow("quality frame") << "Frame2" << QStringLiteral("Qualität der JPG-Ausgabe");
        QTest::newRow("save frame") << "Frame5" << QStringLiteral("Speicheroption");
        QTest::newRow("smart-detect") << "Option21" << QStringLiteral("Automatisch");
        QTest::newRow("fixed quality") << "Option22" << QStringLiteral("Feste Qualität:");
        QTest::newRow("to folder")
            << "Option1" << QStringLiteral("Ergebnisse in diesem Ordner speichern:");
        QTest::newRow("beside original")
            << "Option2" << QStringLiteral("Ergebnisse im Ordner der Originaldatei speichern");
        QTest::newRow("size slider") << "Slider2" << QStringLiteral("Vorschaubildgröße");
        QTest::newRow("quality slider") << "Slider1" << QStringLiteral("Feste Qualität");
        QTest::newRow("folder box") << "Text1" << QStringLiteral("Ausgabeordner");
    }
    void GermanTexts() {
        QFETCH(QString, object);
        QFETCH(QString, shown);
        // The Translations object is made before the panel and lives to the end of the test, so
        // the panel built below reads German texts.
        const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
        QCOMPARE(german.Language(), QStringLiteral("de"));
        QWidget window;
        // This panel lives in a local window, not panel_, and findChild finds its widgets by
        // object name.
        new OptionsPanel(window, *toolkit_);  // owned by the window
        const auto* widget = window.findChild<QWidget*>(object);
        QVERIFY(widget);
        QCOMPARE(ShownText(*widget), shown);
    }

    // The German "?" message names the German captions; the pixel modes' label, the stored-value
    // errors are German; what is stored and the error's step stay as they are in English.
    void GermanMessagesKeepTheStoredData() {
        const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
        QWidget window;
        auto* const panel = new OptionsPanel(window, *toolkit_);
        window.show();
        QTest::mouseClick(panel->help_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->messages.size(), 1);
        QCOMPARE(toolkit_->messages.first().text,
                 QStringLiteral("Mit „Automatisch“ wird die Bildqualität jeder JPG-Eingabedatei "
                                "erkannt und daraus eine JPG-Ausgabedatei ähnlicher Qualität "
                                "erzeugt.\n\nMit „Feste Qualität“ erhält jede JPG-Ausgabedatei "
                                "dieselbe Bildqualität."));

        // The stored values are the same "True", "False" and digits as under English; only what is
        // shown is translated.
        QTest::mouseClick(panel->fixed_quality(), Qt::LeftButton);
        panel->quality_slider()->setValue(60);
        QTest::mouseClick(panel->save_beside_original(), Qt::LeftButton);
        QCOMPARE(GetSetting(SettingKey::SmartDetect), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::FixedQuality), QStringLiteral("True"));
        QCOMPARE(GetSetting(SettingKey::QualityPercent), QStringLiteral("60"));
        QCOMPARE(GetSetting(SettingKey::SaveToChosenFolder), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::SaveBesideOriginal), QStringLiteral("True"));
        QCOMPARE(panel->quality_frame()->title(), QStringLiteral("60%"));

        LibraryOptions options;
        options.size_mode = SizeMode::LongEdge;
        // ShowSizeMode fills the label from the options' size mode: LongEdge gives a long-edge
        // text with a tooltip naming where it is set, and Box gives a fits-in text.
        panel->ShowSizeMode(options);
        QCOMPARE(panel->size_label()->text(), QStringLiteral("Lange Kante 1600 px"));
        QCOMPARE(panel->size_label()->toolTip(),
                 QStringLiteral("Festgelegt unter Optionen > Vorschaubildgröße"));
        options.size_mode = SizeMode::Box;
        panel->ShowSizeMode(options);
        QCOMPARE(panel->size_label()->text(), QStringLiteral("passt in 1920 × 1080"));

        toolkit_->messages.clear();
        toolkit_->SetDesktopFolder(QDir::tempPath());
        // Two values that cannot be read: a word where a whole number belongs, and a word where a
        // yes/no value belongs.
        SaveSetting(SettingKey::QualityPercent, QStringLiteral("viel"));
        SaveSetting(SettingKey::SaveToChosenFolder, QStringLiteral("ja"));
        StepTrap trap(*toolkit_, QStringLiteral("test"));
        // Restoring reports one message per unreadable value, in the order they are read. Each
        // message also holds a step number, 140 and 152 here, which these checks find unchanged
        // under German.
        panel->RestoreStoredOptions(trap);
        QCOMPARE(toolkit_->messages.size(), 2);
        QVERIFY2(toolkit_->messages.at(0).text.contains(
                     QStringLiteral("Typen unverträglich: „viel“ ist keine ganze Zahl.")),
                 qPrintable(toolkit_->messages.at(0).text));
        QVERIFY(toolkit_->messages.at(0).text.contains(QStringLiteral("140")));
        QVERIFY2(toolkit_->messages.at(1).text.contains(
                     QStringLiteral("Typen unverträglich: „ja“ ist weder wahr noch falsch.")),
                 qPrintable(toolkit_->messages.at(1).text));
        QVERIFY(toolkit_->messages.at(1).text.contains(QStringLiteral("152")));
        // Restoring leaves the unreadable value in the store as it was.
        QCOMPARE(GetSetting(SettingKey::QualityPercent), QStringLiteral("viel"));
    }

    // Every caption keeps within its frame and clear of the controls beside it, in each language.
    void CaptionsFitInEveryLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("de") << QLocale(QLocale::German);
        QTest::newRow("fr") << QLocale(QLocale::French);
        QTest::newRow("es") << QLocale(QLocale::Spanish);
    }
    void CaptionsFitInEveryLanguage() {
        QFETCH(QLocale, locale);
        const Translations translations(QStringLiteral(MARROWLAKE_PROGRAM_DIR), locale);
        // Checking the language first ensures the captions measured below are the translated ones
        // for this row.
        QCOMPARE(translations.Language(), QLocale::languageToCode(locale.language()));
        QWidget window;
        // TwipsRect turns the twips sizes into the window's pixel size.
        window.resize(TwipsRect(0, 0, 8040, 8700).size());
        auto* const panel = new OptionsPanel(window, *toolkit_);
        window.show();
        for (const QRadioButton* option :
             {panel->smart_detect(), panel->fixed_quality(), panel->save_to_folder(),
              panel->save_beside_original()}) {
            // Each radio button's frame is its parent widget.
            const QWidget& frame = *option->parentWidget();
            // A button narrower than its size hint would cut its text, and its right edge must
            // also stay inside its frame.
            QVERIFY2(option->width() >= option->sizeHint().width(), qPrintable(option->text()));
            QVERIFY2(option->geometry().right() < frame.width(), qPrintable(option->text()));
        }
        for (const QRadioButton* option : {panel->smart_detect(), panel->fixed_quality()}) {
            // The two quality options must end left of the "?" button.
            QVERIFY2(option->geometry().right() < panel->help_button()->x(),
                     qPrintable(option->text()));
        }
        for (const QGroupBox* frame :
             {panel->size_frame(), panel->quality_option_frame(), panel->save_option_frame()}) {
            // The title's width in the frame's own font must leave more than 20 pixels of the
            // frame's width free.
            QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width() - 20,
                     qPrintable(frame->title()));
        }
    }

  private:
    // Members are destroyed in reverse order, so window_, and the panel with it, goes before
    // toolkit_, the toolkit the panel was built with.
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<QWidget> window_;
    // Points into window_ and is set anew by init for each test.
    OptionsPanel* panel_ = nullptr;
};

QTEST_MAIN(OptionsPanelTest)
#include "options_panel_test.moc"
