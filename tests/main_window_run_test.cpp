// "Start Converting" through the real window: the list, the options and the bar as the user
// sets them, the real embedded converter, and closing the window in the middle of a run.
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "app/main_window.h"
#include "base/settings.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/slow_stand_in.h"
#include "tests/support/store_sandbox.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

namespace {

// How many processes have argument among their arguments.
int ProcessesWithArgument(const QString& argument) {
    int found = 0;
    QDirIterator proc(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (proc.hasNext()) {
        QFile cmdline(proc.next() + QStringLiteral("/cmdline"));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(argument.toUtf8())) {
            ++found;
        }
    }
    return found;
}

}  // namespace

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

    void convertsTheListAsTheWindowShowsIt_data() {
        QTest::addColumn<bool>("fixed_quality");
        QTest::newRow("smart-detect") << false;
        QTest::newRow("fixed quality") << true;
    }
    void convertsTheListAsTheWindowShowsIt() {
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

    void everyFileConvertedSaysDoneAlone() {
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
    void listIsKeptDuringARun() {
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
    void closingDuringARunEndsIt() {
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

    void BothSettingsEndDoneAlone_data() {
        QTest::addColumn<QString>("converters");  // empty: the key is absent
        QTest::newRow("default") << "";
        QTest::newRow("Converters=1") << "1";
    }
    // Every file converted at its exact size, each row showing it, and "Done." alone.
    void BothSettingsEndDoneAlone() {
        QFETCH(QString, converters);
        if (!converters.isEmpty()) {
            QVERIFY(SaveSetting(SettingKey::Converters, converters));
        }
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        FileListView& list = *window_->file_list();
        QList<QSize> expected;
        for (int i = 1; i <= 8; ++i) {
            const QSize size(40 + 17 * i, 30 + 11 * i);
            const QString path = work_->filePath(QStringLiteral("in/%1.jpg").arg(i));
            QVERIFY(WriteFile(path, MakeJpeg(size.width(), size.height())));
            list.Append(path);
            expected << QSize(qRound(size.width() * 0.4), qRound(size.height() * 0.4));
        }
        window_->options()->size_slider()->setValue(40);
        window_->options()->folder_box()->setText(out + "/");
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QCOMPARE(toolkit_->messages.size(), 1);
        QCOMPARE(toolkit_->messages.first().text, QStringLiteral("Done."));
        QVERIFY(toolkit_->messages.first().details.isEmpty());
        for (int i = 1; i <= 8; ++i) {
            const QString thumbnail = QDir(out).filePath(QStringLiteral("%1.jpg").arg(i));
            QCOMPARE(QImageReader(thumbnail).size(), expected.at(i - 1));
            QCOMPARE(list.RowState(i), FileState::Converted);
            QCOMPARE(list.topLevelItem(i - 1)->toolTip(0), QDir::toNativeSeparators(thumbnail));
            QCOMPARE(list.EntryText(i), work_->filePath(QStringLiteral("in/%1.jpg").arg(i)));
        }
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 8);  // nothing else was written
        QVERIFY(QDir(temp_->path()).isEmpty());
    }

    // By default (two or more processors) two converters are alive at once, the rows show which,
    // and a new run clears the last run's states.
    void TwoConvertersAliveAtOnce() {
        if (QThread::idealThreadCount() < 2) {
            QSKIP("one converter at a time by default on one processor");
        }
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        const SlowStandIn stand_in(work_->filePath("markers"), ThumbnailerPath());
        window_->SetConverterLoader([] { return std::optional(SlowStandIn::Script()); });
        FileListView& list = *window_->file_list();
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(
                path, name == QByteArray("c.jpg") ? QByteArray("no picture") : MakeJpeg(60, 40)));
            list.Append(path);
        }
        window_->options()->folder_box()->setText(out + "/");
        int processes_seen = 0;
        QList<FileState> states_seen;
        toolkit_->on_pump = [&] {
            if (stand_in.Held().size() == 2 && !stand_in.AllReleased()) {
                processes_seen = ProcessesWithArgument(work_->filePath("in/"));
                for (int i = 1; i <= list.Count(); ++i) {
                    states_seen << list.RowState(i);
                }
                stand_in.ReleaseAll();
            }
        };
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(processes_seen, 2);
        QCOMPARE(states_seen, (QList<FileState>{FileState::Converting, FileState::Converting,
                                                FileState::Waiting, FileState::Waiting}));
        QCOMPARE(toolkit_->messages.constLast().text,
                 QStringLiteral("Done.\n1 of 4 files could not be converted."));
        QCOMPARE(list.RowState(3), FileState::NotConverted);
        QVERIFY(!list.topLevelItem(2)->toolTip(0).isEmpty());
        QCOMPARE(list.RowState(4), FileState::Converted);

        // The next run starts with every row waiting.
        QList<FileState> at_start;
        toolkit_->on_pump = [&] {
            if (at_start.isEmpty()) {
                for (int i = 1; i <= list.Count(); ++i) {
                    at_start << list.RowState(i);
                }
            }
        };
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(at_start, QList<FileState>(4, FileState::Waiting));
    }

    // Closing the window while two converters run stops both: no converter process, no
    // converter folder, nothing in the output folder, no box.
    void ClosingWhileTwoConvertersRun() {
        QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("2")));
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        const SlowStandIn stand_in(work_->filePath("markers"), ThumbnailerPath());
        window_->SetConverterLoader([] { return std::optional(SlowStandIn::Script()); });
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(path, MakeJpeg(300, 200)));
            window_->file_list()->Append(path);
        }
        window_->options()->folder_box()->setText(out + "/");
        int alive_at_close = 0;
        toolkit_->on_pump = [&] {
            if (stand_in.Held().size() == 2 && !toolkit_->EndRequested()) {
                alive_at_close = ProcessesWithArgument(work_->filePath("in/"));
                window_->close();
            }
        };
        QTest::mouseClick(window_->findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(alive_at_close, 2);
        QCOMPARE(ProcessesWithArgument(work_->filePath("in/")), 0);
        QVERIFY2(QDir(temp_->path()).isEmpty(), "the converter's folder was left behind");
        QVERIFY(QDir(out).isEmpty());
        QVERIFY(toolkit_->messages.isEmpty());
    }

  private:
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<ScriptedToolkit> toolkit_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(MainWindowRunTest)
#include "main_window_run_test.moc"
