// "Start Converting" through the real window: the list, the options and the bar as the user
// sets them, the real embedded converter, and closing the window in the middle of a run.
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

class MainWindowRunTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        ClearSettingsStore();
        work_ = std::make_unique<QTemporaryDir>();
        temp_ = std::make_unique<QTemporaryDir>();
        // The run writes its converter under TEMP; the test watches that folder.
        qputenv("TEMP", temp_->path().toLocal8Bit());
        toolkit_ = std::make_unique<ScriptedToolkit>();
        toolkit_->SetProgramFolder(work_->filePath("program"));
        toolkit_->SetDesktopFolder(work_->filePath("Desktop"));
        window_ = std::make_unique<MainWindow>(*toolkit_);
        window_->RunStartUp();
        window_->show();
    }
    void cleanup() {
        window_.reset();
        qunsetenv("TEMP");
    }

    void ConvertsTheListAsTheWindowShowsIt_data() {
        QTest::addColumn<bool>("fixed_quality");
        QTest::newRow("smart-detect") << false;
        QTest::newRow("fixed quality") << true;
    }
    void ConvertsTheListAsTheWindowShowsIt() {
        QFETCH(bool, fixed_quality);
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        struct Source {
            QString name;
            QByteArray bytes;
            QSize thumbnail;  // empty: cannot be converted
        };
        const QByteArray damaged = MakeJpeg(200, 150);
        const QList<Source> sources{
            {"landscape.jpg", MakeJpeg(200, 120), QSize(50, 30)},
            {"portrait.jpg", MakeJpeg(60, 100), QSize(15, 25)},
            {"gray.jpg", MakeJpeg(50, 50, true), QSize(12, 12)},  // 12.5 goes to even
            {"damaged.jpg", damaged.left(damaged.size() / 2), QSize()},
            {"readme.jpg", QByteArray("plain text\n"), QSize()},
            {QStringLiteral("Ærø fotos/en båd.jpg"), MakeJpeg(81, 41), QSize(20, 10)},
        };
        FileListView& list = *window_->file_list();
        for (const Source& source : sources) {
            const QString path = work_->filePath("in/" + source.name);
            QVERIFY(WriteFile(path, source.bytes));
            list.Append(path);
        }

        OptionsPanel& options = *window_->options();
        options.size_slider()->setValue(25);
        if (fixed_quality) {
            QTest::mouseClick(options.fixed_quality(), Qt::LeftButton);
            options.quality_slider()->setValue(70);
        }
        options.folder_box()->setText(out + "/");
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        for (int i = 0; i < sources.size(); ++i) {
            QCOMPARE(ReadFile(list.EntryText(i + 1)), sources[i].bytes);
            const QString thumbnail = QDir(out).filePath(QFileInfo(sources[i].name).fileName());
            if (sources[i].thumbnail.isEmpty()) {
                QVERIFY2(!QFileInfo::exists(thumbnail), qPrintable(thumbnail));
            } else {
                QCOMPARE(QImageReader(thumbnail).size(), sources[i].thumbnail);
            }
        }
        QVERIFY2(QDir(temp_->path()).isEmpty(), "the converter's folder was left behind");
        QCOMPARE(window_->progress_bar()->value(), 0);
        QCOMPARE(window_->progress_bar()->format(), QStringLiteral("Progress Bar"));
        QCOMPARE(toolkit_->CurrentPointer(), Toolkit::Pointer::Default);

        // The file that is no picture fails the steps that read its size (and its quality with
        // Smart-Detect); each is reported, and the run goes on.
        const qsizetype reports = fixed_quality ? 1 : 2;
        QCOMPARE(toolkit_->messages.size(), reports + 1);
        for (qsizetype i = 0; i < reports; ++i) {
            QCOMPARE(toolkit_->messages[i].title, QStringLiteral("Application Error"));
            QVERIFY(toolkit_->messages[i].text.contains(
                "\nin Corvandel2021/08/31.Form1.PushButton2_Click at line "));
        }
        const Toolkit::Message& done = toolkit_->messages.last();
        QCOMPARE(done.text, QStringLiteral("Done.\n2 of 6 files could not be converted."));
        QCOMPARE(done.title, QStringLiteral("Marrowlake"));
        const QStringList details = done.details.split('\n');
        QCOMPARE(details.size(), 2);
        QVERIFY(details[0].startsWith(list.EntryText(4) + QStringLiteral(" — ")));
        QVERIFY(details[1].startsWith(list.EntryText(5) + QStringLiteral(" — ")));
    }

    void EveryFileConvertedSaysDoneAlone() {
        const QString source = work_->filePath("in/one.jpg");
        QVERIFY(WriteFile(source, MakeJpeg(40, 30)));
        window_->file_list()->Append(source);
        window_->options()->folder_box()->setText(work_->path() + "/");
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(toolkit_->messages.size(), 1);
        QCOMPARE(toolkit_->messages.first().text, QStringLiteral("Done."));
        QVERIFY(toolkit_->messages.first().details.isEmpty());
        QCOMPARE(QImageReader(work_->filePath("one.jpg")).size(), QSize(16, 12));
    }

    // The list stays as it is for the whole run, even when another command (a folder added
    // during the run) has put the normal pointer back.
    void ListIsKeptDuringARun() {
        for (const char* name : {"a.jpg", "b.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(path, MakeJpeg(30, 20)));
            window_->file_list()->Append(path);
        }
        window_->options()->folder_box()->setText(work_->path() + "/");
        toolkit_->on_pump = [&] {
            toolkit_->SetPointer(Toolkit::Pointer::Default);
            window_->findChild<QPushButton*>("PushButton4")->click();
        };
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit_->on_pump = nullptr;
        QCOMPARE(window_->file_list()->Count(), 2);
        QCOMPARE(toolkit_->messages.size(), 1);
        QCOMPARE(toolkit_->messages.first().text, QStringLiteral("Done."));
        window_->findChild<QPushButton*>("PushButton4")->click();
        QCOMPARE(window_->file_list()->Count(), 0);
    }

    // Closing the window stops the converter and ends the run; nothing more is written.
    void ClosingDuringARunEndsIt() {
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(path, MakeJpeg(300, 200)));
            window_->file_list()->Append(path);
        }
        window_->options()->folder_box()->setText(out + "/");
        bool converter_was_there = false;
        toolkit_->on_pump = [&] {
            if (window_->progress_bar()->format().startsWith("Processing: b.jpg") &&
                !toolkit_->EndRequested()) {
                converter_was_there = !QDir(temp_->path()).isEmpty();
                window_->close();
            }
        };
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QVERIFY(toolkit_->EndRequested());
        QVERIFY(converter_was_there);
        QVERIFY2(QDir(temp_->path()).isEmpty(), "the converter's folder was left behind");
        QVERIFY(toolkit_->messages.isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(out).filePath("c.jpg")));
    }

  private:
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(MainWindowRunTest)
#include "main_window_run_test.moc"
