// Start-up of the main window: every option restored from the store, failures reported at
// their step, the title rule, the layout and the hover rules.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/application_title.h"
#include "app/main_window.h"
#include "base/settings.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/files.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

using StoredValues = QMap<QString, QString>;

namespace {

const QString kDesktop = QStringLiteral("/home/someone/Desktop");

void Store(const StoredValues& values) {
    QSettings store(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        store.setValue(it.key(), it.value());
    }
    store.sync();
}

// The steps named by the reports the toolkit was shown, in order.
QList<int> ReportedSteps(const ScriptedToolkit& toolkit) {
    QList<int> steps;
    for (const Toolkit::Message& message : toolkit.messages) {
        const QString location_line = message.text.section(QLatin1Char('\n'), 1, 1);
        const QString prefix = QStringLiteral("in Corvandel2021/08/31.Form1.Form_Load at line ");
        // A report from anywhere else shows up as step -1 and fails the comparison.
        steps << (location_line.startsWith(prefix) ? location_line.mid(prefix.size()).toInt() : -1);
    }
    return steps;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        ClearSettingsStore();
        program_folder_ = std::make_unique<QTemporaryDir>();
        toolkit_ = std::make_unique<ScriptedToolkit>();
        toolkit_->SetProgramFolder(program_folder_->path());
        toolkit_->SetDesktopFolder(kDesktop);
    }

    void StartUp_data() {
        QTest::addColumn<StoredValues>("stored");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QList<int>>("reported_steps");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("quality_caption");
        QTest::addColumn<bool>("fixed_quality");
        QTest::addColumn<bool>("save_to_folder");
        QTest::addColumn<QString>("folder_box");

        const QString desktop_box = kDesktop + "/";
        QTest::newRow("empty store") << StoredValues{} << kDesktop << QList<int>{} << 40 << 85
                                     << "85%" << false << true << desktop_box;
        QTest::newRow("stored quality 50")
            << StoredValues{{"Slider1", "50"}} << kDesktop << QList<int>{} << 40 << 50 << "50%"
            << false << true << desktop_box;
        QTest::newRow("fixed quality stored")
            << StoredValues{{"Option21", "False"}, {"Option22", "True"}} << kDesktop << QList<int>{}
            << 40 << 85 << "85%" << true << true << desktop_box;
        QTest::newRow("save beside the original stored")
            << StoredValues{{"Option1", "False"}, {"Option2", "True"}} << kDesktop << QList<int>{}
            << 40 << 85 << "85%" << false << false << desktop_box;
        QTest::newRow("stored numbers as the program reads them")
            << StoredValues{{"Slider2", "12.5"},
                            {"Slider1", "70.5"},
                            {"Option22", "-1"},
                            {"Option21", "0"},
                            {"Text1", "/out put/"}}
            << kDesktop << QList<int>{} << 12 << 70 << "70%" << true << true << "/out put/";
        QTest::newRow("size not a number")
            << StoredValues{{"Slider2", "big"}} << kDesktop << QList<int>{132} << 40 << 85 << "85%"
            << false << true << desktop_box;
        QTest::newRow("size out of range")
            << StoredValues{{"Slider2", "101"}} << kDesktop << QList<int>{132} << 40 << 85 << "85%"
            << false << true << desktop_box;
        QTest::newRow("two failing steps")
            << StoredValues{{"Slider2", "x"}, {"Slider1", "0"}} << kDesktop << QList<int>{132, 140}
            << 40 << 85 << "85%" << false << true << desktop_box;
        QTest::newRow("choice neither true nor false")
            << StoredValues{{"Option22", "yes"}, {"Option2", "maybe"}} << kDesktop
            << QList<int>{138, 154} << 40 << 85 << "85%" << false << true << desktop_box;
        QTest::newRow("no desktop folder")
            << StoredValues{{"Text1", "/stored/"}} << QString() << QList<int>{134} << 40 << 85
            << "85%" << false << true << QString();
    }
    void StartUp() {
        QFETCH(StoredValues, stored);
        QFETCH(QString, desktop);
        QFETCH(QList<int>, reported_steps);
        QFETCH(int, size);
        QFETCH(int, quality);
        QFETCH(QString, quality_caption);
        QFETCH(bool, fixed_quality);
        QFETCH(bool, save_to_folder);
        QFETCH(QString, folder_box);

        Store(stored);
        toolkit_->SetDesktopFolder(desktop);
        MainWindow window(*toolkit_);
        window.RunStartUp();
        const OptionsPanel& options = *window.options();

        QCOMPARE(ReportedSteps(*toolkit_), reported_steps);
        QCOMPARE(options.size_slider()->value(), size);
        QCOMPARE(options.quality_slider()->value(), quality);
        QCOMPARE(options.quality_frame()->title(), quality_caption);
        QCOMPARE(options.fixed_quality()->isChecked(), fixed_quality);
        QCOMPARE(options.smart_detect()->isChecked(), !fixed_quality);
        QCOMPARE(options.quality_frame()->isEnabled(), fixed_quality);
        QCOMPARE(options.save_to_folder()->isChecked(), save_to_folder);
        QCOMPARE(options.save_beside_original()->isChecked(), !save_to_folder);
        QCOMPARE(options.output_folder_frame()->isEnabled(), save_to_folder);
        QCOMPARE(options.folder_box()->text(), folder_box);
        // The box's text is written back by its own change handling.
        if (!folder_box.isEmpty()) {
            QCOMPARE(GetSetting(SettingKey::Text1), folder_box);
        }
        // A stored choice is written back as the program writes choices.
        if (fixed_quality) {
            QCOMPARE(GetSetting(SettingKey::Option21), QStringLiteral("False"));
            QCOMPARE(GetSetting(SettingKey::Option22), QStringLiteral("True"));
        }
    }

    void StartUpWritesNothingElse() {
        Store({{"Slider1", "50"}});
        MainWindow window(*toolkit_);
        window.RunStartUp();
        QCOMPARE(GetSetting(SettingKey::Slider1), QStringLiteral("50"));
        QCOMPARE(GetSetting(SettingKey::Slider2, "absent"), QStringLiteral("absent"));
        QCOMPARE(GetSetting(SettingKey::Option1, "absent"), QStringLiteral("absent"));
        // The sample list is recorded even when there are no samples.
        QVERIFY(QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"))
                    .contains(QStringLiteral("Snapshot")));
    }

    void WindowAsDesigned() {
        MainWindow window(*toolkit_);
        window.RunStartUp();
        QCOMPARE(window.windowTitle(), QStringLiteral("Marrowlake Imaging"));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(toolkit_->ApplicationTitle(), QStringLiteral("Marrowlake"));
        QCOMPARE(window.size(), QSize(536, 651));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        const QList<QPair<QString, QString>> buttons = {
            {"PushButton1", "Add JPG File(s)"},
            {"PushButton2", "Start Converting"},
            {"PushButton3", "Add All JPG File(s) In Folder"},
            {"PushButton4", "Clear List"},
            {"PushButton5", "Load Sample/Example Files"},
            {"PushButton8", "?"},
            {"PushButton9", "..."}};
        for (const auto& [name, caption] : buttons) {
            auto* button = window.findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
        }
        const QList<QPair<QString, QString>> frames = {{"Frame1", "Thumbnail Size"},
                                                       {"Frame2", "Output JPG Quality Option"},
                                                       {"Frame3", ""},
                                                       {"Frame4", "85%"},
                                                       {"Frame5", "Save Option"}};
        for (const auto& [name, caption] : frames) {
            auto* frame = window.findChild<QGroupBox*>(name);
            QVERIFY2(frame, qPrintable(name));
            QCOMPARE(frame->title(), caption);
        }
        for (const char* name : {"Option1", "Option2", "Option21", "Option22"}) {
            QVERIFY2(window.findChild<QRadioButton*>(name), name);
        }
        QVERIFY(window.findChild<QSlider*>("Slider1"));
        QVERIFY(window.findChild<QSlider*>("Slider2"));
        QVERIFY(window.findChild<QLineEdit*>("Text1"));
        auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
        QVERIFY(bar);
        QCOMPARE(bar->text(), QStringLiteral("Progress Bar"));
        auto* list = window.findChild<FileListView*>("ListView1");
        QVERIFY(list);
        QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("JPG File(s)"));
        QCOMPARE(list->columnWidth(0), 467);
        // Every element lies inside the designed client area.
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(window.rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    void HandPointerFile_data() {
        QTest::addColumn<QByteArray>("contents");  // empty: no file
        QTest::addColumn<QList<int>>("reported_steps");
        QTest::newRow("absent") << QByteArray() << QList<int>{};
        QTest::newRow("not a picture") << QByteArray("not a cursor") << QList<int>{106};
        QFile shipped(QStringLiteral(MARROWLAKE_SOURCE_DIR "/resources/HAND-M.CUR"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QTest::newRow("the shipped hand") << shipped.readAll() << QList<int>{};
    }
    void HandPointerFile() {
        QFETCH(QByteArray, contents);
        QFETCH(QList<int>, reported_steps);
        if (!contents.isEmpty()) {
            QFile file(QDir(program_folder_->path()).filePath("HAND-M.CUR"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        MainWindow window(*toolkit_);
        window.RunStartUp();
        QCOMPARE(ReportedSteps(*toolkit_), reported_steps);
    }

    void ApplicationTitle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("product") << "Marrowlake Imaging"
                                 << "Marrowlake";
        QTest::newRow("short name still loses a word") << "A B C"
                                                       << "A B";
        QTest::newRow("exactly 40 characters") << "Marrowlake Imaging Thumbnail Studio Plus"
                                               << "Marrowlake Imaging Thumbnail Studio";
        QTest::newRow("longer than 40 loses words until it fits")
            << "Marrowlake Imaging Thumbnail Studio Professional Edition"
            << "Marrowlake Imaging Thumbnail Studio";
        QTest::newRow("one word") << "Marrowlake"
                                  << "Marrowlake";
    }
    void ApplicationTitle() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitleFor(name), title);
    }

    void HoverRules() {
        MainWindow window(*toolkit_);
        window.RunStartUp();
        auto* button = window.findChild<QPushButton*>("PushButton2");
        auto* frame = window.findChild<QGroupBox*>("Frame1");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        QCOMPARE(toolkit_->CurrentPointer(), Toolkit::Pointer::Custom);
        QCoreApplication::sendEvent(frame, &enter);
        QCOMPARE(toolkit_->CurrentPointer(), Toolkit::Pointer::Default);
        // A long operation's hourglass stays whatever the mouse passes over.
        toolkit_->SetPointer(Toolkit::Pointer::Hourglass);
        QCoreApplication::sendEvent(button, &enter);
        QCoreApplication::sendEvent(frame, &enter);
        QCOMPARE(toolkit_->CurrentPointer(), Toolkit::Pointer::Hourglass);
    }

    void ClosingRequestsTheEnd() {
        MainWindow window(*toolkit_);
        window.RunStartUp();
        window.show();
        QVERIFY(window.close());
        QVERIFY(toolkit_->EndRequested());
    }

    void SizeShownBesideTheSlider() {
        MainWindow window(*toolkit_);
        window.RunStartUp();
        auto* frame = window.findChild<QGroupBox*>("Frame1");
        QVERIFY(frame);
        auto* label = frame->findChild<QLabel*>("Label1");
        auto* slider = frame->findChild<QSlider*>("Slider2");
        QVERIFY(label);
        QVERIFY(slider);
        QCOMPARE(label->text(), QStringLiteral("40%"));
        slider->setValue(63);
        QCOMPARE(label->text(), QStringLiteral("63%"));
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(label->text(), QStringLiteral("64%"));
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(label->text(), QStringLiteral("100%"));
        // Beside the shortened slider, inside the frame, with room for the widest value.
        QVERIFY(frame->rect().contains(label->geometry()));
        QVERIFY(!label->geometry().intersects(slider->geometry()));
        QVERIFY(label->x() > slider->geometry().right());
        QVERIFY(label->sizeHint().width() <= label->width());
        QCOMPARE(frame->title(), QStringLiteral("Thumbnail Size"));
    }

    // Every control without text of its own has a name and a description a screen reader
    // reads, each name its own (the quality slider is not read as its frame's "85%").
    void ControlsHaveAccessibleNames() {
        MainWindow window(*toolkit_);
        window.RunStartUp();
        window.show();
        OptionsPanel& options = *window.options();
        const QList<QPair<QWidget*, QString>> controls{{window.file_list(), "Files to convert"},
                                                       {options.folder_box(), "Output folder"},
                                                       {options.quality_slider(), "Fixed quality"},
                                                       {options.size_slider(), "Thumbnail size"},
                                                       {window.progress_bar(), ""}};
        QStringList names;
        for (const auto& [control, expected] : controls) {
            QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(),
                     qPrintable(control->objectName()));
            if (!expected.isEmpty()) {
                QCOMPARE(name, expected);
            }
            QVERIFY(!names.contains(name));
            names << name;
        }
    }

    void FileArgumentsJoinTheListAfterStartUp() {
        QTemporaryDir work;
        const QString d = work.path();
        for (const char* file : {"one.jpg", "tree/a.jpg", "tree/b.jpg", "tree/sub/c.jpg"}) {
            MakeFile(d + QLatin1Char('/') + QLatin1String(file));
        }
        MainWindow window(*toolkit_);
        window.RunStartUp();
        const int before = window.file_list()->Count();
        // While the files join the list the bar counts them; then it is as it was.
        QStringList bar_texts;
        toolkit_->on_pump = [&] {
            const QString shown = window.progress_bar()->format();
            if (bar_texts.isEmpty() || bar_texts.last() != shown) {
                bar_texts << shown;
            }
        };
        QCOMPARE(window.AddStartArguments({"one.jpg", "missing.jpg", "tree/"}, d),
                 QStringList{"missing.jpg: No such file or directory"});
        toolkit_->on_pump = nullptr;
        QVERIFY2(!bar_texts.isEmpty() && bar_texts.first().startsWith("Adding files: "),
                 qPrintable(bar_texts.join(" | ")));
        QCOMPARE(window.progress_bar()->format(), QStringLiteral("Progress Bar"));
        const QStringList texts = window.file_list()->Texts();
        QCOMPARE(texts.mid(before), QStringList({d + "/one.jpg", d + "/tree/a.jpg",
                                                 d + "/tree/b.jpg", d + "/tree/sub/c.jpg"}));
        QVERIFY(toolkit_->messages.isEmpty());
        // The start-up ran as always: the sample list was recorded first.
        QVERIFY(QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"))
                    .contains(QStringLiteral("Snapshot")));
    }

    // The program moved, its samples with it: the next start records the samples at the new
    // place, and "Load Sample/Example Files" adds those.
    void SamplesFollowAMovedProgram() {
        QTemporaryDir work;
        const QString old_place = work.filePath("old");
        const QString new_place = work.filePath("new");
        for (const char* name : {"a.jpg", "b.jpg"}) {
            MakeFile(old_place + "/Samples/" + QLatin1String(name));
        }
        toolkit_->SetProgramFolder(old_place);
        {
            MainWindow first_start(*toolkit_);
            first_start.RunStartUp();
        }
        QVERIFY(QDir().rename(old_place, new_place));
        ScriptedToolkit moved;
        moved.SetProgramFolder(new_place);
        moved.SetDesktopFolder(kDesktop);
        MainWindow window(moved);
        window.RunStartUp();
        window.findChild<QPushButton*>("PushButton5")->click();
        QCOMPARE(window.file_list()->Texts(),
                 QStringList({new_place + "/Samples/a.jpg", new_place + "/Samples/b.jpg"}));
        QVERIFY(moved.messages.size() == 1);  // the offer to open the samples folder
    }

    // Every caption fits its element, so none shows cut off whatever the scale.
    void CaptionsFitTheirElements() {
        MainWindow window(*toolkit_);
        window.RunStartUp();
        for (const QWidget* element : window.findChildren<QWidget*>()) {
            const QFontMetrics metrics(element->font());
            int needed = 0;
            if (const auto* button = qobject_cast<const QPushButton*>(element)) {
                needed = metrics.horizontalAdvance(button->text()) + 2 * metrics.averageCharWidth();
            } else if (qobject_cast<const QRadioButton*>(element) ||
                       qobject_cast<const QLabel*>(element)) {
                needed = element->sizeHint().width();
            } else if (const auto* frame = qobject_cast<const QGroupBox*>(element)) {
                needed = metrics.horizontalAdvance(frame->title());
            } else {
                continue;
            }
            QVERIFY2(needed <= element->width(), qPrintable(element->objectName()));
        }
    }

    void TextReadableOnTheBackground_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("light desktop: white as designed")
            << QColor(239, 239, 239) << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("dark desktop keeps its own background")
            << QColor(53, 53, 53) << QColor(230, 230, 230) << QColor(53, 53, 53);
    }
    void TextReadableOnTheBackground() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const QPalette desktop_palette = QApplication::palette();
        QPalette palette(text, window);  // buttons in the window's colour, text as given
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        QApplication::setPalette(palette);
        {
            MainWindow main_window(*toolkit_);
            main_window.RunStartUp();
            QCOMPARE(main_window.palette().color(QPalette::Window), background);
            for (const char* name : {"Frame1", "Label1", "Option21", "Option1"}) {
                auto* element = main_window.findChild<QWidget*>(name);
                QVERIFY2(element, name);
                const int contrast =
                    std::abs(element->palette().color(QPalette::WindowText).lightness() -
                             background.lightness());
                QVERIFY2(contrast > 128, name);
            }
        }
        QApplication::setPalette(desktop_palette);
    }

    // The rows are designed for one small font, which every element keeps whatever fonts the
    // desktop gives its kinds of elements.
    void EveryElementHasTheDesignedFont() {
        const QFont desktop_font = QApplication::font();
        QFont larger = desktop_font;
        larger.setPointSizeF(14.0);
        for (const char* kind : {"QLabel", "QRadioButton", "QGroupBox", "QPushButton", "QLineEdit",
                                 "QHeaderView", "QTreeView"}) {
            QApplication::setFont(larger, kind);
        }
        {
            MainWindow window(*toolkit_);
            window.RunStartUp();
            for (const QWidget* element : window.findChildren<QWidget*>()) {
                QVERIFY2(element->font().pointSizeF() == 9.0,
                         qPrintable(element->objectName() + QLatin1Char(' ') +
                                    element->metaObject()->className()));
            }
        }
        QApplication::setFont(desktop_font);
    }

  private:
    std::unique_ptr<QTemporaryDir> program_folder_;
    std::unique_ptr<ScriptedToolkit> toolkit_;
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
