// The output and quality options: ranges, enablement, every change stored at once, the "?"
// message and the "..." folder picker.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

#include "base/settings.h"
#include "options/options_panel.h"
#include "options/options_rules.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

class OptionsPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        ClearSettingsStore();
        toolkit_ = std::make_unique<ScriptedToolkit>();
        toolkit_->SetApplicationTitle(QStringLiteral("Marrowlake"));
        window_ = std::make_unique<QWidget>();
        panel_ = new OptionsPanel(*window_, *toolkit_);
        window_->show();
    }

    void QualitySliderEnds() {
        QSlider& slider = *panel_->quality_slider();
        slider.setValue(0);
        QCOMPARE(slider.value(), 1);
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("1%"));
        QCOMPARE(GetSetting(SettingKey::Slider1), QStringLiteral("1"));
        slider.setValue(100);
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("100%"));
        QCOMPARE(GetSetting(SettingKey::Slider1), QStringLiteral("100"));
        QCOMPARE(slider.singleStep(), 1);
        QCOMPARE(slider.pageStep(), 5);
    }

    void QualityChoice() {
        QTest::mouseClick(panel_->fixed_quality(), Qt::LeftButton);
        QVERIFY(panel_->quality_frame()->isEnabled());
        QCOMPARE(GetSetting(SettingKey::Option21), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::Option22), QStringLiteral("True"));
        panel_->quality_slider()->setValue(60);
        QTest::mouseClick(panel_->smart_detect(), Qt::LeftButton);
        QVERIFY(!panel_->quality_frame()->isEnabled());
        QCOMPARE(panel_->quality_frame()->title(), QStringLiteral("60%"));
        QCOMPARE(GetSetting(SettingKey::Option21), QStringLiteral("True"));
        QCOMPARE(GetSetting(SettingKey::Option22), QStringLiteral("False"));
    }

    void SaveChoice() {
        QTest::mouseClick(panel_->save_beside_original(), Qt::LeftButton);
        QVERIFY(!panel_->output_folder_frame()->isEnabled());
        QCOMPARE(GetSetting(SettingKey::Option1), QStringLiteral("False"));
        QCOMPARE(GetSetting(SettingKey::Option2), QStringLiteral("True"));
        QTest::mouseClick(panel_->save_to_folder(), Qt::LeftButton);
        QVERIFY(panel_->output_folder_frame()->isEnabled());
        QCOMPARE(GetSetting(SettingKey::Option1), QStringLiteral("True"));
        QCOMPARE(GetSetting(SettingKey::Option2), QStringLiteral("False"));
    }

    void TypingStoresEveryKeystroke() {
        QLineEdit& box = *panel_->folder_box();
        box.clear();
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("/tm"));
        QCOMPARE(GetSetting(SettingKey::Text1), QStringLiteral("/tm"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(GetSetting(SettingKey::Text1), QStringLiteral("/t"));
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(GetSetting(SettingKey::Text1, QStringLiteral("absent")), QString());
    }

    // The size is kept only when a mouse action on its slider ends.
    void SizeStoredOnMouseClickOnly() {
        QSlider& slider = *panel_->size_slider();
        slider.setFocus();
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(slider.value(), 41);
        QCOMPARE(GetSetting(SettingKey::Slider2, QStringLiteral("absent")),
                 QStringLiteral("absent"));
        QTest::mouseClick(&slider, Qt::LeftButton, {},
                          QPoint(slider.width() - 2, slider.height() / 2));
        QCOMPARE(GetSetting(SettingKey::Slider2), QString::number(slider.value()));
    }

    void QualityHelp() {
        QTest::mouseClick(panel_->help_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->messages.size(), 1);
        const Toolkit::Message& box = toolkit_->messages.first();
        QCOMPARE(box.text,
                 QStringLiteral(
                     "Smart-Detect will automatically detect the image quality of each input JPG "
                     "file and use this information to create a similar quality output JPG "
                     "file.\n\nFixed Quality will use the same image quality for every output "
                     "JPG file."));
        QCOMPARE(box.title, QStringLiteral("Marrowlake"));
        QCOMPARE(box.icon, Toolkit::Icon::None);
        QCOMPARE(box.buttons, Toolkit::Buttons::Ok);
    }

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
        SaveSetting(SettingKey::LastFolderDot, QStringLiteral("/last/picked"));
        toolkit_->folder_answers.enqueue(chosen);
        QTest::mouseClick(panel_->browse_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->folder_dialogs.size(), 1);
        QCOMPARE(toolkit_->folder_dialogs.first().title_or_prompt,
                 QStringLiteral("Please select folder:"));
        QCOMPARE(toolkit_->folder_dialogs.first().filter_or_start, QStringLiteral("/last/picked"));
        QCOMPARE(panel_->folder_box()->text(), box);
        QCOMPARE(GetSetting(SettingKey::Text1), box);
        QCOMPARE(GetSetting(SettingKey::LastFolderDot), chosen);
        QVERIFY(toolkit_->messages.isEmpty());
    }

    void CancelledPickChangesNothing() {
        panel_->folder_box()->setText(QStringLiteral("/kept/"));
        QTest::mouseClick(panel_->browse_button(), Qt::LeftButton);
        QCOMPARE(toolkit_->folder_dialogs.size(), 1);
        QCOMPARE(toolkit_->folder_dialogs.first().filter_or_start, QString());
        QCOMPARE(panel_->folder_box()->text(), QStringLiteral("/kept/"));
        QCOMPARE(GetSetting(SettingKey::Text1), QStringLiteral("/kept/"));
        QCOMPARE(GetSetting(SettingKey::LastFolderDot, QStringLiteral("absent")),
                 QStringLiteral("absent"));
    }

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

  private:
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<QWidget> window_;
    OptionsPanel* panel_ = nullptr;
};

QTEST_MAIN(OptionsPanelTest)
#include "options_panel_test.moc"
