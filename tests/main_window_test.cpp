// Start-up of the main window: every option restored from the store, failures reported at
// their step, the title rule, the layout and the hover rules.
#include <optional>

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/application_title.h"
#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "base/settings.h"
#include "base/twips.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/files.h"
#include "tests/support/started_window.h"

using namespace marrowlake;

using StoredValues = QMap<QString, QString>;
Q_DECLARE_METATYPE(QRect)

namespace {

const QString kDesktop = QStringLiteral("/home/someone/Desktop");

// Writes each key and value into the settings store under these two names, the same store that
// later checks open directly by name. sync() flushes the values before the window starts, so its
// reads see them. Existing keys that are not in the map are left as they are.
void Store(const StoredValues& values) {
    QSettings store(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"));
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        store.setValue(it.key(), it.value());
    }
    store.sync();
}

// The steps named by the reports the toolkit was shown, in order.
QList<int> ReportedSteps(const ScriptedToolkit& toolkit) {
    // Each message gives exactly one entry, so the list's length is the number of reports and its
    // order is the order they were shown.
    QList<int> steps;
    for (const Toolkit::Message& message : toolkit.messages) {
        // section() with start and end both 1 takes only the second line. A one-line message gives
        // an empty string here, which cannot match the prefix and so counts as -1.
        const QString location_line = message.text.section(QLatin1Char('\n'), 1, 1);
        // The number after this fixed prefix is the step. For example, a second line of the prefix
        // followed by "132" gives 132. A trailing non-digit makes toInt() return 0.
        const QString prefix = QStringLiteral("in Corvandel2021/08/31.Form1.Form_Load at line ");
        // A report from anywhere else shows up as step -1 and fails the comparison.
        steps << (location_line.startsWith(prefix) ? location_line.mid(prefix.size()).toInt() : -1);
    }
    // An empty list means the start-up showed no message at all. The data rows use QList<int>{}
    // for that case.
    return steps;
}

}  // namespace

// Each slot is run by QtTest in declaration order. The init/cleanup pair gives every test
// function, and every data row of a data-driven one, its own StartedWindow, so no state from a
// previous row leaks into the toolkit.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // emplace destroys any previous StartedWindow and constructs a new one from kDesktop before
    // each function or row runs. The tests then reach it through started_ and toolkit().
    void init() { started_.emplace(kDesktop); }
    // Resetting the optional runs StartedWindow's destructor after each function or row, before
    // the next init builds a fresh one.
    void cleanup() { started_.reset(); }

    // Each row pairs the stored keys and the desktop folder with what start-up must report and
    // show. The expected columns are the reported steps, both slider values, the quality frame's
    // caption, the two radio choices and the folder box's text.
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

        // With nothing stored, the folder box is expected to show the desktop folder with a
        // trailing slash appended.
        const QString desktop_box = kDesktop + "/";
        // Defaults when nothing is stored: size 40, quality 85 with caption "85%", smart detection
        // chosen over fixed quality, and saving to the chosen folder.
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
        // Fractions are expected to be cut toward zero: "12.5" gives size 12 and "70.5" gives
        // quality 70. "-1" is expected to read as true and "0" as false, so this row ends with
        // fixed quality chosen.
        QTest::newRow("stored numbers as the program reads them")
            << StoredValues{{"Slider2", "12.5"},
                            {"Slider1", "70.5"},
                            {"Option22", "-1"},
                            {"Option21", "0"},
                            {"Text1", "/out put/"}}
            << kDesktop << QList<int>{} << 12 << 70 << "70%" << true << true << "/out put/";
        // An unreadable size is reported once, at step 132, and the size keeps its default of 40.
        QTest::newRow("size not a number")
            << StoredValues{{"Slider2", "big"}} << kDesktop << QList<int>{132} << 40 << 85 << "85%"
            << false << true << desktop_box;
        // A size of 101 is reported like an unreadable one, at the same step 132, so the accepted
        // range ends below 101.
        QTest::newRow("size out of range")
            << StoredValues{{"Slider2", "101"}} << kDesktop << QList<int>{132} << 40 << 85 << "85%"
            << false << true << desktop_box;
        // Reports come in the order the steps run. The bad size is reported at step 132 before the
        // zero quality at step 140, and both values fall back to their defaults.
        QTest::newRow("two failing steps")
            << StoredValues{{"Slider2", "x"}, {"Slider1", "0"}} << kDesktop << QList<int>{132, 140}
            << 40 << 85 << "85%" << false << true << desktop_box;
        // A choice that reads as neither true nor false is reported at its own step, 138 for
        // Option22 and 154 for Option2. Both choices then keep their defaults.
        QTest::newRow("choice neither true nor false")
            << StoredValues{{"Option22", "yes"}, {"Option2", "maybe"}} << kDesktop
            << QList<int>{138, 154} << 40 << 85 << "85%" << false << true << desktop_box;
        // An empty desktop folder is reported at step 134, and the folder box is expected to stay
        // empty even though "/stored/" is in the store.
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

        // The store and the toolkit's desktop folder must be set before Start(), because the
        // values are only read while the window starts.
        Store(stored);
        toolkit().SetDesktopFolder(desktop);
        // Start() runs the whole start-up and returns the window. Its reports are already in
        // toolkit().messages when the comparisons run.
        MainWindow& window = started_->Start();
        const OptionsPanel& options = *window.options();

        QCOMPARE(ReportedSteps(toolkit()), reported_steps);
        QCOMPARE(options.size_slider()->value(), size);
        QCOMPARE(options.quality_slider()->value(), quality);
        QCOMPARE(options.quality_frame()->title(), quality_caption);
        QCOMPARE(options.fixed_quality()->isChecked(), fixed_quality);
        // The two quality choices are radio buttons of one choice, so each row checks that exactly
        // one of them is set.
        QCOMPARE(options.smart_detect()->isChecked(), !fixed_quality);
        // The fixed-quality frame is enabled only while fixed quality is chosen. The folder frame
        // follows "save to folder" the same way.
        QCOMPARE(options.quality_frame()->isEnabled(), fixed_quality);
        QCOMPARE(options.save_to_folder()->isChecked(), save_to_folder);
        QCOMPARE(options.save_beside_original()->isChecked(), !save_to_folder);
        QCOMPARE(options.output_folder_frame()->isEnabled(), save_to_folder);
        QCOMPARE(options.folder_box()->text(), folder_box);
        // The box's text is written back by its own change handling.
        if (!folder_box.isEmpty()) {
            // Skipped when the box is empty, as in the no-desktop row, where nothing about the
            // stored value is asserted.
            QCOMPARE(GetSetting(SettingKey::OutputFolder), folder_box);
        }
        // A stored choice is written back as the program writes choices.
        if (fixed_quality) {
            // The expected strings are "False" and "True", not the "-1" and "0" the row stored.
            // The stored form is therefore rewritten during start-up.
            QCOMPARE(GetSetting(SettingKey::SmartDetect), QStringLiteral("False"));
            QCOMPARE(GetSetting(SettingKey::FixedQuality), QStringLiteral("True"));
        }
    }

    // Only one quality value is stored, and after start-up the other option keys are still missing
    // from the store.
    void StartUpWritesNothingElse() {
        Store({{"Slider1", "50"}});
        started_->Start();
        // The quality value read at start-up is written back unchanged.
        QCOMPARE(GetSetting(SettingKey::QualityPercent), QStringLiteral("50"));
        // The second argument of GetSetting is what it returns for a missing key. Getting "absent"
        // back shows start-up wrote no size or save choice.
        QCOMPARE(GetSetting(SettingKey::SizePercent, "absent"), QStringLiteral("absent"));
        QCOMPARE(GetSetting(SettingKey::SaveToChosenFolder, "absent"), QStringLiteral("absent"));
        // The sample list is recorded even when there are no samples.
        QVERIFY(QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"))
                    .contains(QStringLiteral("Snapshot")));
    }

    // Checks the fixed appearance after a plain start: titles, captions, object names, the list
    // header and column, and that the children stay inside the client area.
    void WindowAsDesigned() {
        MainWindow& window = started_->Start();
        // The window keeps the full product name, while the toolkit's application title is the
        // shortened form that ApplicationTitleFor gives. See ApplicationTitle_data.
        QCOMPARE(window.windowTitle(), QStringLiteral("Marrowlake Imaging"));
        QVERIFY(!window.windowIcon().isNull());
        QCOMPARE(toolkit().ApplicationTitle(), QStringLiteral("Marrowlake"));
        // The area below the menu bar is the designed client area; the window can grow.
        QCOMPARE(window.client_area()->size(), QSize(536, 651));
        // The maximum size has to exceed the designed size in both directions; otherwise the
        // window could not be resized larger.
        QVERIFY(window.maximumSize().height() > 651 && window.maximumSize().width() > 536);
        const QList<QPair<QString, QString>> buttons = {
            {"PushButton1", "Add JPG File(s)"},
            {"PushButton2", "Start Converting"},
            {"PushButton3", "Add All JPG File(s) In Folder"},
            {"PushButton4", "Clear List"},
            {"PushButton5", "Load Sample/Example Files"},
            {"PushButton8", "?"},
            {"PushButton9", "..."}};
        // QVERIFY2 names the missing button before button->text() would be called on a null
        // pointer.
        for (const auto& [name, caption] : buttons) {
            auto* button = window.findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->text(), caption);
        }
        // Frame4's title is the quality caption, "85%" with an empty store. Frame3 has an empty
        // title.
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
        // 467 pixels is the designed width of the single column. The resize test expects it to
        // grow by the extra width.
        QCOMPARE(list->columnWidth(0), 467);
        // Every element lies inside the designed client area.
        const QWidget& area = *window.client_area();
        // Only direct children are checked, because nested elements have geometry relative to
        // their own frames, not to the area.
        for (const QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(area.rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // An empty array means no file is written at all, so a zero-length file is never tested.
    void HandPointerFile_data() {
        QTest::addColumn<QByteArray>("contents");  // empty: no file
        QTest::addColumn<QList<int>>("reported_steps");
        QTest::newRow("absent") << QByteArray() << QList<int>{};
        QTest::newRow("not a picture") << QByteArray("not a cursor") << QList<int>{106};
        // MARROWLAKE_SOURCE_DIR must be defined at build time. The shipped cursor is read during
        // data setup, and if it cannot be opened the data function fails before any row runs.
        QFile shipped(QStringLiteral(MARROWLAKE_SOURCE_DIR "/resources/HAND-M.CUR"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // The real cursor file must load without a report, while an unreadable one is reported at
        // step 106.
        QTest::newRow("the shipped hand") << shipped.readAll() << QList<int>{};
    }
    void HandPointerFile() {
        QFETCH(QByteArray, contents);
        QFETCH(QList<int>, reported_steps);
        if (!contents.isEmpty()) {
            // The file is written into the program folder under the name start-up looks for. QFile
            // closes it when it goes out of scope, before Start() reads it.
            QFile file(QDir(started_->program_folder()).filePath("HAND-M.CUR"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        started_->Start();
        QCOMPARE(ReportedSteps(toolkit()), reported_steps);
    }

    void ApplicationTitle_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // Cases for the shortening rule: the last word is always dropped, more words are dropped
        // while the title is too long, and a single word is kept.
        QTest::newRow("product") << "Marrowlake Imaging"
                                 << "Marrowlake";
        QTest::newRow("short name still loses a word") << "A B C"
                                                       << "A B";
        // The name is exactly 40 characters and loses one word, giving 35 characters.
        QTest::newRow("exactly 40 characters") << "Marrowlake Imaging Thumbnail Studio Plus"
                                               << "Marrowlake Imaging Thumbnail Studio";
        // The name is 56 characters. Dropping "Edition" leaves 48, still over 40, so
        // "Professional" goes too, leaving 35.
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

    // Enter events are sent straight to the widgets, so no real mouse movement or shown window is
    // needed.
    void HoverRules() {
        MainWindow& window = started_->Start();
        auto* button = window.findChild<QPushButton*>("PushButton2");
        auto* frame = window.findChild<QGroupBox*>("Frame1");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
        // Entering the "Start Converting" button switches to the custom pointer, and entering a
        // frame sets the default pointer back.
        QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Custom);
        QCoreApplication::sendEvent(frame, &enter);
        QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Default);
        // A long operation's hourglass stays whatever the mouse passes over.
        toolkit().SetPointer(Toolkit::Pointer::Hourglass);
        QCoreApplication::sendEvent(button, &enter);
        QCoreApplication::sendEvent(frame, &enter);
        QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Hourglass);
    }

    void ClosingRequestsTheEnd() {
        MainWindow& window = started_->Start();
        window.show();
        // close() returns true only when the close event was accepted. The toolkit must then have
        // recorded a request to end the program.
        QVERIFY(window.close());
        QVERIFY(toolkit().EndRequested());
    }

    // Label1 shows the size slider's value followed by a percent sign. It tracks every change,
    // whether set by code or made with the keys.
    void SizeShownBesideTheSlider() {
        MainWindow& window = started_->Start();
        auto* frame = window.findChild<QGroupBox*>("Frame1");
        QVERIFY(frame);
        auto* label = frame->findChild<QLabel*>("Label1");
        auto* slider = frame->findChild<QSlider*>("Slider2");
        QVERIFY(label);
        QVERIFY(slider);
        QCOMPARE(label->text(), QStringLiteral("40%"));
        slider->setValue(63);
        QCOMPARE(label->text(), QStringLiteral("63%"));
        // Right moves one step (63 to 64) and End jumps to the maximum, 100.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(label->text(), QStringLiteral("64%"));
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(label->text(), QStringLiteral("100%"));
        // Beside the shortened slider, inside the frame, with room for the widest value.
        QVERIFY(frame->rect().contains(label->geometry()));
        QVERIFY(!label->geometry().intersects(slider->geometry()));
        QVERIFY(label->x() > slider->geometry().right());
        // The label must be at least as wide as its size hint at "100%", the widest value.
        QVERIFY(label->sizeHint().width() <= label->width());
        // The size is shown in the label, not in the frame's caption, which stays fixed.
        QCOMPARE(frame->title(), QStringLiteral("Thumbnail Size"));
    }

    // Every control without text of its own has a name and a description a screen reader
    // reads, each name its own (the quality slider is not read as its frame's "85%").
    void ControlsHaveAccessibleNames() {
        MainWindow& window = started_->Start();
        window.show();
        OptionsPanel& options = *window.options();
        // The progress bar has no fixed expected name. It is only required to have a non-empty
        // name that no other control uses.
        const QList<QPair<QWidget*, QString>> controls{{window.file_list(), "Files to convert"},
                                                       {options.folder_box(), "Output folder"},
                                                       {options.quality_slider(), "Fixed quality"},
                                                       {options.size_slider(), "Thumbnail size"},
                                                       {window.progress_bar(), ""}};
        QStringList names;
        for (const auto& [control, expected] : controls) {
            // queryAccessibleInterface can return null when no interface exists for the widget,
            // which the next check rejects.
            QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(),
                     qPrintable(control->objectName()));
            if (!expected.isEmpty()) {
                QCOMPARE(name, expected);
            }
            // Every name must differ from those already seen, so two controls cannot share one.
            QVERIFY(!names.contains(name));
            names << name;
        }
    }

    // Start arguments are resolved against the folder given as the second argument. A file is
    // added as it is, and a folder with a trailing slash adds the JPG files beneath it, subfolders
    // included, in path order. A missing name comes back as an error string instead of a report.
    void FileArgumentsJoinTheListAfterStartUp() {
        QTemporaryDir work;
        const QString d = work.path();
        for (const char* file : {"one.jpg", "tree/a.jpg", "tree/b.jpg", "tree/sub/c.jpg"}) {
            MakeFile(d + QLatin1Char('/') + QLatin1String(file));
        }
        MainWindow& window = started_->Start();
        // Counting before the call lets the check ignore whatever the start-up itself put in the
        // list.
        const int before = window.file_list()->Count();
        // While the files join the list the bar counts them; then it is as it was.
        QStringList bar_texts;
        // on_pump is called whenever the toolkit pumps events. This records the bar's format each
        // time, keeping only changes, so for example "A, A, B" is stored as "A, B".
        toolkit().on_pump = [&] {
            const QString shown = window.progress_bar()->format();
            if (bar_texts.isEmpty() || bar_texts.last() != shown) {
                bar_texts << shown;
            }
        };
        QCOMPARE(window.AddStartArguments({"one.jpg", "missing.jpg", "tree/"}, d),
                 QStringList{"missing.jpg: No such file or directory"});
        // Cleared before the lambda's captured locals go out of scope, so a later pump cannot call
        // into them.
        toolkit().on_pump = nullptr;
        // A slow machine pumps while the arguments are still being resolved, before any joins.
        while (!bar_texts.isEmpty() && bar_texts.first() == QStringLiteral("Progress Bar")) {
            bar_texts.removeFirst();
        }
        // After the leading idle captions are removed, the first recorded text must be an
        // adding-files count. The whole sequence is printed if it is not.
        QVERIFY2(!bar_texts.isEmpty() && bar_texts.first().startsWith("Adding files: "),
                 qPrintable(bar_texts.join(" | ")));
        // Once adding has finished, the bar shows its idle caption again.
        QCOMPARE(window.progress_bar()->format(), QStringLiteral("Progress Bar"));
        const QStringList texts = window.file_list()->Texts();
        QCOMPARE(texts.mid(before), QStringList({d + "/one.jpg", d + "/tree/a.jpg",
                                                 d + "/tree/b.jpg", d + "/tree/sub/c.jpg"}));
        // The missing file appears only in the returned list, not as a shown message.
        QVERIFY(toolkit().messages.isEmpty());
        // The start-up ran as always: the sample list was recorded first.
        QVERIFY(QSettings(QStringLiteral("Quillmoor"), QStringLiteral("Marrowlake Imaging"))
                    .contains(QStringLiteral("Snapshot")));
    }

    // The program moved, its samples with it: the next start records the samples at the new
    // place, and "Load Sample/Example Files" adds those.
    void SamplesFollowAMovedProgram() {
        QTemporaryDir work;
        // Both places lie inside one temporary folder, so the rename is a move within it and the
        // whole tree is removed at the end.
        const QString old_place = work.filePath("old");
        const QString new_place = work.filePath("new");
        for (const char* name : {"a.jpg", "b.jpg"}) {
            MakeFile(old_place + "/Samples/" + QLatin1String(name));
        }
        toolkit().SetProgramFolder(old_place);
        // The first start records the sample list while the program folder is the old place.
        started_->Start();
        // A fresh toolkit is needed for the second start, so messages or state from the first
        // start are not counted.
        started_->NewToolkit();
        QVERIFY(QDir().rename(old_place, new_place));
        toolkit().SetProgramFolder(new_place);
        MainWindow& window = started_->Start();
        // findChild is not checked here. A missing button would crash instead of failing.
        window.findChild<QPushButton*>("PushButton5")->click();
        QCOMPARE(window.file_list()->Texts(),
                 QStringList({new_place + "/Samples/a.jpg", new_place + "/Samples/b.jpg"}));
        // Exactly one message is expected after loading the samples.
        QVERIFY(toolkit().messages.size() == 1);  // the offer to open the samples folder
    }

    // Every caption fits its element, so none shows cut off whatever the scale.
    void CaptionsFitTheirElements() {
        // Walks every descendant widget and compares the width its caption needs with its actual
        // width. Widgets of other kinds are skipped.
        MainWindow& window = started_->Start();
        for (const QWidget* element : window.findChildren<QWidget*>()) {
            const QFontMetrics metrics(element->font());
            int needed = 0;
            if (const auto* button = qobject_cast<const QPushButton*>(element)) {
                // A push button needs its text's width plus two average character widths of room,
                // one on each side.
                needed = metrics.horizontalAdvance(button->text()) + 2 * metrics.averageCharWidth();
            } else if (qobject_cast<const QRadioButton*>(element) ||
                       qobject_cast<const QLabel*>(element)) {
                needed = element->sizeHint().width();
            } else if (const auto* frame = qobject_cast<const QGroupBox*>(element)) {
                // A group box only needs its title's width. Frames with an empty title need 0 and
                // always pass.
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
        // Each row gives the desktop's window and text colours and the background the main window
        // is expected to end up with.
        QTest::newRow("light desktop: white as designed")
            << QColor(239, 239, 239) << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("dark desktop keeps its own background")
            << QColor(53, 53, 53) << QColor(230, 230, 230) << QColor(53, 53, 53);
    }
    void TextReadableOnTheBackground() {
        QFETCH(QColor, window);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // The desktop palette is saved so it can be restored after the test; otherwise later tests
        // would start with this one's colours.
        const QPalette desktop_palette = QApplication::palette();
        QPalette palette(text, window);  // buttons in the window's colour, text as given
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        QApplication::setPalette(palette);
        MainWindow& main_window = started_->Start();
        // On a light desktop the window uses white. On a dark one it keeps the desktop's own
        // window colour.
        QCOMPARE(main_window.palette().color(QPalette::Window), background);
        for (const char* name : {"Frame1", "Label1", "Option21", "Option1"}) {
            auto* element = main_window.findChild<QWidget*>(name);
            QVERIFY2(element, name);
            // Lightness runs from 0 to 255, so a difference above 128 needs more than half the
            // range. Black text on white gives 255, and 230 on 53 gives about 177.
            const int contrast =
                std::abs(element->palette().color(QPalette::WindowText).lightness() -
                         background.lightness());
            QVERIFY2(contrast > 128, name);
        }
        // The window is ended before the palette is restored, so it never repaints with the
        // restored colours.
        started_->End();
        QApplication::setPalette(desktop_palette);
    }

    // On a dark desktop the ring of an option and the disabled quality slider stand out from
    // the background (the style draws them a shade darker than the background by itself).
    void MarksVisibleOnADarkDesktop() {
        // The expected shades depend on the Fusion style's drawing, so other styles skip the test
        // instead of failing it.
        if (QApplication::style()->name() != QLatin1String("fusion")) {
            QSKIP("the shades are those of the Fusion style");
        }
        const QPalette desktop_palette = QApplication::palette();
        const QColor window(53, 53, 53);
        const QColor text(230, 230, 230);
        // Window and button colours are both the dark grey. Text roles are light grey, and their
        // disabled forms a middle grey.
        QPalette dark(window, window);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(role, text);
            dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
        }
        dark.setColor(QPalette::Base, QColor(42, 42, 42));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
        QApplication::setPalette(dark);
        // The strongest difference in lightness from the background within the area.
        const auto contrast = [&window](QWidget& frame, const QRect& area) {
            const QImage picture = frame.grab().toImage();
            int strongest = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    strongest = std::max(strongest, std::abs(picture.pixelColor(x, y).lightness() -
                                                             window.lightness()));
                }
            }
            return strongest;
        };
        MainWindow& main_window = started_->Start();
        const OptionsPanel& options = *main_window.options();
        const QRadioButton& option = *options.fixed_quality();  // not selected
        // The ring is taken as a square as wide as the option is high, at the option's top-left
        // corner.
        const QRect ring(option.pos(), QSize(option.height(), option.height()));
        QVERIFY2(contrast(*options.quality_option_frame(), ring) > 60,
                 qPrintable(QString::number(contrast(*options.quality_option_frame(), ring))));
        // The quality slider is tested disabled: fixed quality is not chosen by default, so its
        // frame is off.
        QVERIFY(!options.quality_frame()->isEnabled());
        const QSlider& slider = *options.quality_slider();
        // The groove, left of the handle at 85 %.
        const QRect groove(slider.x(), slider.y(), slider.width() / 2, slider.height());
        QVERIFY2(contrast(*options.quality_frame(), groove) > 80,
                 qPrintable(QString::number(contrast(*options.quality_frame(), groove))));
        started_->End();
        QApplication::setPalette(desktop_palette);
    }

    // The rows are designed for one small font, which every element keeps whatever fonts the
    // desktop gives its kinds of elements.
    void EveryElementHasTheDesignedFont() {
        const QFont desktop_font = QApplication::font();
        QFont larger = desktop_font;
        larger.setPointSizeF(14.0);
        // Each class name receives a 14-point font through QApplication::setFont. An element that
        // took its kind's font would then fail the 9-point check.
        for (const char* kind : {"QLabel", "QRadioButton", "QGroupBox", "QPushButton", "QLineEdit",
                                 "QHeaderView", "QTreeView"}) {
            QApplication::setFont(larger, kind);
        }
        MainWindow& window = started_->Start();
        for (const QWidget* element : window.findChildren<QWidget*>()) {
            // Every widget must report exactly 9 points. The message names both the object and its
            // class.
            QVERIFY2(element->font().pointSizeF() == 9.0,
                     qPrintable(element->objectName() + QLatin1Char(' ') +
                                element->metaObject()->className()));
        }
        // The window is ended before the desktop font is restored, matching the palette tests.
        started_->End();
        QApplication::setFont(desktop_font);
    }

    // At the first start every element lies exactly where it was designed, in an area of
    // 536 x 651 below the menu bar.
    void ElementsWhereDesigned_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("designed");
        // The row's name is the element's object name; the test finds the element through the
        // current data tag.
        const auto row = [](const char* name, const char* container, const QRect& designed) {
            QTest::newRow(name) << QString::fromLatin1(container) << designed;
        };
        // Positions are given in the units TwipsRect takes. The pixel values in the resize test
        // match dividing by 15: 120 gives 8, 7800 gives 520 and 2535 gives 169.
        row("ListView1", "ClientArea", TwipsRect(120, 120, 7800, 2535));
        row("PushButton1", "ClientArea", TwipsRect(120, 2750, 3840, 405));
        row("PushButton3", "ClientArea", TwipsRect(4080, 2750, 3840, 405));
        row("PushButton4", "ClientArea", TwipsRect(120, 3260, 3840, 405));
        row("PushButton5", "ClientArea", TwipsRect(4080, 3260, 3840, 405));
        row("Frame1", "ClientArea", TwipsRect(120, 3720, 7800, 885));
        row("Slider2", "Frame1", TwipsRect(240, 270, 6720, 495));
        row("Label1", "Frame1", TwipsRect(7020, 240, 660, 300));
        row("Frame2", "ClientArea", TwipsRect(120, 4680, 7800, 2055));
        row("Option21", "Frame2", TwipsRect(240, 300, 1515, 255));
        row("Option22", "Frame2", TwipsRect(240, 650, 1455, 255));
        row("PushButton8", "Frame2", TwipsRect(6720, 270, 600, 405));
        row("Frame4", "Frame2", TwipsRect(480, 960, 6840, 885));
        row("Slider1", "Frame4", TwipsRect(120, 240, 6600, 540));
        row("Frame5", "ClientArea", TwipsRect(120, 6800, 7800, 1815));
        row("Option1", "Frame5", TwipsRect(240, 300, 3615, 255));
        row("Frame3", "Frame5", TwipsRect(480, 510, 6840, 810));
        row("Text1", "Frame3", TwipsRect(240, 300, 5670, 345));
        row("PushButton9", "Frame3", TwipsRect(6000, 300, 600, 345));
        row("Option2", "Frame5", TwipsRect(240, 1410, 3615, 255));
        row("PushButton2", "ClientArea", TwipsRect(120, 8730, 7800, 405));
        row("ProgressBar1", "ClientArea", TwipsRect(120, 9250, 7800, 405));
    }
    void ElementsWhereDesigned() {
        QFETCH(QString, container);
        QFETCH(QRect, designed);
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        QCOMPARE(window.client_area()->size(), QSize(536, 651));
        // The client area must start on the pixel just below the menu bar's bottom edge.
        QCOMPARE(window.client_area()->mapTo(&window, QPoint()).y(),
                 window.menuBar()->geometry().bottom() + 1);
        const QWidget* const element = window.findChild<QWidget*>(QTest::currentDataTag());
        QVERIFY(element != nullptr);
        // Each element's parent must be the container its row names, so its geometry is relative
        // to that container.
        QCOMPARE(element->parentWidget()->objectName(), container);
        QRect expected = designed;
        // An option is as wide as its caption needs, should the font need more than designed.
        if (qobject_cast<const QRadioButton*>(element) != nullptr) {
            // A radio button may be wider than designed when its size hint asks for more. It is
            // never narrower.
            expected.setWidth(std::max(designed.width(), element->sizeHint().width()));
        }
        QCOMPARE(element->geometry(), expected);
        QCOMPARE(window.file_list()->columnWidth(0), 467);
    }

    // Tab goes through the list and its buttons, the options frame by frame ("?" after the
    // quality slider below it), then "Start Converting"; every element's name is its own.
    void FocusOrderAndNames() {
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        QStringList order;
        // The walk starts at the list and follows nextInFocusChain until it comes back to the
        // list. The cap of 100 entries stops the loop should the chain never return.
        QWidget* element = window.file_list();
        do {
            // Only widgets that take focus by Tab are recorded. The window itself is skipped.
            if ((element->focusPolicy() & Qt::TabFocus) != 0 && !element->isWindow()) {
                order << element->objectName();
            }
            element = element->nextInFocusChain();
        } while (element != window.file_list() && order.size() < 100);
        QCOMPARE(order, QStringList({"ListView1", "PushButton1", "PushButton3", "PushButton4",
                                     "PushButton5", "Slider2", "Option21", "Option22", "Slider1",
                                     "PushButton8", "Option1", "Text1", "PushButton9", "Option2",
                                     "PushButton2"}));
        QStringList names;
        // Every descendant of the client area is searched, so a name repeated at any depth is
        // caught.
        for (const QWidget* const named : window.client_area()->findChildren<QWidget*>()) {
            const QString name = named->objectName();
            // Qt names the parts of its own widgets (each scroll area's viewport) alike.
            if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
                QVERIFY2(!names.contains(name), qPrintable(name));
                names << name;
            }
        }
        // The check that "..." is present guards against the loop passing because nothing was
        // found.
        QVERIFY(names.contains(QStringLiteral("PushButton9")));
    }

    // Extra height goes to the list, extra width to the list, the paired buttons, the frames,
    // the sliders and the folder box; margins and gaps stay as designed. An odd extra width
    // is split between the paired buttons without a gap or an overlap.
    void ResizedWindowGrowsListAndControls_data() {
        QTest::addColumn<QSize>("growth");
        // The rows cover growth in height, odd growth in width, growth in both, and shrinking in
        // height.
        QTest::newRow("taller") << QSize(0, 300);
        QTest::newRow("wider by an odd width") << QSize(201, 0);
        QTest::newRow("both") << QSize(400, 250);
        QTest::newRow("shorter") << QSize(0, -60);
    }
    void ResizedWindowGrowsListAndControls() {
        QFETCH(QSize, growth);
        MainWindow& window = started_->Start();
        QVERIFY(started_->Show());
        window.resize(window.size() + growth);
        // The resize takes effect asynchronously, so the size is polled until the client area has
        // grown by exactly the growth.
        QTRY_COMPARE(window.client_area()->size(), QSize(536, 651) + growth);
        const int dx = growth.width();
        const int dy = growth.height();
        const auto at = [&window](const char* name) {
            return window.findChild<QWidget*>(QLatin1String(name))->geometry();
        };
        // The list: same corner, larger by the growth; its column grows with it.
        QCOMPARE(at("ListView1"), QRect(8, 8, 520 + dx, 169 + dy));
        QCOMPARE(window.file_list()->columnWidth(0), 467 + dx);
        // Below it everything moves down by the extra height and keeps the 8-pixel margins.
        for (const char* name : {"PushButton1", "PushButton4", "Frame1", "Frame2", "Frame5",
                                 "PushButton2", "ProgressBar1"}) {
            QCOMPARE(at(name).left(), 8);
        }
        for (const char* name : {"PushButton3", "PushButton5", "Frame1", "Frame2", "Frame5",
                                 "PushButton2", "ProgressBar1"}) {
            // The right margin is the area's width minus the element's last column: with dx 0,
            // right() is 527, and 536 - 527 - 1 leaves 8.
            QCOMPARE(536 + dx - at(name).right() - 1, 8);
        }
        QCOMPARE(at("PushButton1").top(), Twips(2750) + dy);
        QCOMPARE(at("Frame2").top(), Twips(4680) + dy);
        // The bottom gap below the progress bar is 7 pixels whatever the height growth.
        QCOMPARE(651 + dy - at("ProgressBar1").bottom() - 1, 7);
        // The pairs share the width with the designed gap between them.
        for (const auto& [left, right] :
             {std::pair{"PushButton1", "PushButton3"}, std::pair{"PushButton4", "PushButton5"}}) {
            QCOMPARE(at(right).left() - at(left).right() - 1, 8);
            // With the odd growth of 201, the pair shares 520 + 201 - 8 = 713 pixels. This splits
            // into 356 and 357 with the 8-pixel gap kept.
            QVERIFY(std::abs(at(left).width() - at(right).width()) <= 1);
        }
        // Inside the frames: the sliders and the folder box take the width; "?", "..." and
        // the size as text keep to the right edge; the choices stay.
        QCOMPARE(at("Slider2").width(), 448 + dx);
        QCOMPARE(at("Slider1").width(), 440 + dx);
        QCOMPARE(at("Text1").width(), 378 + dx);
        QCOMPARE(at("Label1").left(), 468 + dx);
        QCOMPARE(at("PushButton8").left(), 448 + dx);
        QCOMPARE(at("PushButton9").left(), 400 + dx);
        QCOMPARE(at("Option2").topLeft(), TwipsRect(240, 1410, 0, 0).topLeft());
    }

    // The smallest window keeps four rows of the list in sight, and fits, title bar included,
    // on a 1366 x 768 screen at 125 %.
    void SmallestWindowFitsALaptopAt125Percent() {
        MainWindow& window = started_->Start();
        for (int i = 0; i < 20; ++i) {
            // Twenty entries give the list more rows than it can show, so row height and viewport
            // height can be compared.
            window.file_list()->Append(QStringLiteral("/photos/%1.jpg").arg(i));
        }
        QVERIFY(started_->Show());
        // The window is resized to its minimum size hint, and the resize is polled until it has
        // taken effect.
        const QSize least = window.minimumSizeHint();
        window.resize(least);
        QTRY_COMPARE(window.size(), least);
        QCOMPARE(window.client_area()->width(), 536);
        FileListView& list = *window.file_list();
        const int row = list.visualRect(list.model()->index(0, 0)).height();
        // The smallest list shows at least four whole rows but not five.
        QVERIFY(list.viewport()->height() >= 4 * row);
        QVERIFY(list.viewport()->height() < 5 * row);
        // A desktop's title bar at that scale is at most 40 pixels high, its borders thin.
        constexpr double kScale = 1.25;
        // At 125 %, the window's height plus a 40-pixel title bar must fit in 768, so the minimum
        // height may be at most 582. The width check allows at most 1084 pixels.
        QVERIFY2(least.height() * kScale + 40 <= 768, qPrintable(QString::number(least.height())));
        QVERIFY(least.width() * kScale + 10 <= 1366);
    }

    // Every menu and item can be found and is named for a screen reader; the menus have
    // mnemonics, and the items the shortcuts the window's keys have.
    void MenusNamedWithMnemonicsAndShortcuts() {
        MainWindow& window = started_->Start();
        QMenuBar& bar = *window.menuBar();
        QStringList titles;
        // Each action on the bar must own a menu. Every menu and every non-separator item needs an
        // object name, and every item's text a '&' mnemonic.
        for (QAction* const title : bar.actions()) {
            QMenu* const menu = title->menu();
            QVERIFY(menu != nullptr);
            titles << title->text();
            QVERIFY2(!menu->objectName().isEmpty(), qPrintable(title->text()));
            QVERIFY(!menu->accessibleName().isEmpty());
            for (QAction* const item : menu->actions()) {
                if (item->isSeparator()) {
                    continue;
                }
                QVERIFY2(!item->objectName().isEmpty(), qPrintable(item->text()));
                QVERIFY2(item->text().contains(QLatin1Char('&')), qPrintable(item->text()));
            }
        }
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Options", "&Help"}));
        QCOMPARE(window.options_menu()->objectName(), QStringLiteral("OptionsMenu"));
        // The options for photo libraries fill it.
        QVERIFY(!window.options_menu()->actions().isEmpty());
        // A screen reader reads each item by its text, without the mnemonic's mark.
        window.show();
        // The window is shown first so the bar's accessible tree reflects its four menus.
        QAccessibleInterface* const bar_accessible = QAccessible::queryAccessibleInterface(&bar);
        QCOMPARE(bar_accessible->childCount(), 4);
        QStringList item_names;
        for (int i = 0; i < bar_accessible->childCount(); ++i) {
            QAccessibleInterface* const title = bar_accessible->child(i);
            QVERIFY(!title->text(QAccessible::Name).isEmpty());
            // Each title's first child is its menu. Separators are skipped when collecting item
            // names.
            QAccessibleInterface* const menu = title->child(0);
            QVERIFY(menu != nullptr);
            // The options' own names are checked with the options menu.
            const bool options = title->text(QAccessible::Name) == "Options";
            for (int j = 0; j < menu->childCount(); ++j) {
                if (menu->child(j)->role() == QAccessible::Separator) {
                    continue;
                }
                QVERIFY(!menu->child(j)->text(QAccessible::Name).isEmpty());
                if (!options) {
                    item_names << menu->child(j)->text(QAccessible::Name);
                }
            }
        }
        // The names read are the items' texts without the '&' marks, in menu order across File,
        // Edit and Help.
        QCOMPARE(item_names, QStringList({"Add JPG File(s)…", "Add All JPG File(s) In Folder…",
                                          "Load Sample/Example Files", "Start Converting", "Stop",
                                          "Quit", "Remove Selected", "Clear List",
                                          "Keyboard Shortcuts", "About Marrowlake Imaging"}));
        // QKeySequence::toString gives the portable text form, so the expected strings do not
        // depend on the platform.
        const QList<QPair<QString, QString>> shortcuts = {{"StartConvertingAction", "Ctrl+Return"},
                                                          {"StopAction", "Esc"},
                                                          {"QuitAction", "Ctrl+Q"},
                                                          {"RemoveSelectedAction", "Del"}};
        for (const auto& [name, keys] : shortcuts) {
            auto* const action = window.findChild<QAction*>(name);
            QVERIFY2(action != nullptr, qPrintable(name));
            QCOMPARE(action->shortcut().toString(), keys);
        }
        // Stop is disabled when no run is in progress.
        QVERIFY(!window.findChild<QAction*>("StopAction")->isEnabled());
    }

    // Each item runs what its button runs: the same dialogs, prompts and boxes.
    void MenuItemsRunTheirButtonsHandlers_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("button");
        QTest::newRow("add files") << "AddFilesAction"
                                   << "PushButton1";
        QTest::newRow("add folder") << "AddFolderAction"
                                    << "PushButton3";
        QTest::newRow("samples") << "LoadSamplesAction"
                                 << "PushButton5";
        QTest::newRow("start with nothing listed") << "StartConvertingAction"
                                                   << "PushButton2";
    }
    // The button is clicked first and its dialogs, prompts and messages counted. Triggering the
    // item must then exactly double each count.
    void MenuItemsRunTheirButtonsHandlers() {
        QFETCH(QString, item);
        QFETCH(QString, button);
        MainWindow& window = started_->Start();
        window.findChild<QPushButton*>(button)->click();
        const qsizetype dialogs = toolkit().file_dialogs.size();
        const qsizetype prompts = toolkit().prompts.size();
        const qsizetype messages = toolkit().messages.size();
        // A button that showed nothing would make the doubling check pass trivially, so at least
        // one shown thing is required.
        QVERIFY(dialogs + prompts + messages > 0);
        window.findChild<QAction*>(item)->trigger();
        QCOMPARE(toolkit().file_dialogs.size(), 2 * dialogs);
        QCOMPARE(toolkit().prompts.size(), 2 * prompts);
        QCOMPARE(toolkit().messages.size(), 2 * messages);
        if (messages > 0) {
            // The item's last message must match the button's last message, element messages - 1.
            QCOMPARE(toolkit().messages.last().text, toolkit().messages.at(messages - 1).text);
        }
    }

    // The keys: Ctrl+Return starts, Delete removes the selected entry in the list (once) and
    // a character in the folder box, Esc outside a run does nothing, Ctrl+Q closes the window
    // as closing it does.
    void KeysRunTheirHandlers() {
        // ShowInPlace and waiting for the window to become active are needed so the key clicks
        // reach the focused widgets.
        MainWindow& window = started_->Start();
        window.ShowInPlace();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        FileListView& list = *window.file_list();

        // Ctrl+Return with an empty list only produces the "No files added." message.
        QTest::keyClick(&list, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.last().text, QStringLiteral("No files added."));

        for (const char* name : {"/a.jpg", "/b.jpg", "/c.jpg"}) {
            list.Append(QLatin1String(name));
        }
        list.setFocus();
        // With row 1 current, Delete removes "/b.jpg" and leaves the other two in order.
        list.setCurrentIndex(list.model()->index(1, 0));
        QTest::keyClick(&list, Qt::Key_Delete);
        QCOMPARE(list.Texts(), QStringList({"/a.jpg", "/c.jpg"}));
        QLineEdit& folder_box = *window.options()->folder_box();
        folder_box.setFocus();
        folder_box.setText(QStringLiteral("/out/"));
        folder_box.setCursorPosition(0);
        // Delete in the folder box removes the character after the cursor, "/". The list keeps its
        // two entries, so the key did not also remove from the list.
        QTest::keyClick(&folder_box, Qt::Key_Delete);
        QCOMPARE(folder_box.text(), QStringLiteral("out/"));
        QCOMPARE(list.Count(), 2);
        // Remove Selected removes one more entry, and Clear List empties the list.
        window.findChild<QAction*>("RemoveSelectedAction")->trigger();
        QCOMPARE(list.Count(), 1);
        window.findChild<QAction*>("ClearListAction")->trigger();
        QCOMPARE(list.Count(), 0);

        // With no run, Esc must not add any stop request.
        QTest::keyClick(&list, Qt::Key_Escape);
        QCOMPARE(toolkit().StopRequests(), 0);
        // Ctrl+Q hides the window and requests the end, as closing it does.
        QTest::keyClick(&list, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.isVisible());
        QVERIFY(toolkit().EndRequested());
    }

    // The Help menu's boxes: the keys as the menus show them, and the versions of the program
    // and of the converter, which answers for itself.
    void HelpBoxes() {
        MainWindow& window = started_->Start();
        // The two actions are triggered in order, so the first message is the shortcuts box and
        // the last is the about box.
        window.findChild<QAction*>("KeyboardShortcutsAction")->trigger();
        window.findChild<QAction*>("AboutAction")->trigger();
        QCOMPARE(toolkit().messages.size(), 2);
        const Toolkit::Message& keys = toolkit().messages.first();
        QCOMPARE(keys.title, QStringLiteral("Keyboard Shortcuts"));
        for (const char* line : {"Ctrl+Return: Start Converting", "Ctrl+Q: Quit", "Esc: Stop",
                                 "Ctrl+O: Add JPG File(s)"}) {
            QVERIFY2(keys.text.contains(QLatin1String(line)), line);
        }
        const Toolkit::Message& about = toolkit().messages.last();
        QCOMPARE(about.title, QStringLiteral("About Marrowlake Imaging"));
        // The about text begins with VersionText() on its own line.
        QVERIFY(about.text.startsWith(VersionText() + QLatin1Char('\n')));
        // The last space-separated word of VersionText() is taken as the version the converter
        // line must also show.
        const QString version = VersionText().section(QLatin1Char(' '), -1);
        // escape() makes dots in the version literal. \S* allows any non-space prefix on the
        // converter's name.
        const QRegularExpression converter(QStringLiteral("\nConverter: \\S*thumbnailer %1\n")
                                               .arg(QRegularExpression::escape(version)));
        QVERIFY2(converter.match(about.text).hasMatch(), qPrintable(about.text));
        QVERIFY(about.text.contains(QStringLiteral("rights reserved")));
    }

  private:
    // Forwards to the toolkit of the current StartedWindow. It is only valid between init and
    // cleanup.
    ScriptedToolkit& toolkit() { return started_->toolkit(); }

    // Empty outside a test function. init fills it, and cleanup empties it.
    std::optional<StartedWindow> started_;
};

// QTEST_MAIN supplies main(), creating the application object the widgets need and running every
// private slot above.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
