// Tests of the "Start Converting" run: its checks and messages, the bar, the options read per
// file, the outcome, closing during a run, and whole runs through the real embedded converter.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "base/busy_flag.h"
#include "base/library_options.h"
#include "base/run_list.h"
#include "base/settings.h"
#include "base/shared_texts.h"
#include "base/thumbnail_mark.h"
#include "base/translations.h"
#include "convert/converter.h"
#include "convert/embedded/embedded_converter.h"
#include "convert/run.h"
#include "tests/support/broken_folders.h"
#include "tests/support/child_processes.h"
#include "tests/support/mounted_share.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/pump_gaps.h"
#include "tests/support/recording_progress.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/slow_stand_in.h"
#include "tests/support/store_sandbox.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(BrokenKind)

Q_DECLARE_METATYPE(SaveTarget)
Q_DECLARE_METATYPE(QualityMode)
Q_DECLARE_METATYPE(Toolkit::FolderShown)

namespace {

// The list as the window keeps it: entries, and beside them each row's part in the run.
class TestList : public ListEntriesView {
  public:
    int Count() const override { return static_cast<int>(entries.size()); }
    std::optional<QString> EntryText(int position) const override {
        if (position < 1 || position > entries.size()) {
            return std::nullopt;
        }
        return entries.at(position - 1);
    }
    void ResetStates() override { rows.Reset(Count(), FileState::Waiting); }
    void NumberEntry(int position, int file) override { rows.SetNumber(position - 1, file); }
    int NextToConvert(int expected) const override { return rows.NextToConvert(expected - 1) + 1; }
    void ShowState(int file, FileState state, const QString& tip) override {
        rows.SetState(rows.RowWithNumber(file), state, tip);
    }
    void ClearWaitingStates() override { rows.Replace(FileState::Waiting, FileState::None); }
    // The state of the entry whose text is path.
    FileState StateOf(const QString& path) const {
        return rows.State(static_cast<int>(entries.indexOf(path)));
    }
    int CountIn(FileState state) const {
        int count = 0;
        for (int row = 0; row < rows.Count(); ++row) {
            count += rows.State(row) == state ? 1 : 0;
        }
        return count;
    }

    QStringList entries;
    RunList rows;
};

// Small pictures named names in folder, appended to the list; false when one cannot be written.
bool AddSmallPictures(TestList& list, const QTemporaryDir& folder, const QStringList& names) {
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (!WriteFile(path, MakeJpeg(20, 20))) {
            return false;
        }
        list.entries << path;
    }
    return true;
}

class TestOptions : public ConversionOptionsView {
  public:
    SaveTarget Save() const override { return save; }
    QString FolderText() const override { return folder; }
    QualityMode Quality() const override { return quality; }
    int FixedQuality() const override { return fixed_quality; }
    int SizePercent() const override { return size; }

    SaveTarget save = SaveTarget::ChosenFolder;
    QString folder;
    QualityMode quality = QualityMode::Fixed;
    int fixed_quality = 75;
    int size = 50;
};

// A stand-in converter for tests of the run's own logic: an ordinary program that ignores its
// arguments and writes nothing.
std::optional<QByteArray> StandInConverter() {
    return ReadFile(QStringLiteral("/bin/true"));
}

// A stand-in converter that leaves a file in marks when it starts. From the (wait_from)th start
// on it keeps running until it is killed.
ConverterLoader MarkingConverter(const QString& marks, int wait_from = 0) {
    return [marks, wait_from]() -> std::optional<QByteArray> {
        return QStringLiteral(
                   "#!/bin/sh\n"
                   "[ \"$1\" = --version ] && exit 0\n"
                   "count=$(ls '%1' | wc -l)\n"
                   "touch '%1/'$$\n"
                   "[ %2 -ge 1 ] && [ \"$count\" -ge %2 ] && exec sleep 60\n"
                   "exit 0\n")
            .arg(marks)
            .arg(wait_from - 1)
            .toUtf8();
    };
}

int MarkCount(const QString& marks) {
    return static_cast<int>(QDir(marks).entryList(QDir::Files).size());
}

QStringList ErrorReports(const ScriptedToolkit& toolkit) {
    QStringList reports;
    for (const Toolkit::Message& message : toolkit.messages) {
        if (message.title == QLatin1String("Application Error")) {
            reports << message.text;
        }
    }
    return reports;
}

}  // namespace

class RunTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void Refusals_data();
    void Refusals();
    void OutputPaths_data();
    void OutputPaths();
    void BarAndOptionsPerFile();
    void SecondClickIsIgnored();
    void FailedStepStartsNoConverter_data();
    void FailedStepStartsNoConverter();
    void BeyondTheConvertersLimitsStartsNoConverter();
    void OpenFolder_data();
    void OpenFolder();
    void NoConverterIsReportedOnce_data();
    void NoConverterIsReportedOnce();
    void OutcomeMessageText_data();
    void OutcomeMessageText();
    void LostNameMovesOn_data();
    void LostNameMovesOn();
    void ReplaceRaceKeepsTheUsersFile();
    void StalledShareKeepsTheWindowAnswering();
    void StalledOutputFolderKeepsTheWindowAnswering();
    void TempOnAStalledShareKeepsTheWindowAnswering();
    void EscDuringAStalledReadStopsAtOnce_data();
    void EscDuringAStalledReadStopsAtOnce();
    void LongNamesAreShortenedAndReported_data();
    void LongNamesAreShortenedAndReported();
    void ClosingDuringARunStopsAtOnce();
    void SideBySide_data();
    void SideBySide();
    void ClosingWhileSeveralConvertersRun();
    void SameNamesSideBySide();
    void RealConverterOverMixedList_data();
    void RealConverterOverMixedList();
    void OddHeadersConvertAtTheirSize();
    void BrokenRuntimeFolderIsPassedOver_data();
    void BrokenRuntimeFolderIsPassedOver();
    void ReRunKeepsOnlyUnchangedThumbnails_data();
    void ReRunKeepsOnlyUnchangedThumbnails();
    void OnlyNewOrChangedPhotos_data();
    void OnlyNewOrChangedPhotos();
    void KeptFilesInTheClosingBox();
    void OutcomeMessageInGerman_data();
    void OutcomeMessageInGerman();
    void RunInGerman();
    void KeptSubfolderSwappedForALink_data();
    void KeptSubfolderSwappedForALink();
    void NameTooLongIsSaidSo();

  private:
    // As the program starts: English reads its plural forms ("1 thumbnail was") from its file.
    std::optional<Translations> english_;
    std::unique_ptr<QTemporaryDir> temp_;  // TEMP of the run: the converter's folder goes here
    QByteArray saved_temp_;
    std::unique_ptr<ScriptedToolkit> toolkit_ptr_;  // fresh per test: an end request sticks
    ScriptedToolkit& toolkit() { return *toolkit_ptr_; }
    // The run as the window starts it, every converter's command line kept in command_lines_.
    RunReport Convert(ListEntriesView& list, const ConversionOptionsView& options,
                      ProgressDisplay& bar, const ConverterLoader& load_converter) {
        return StartConverting(toolkit(), busy_, list, options, bar, load_converter,
                               [this](const QString& line) {
                                   command_lines_ << line;
                                   if (on_converter_start_) {
                                       on_converter_start_(static_cast<int>(command_lines_.size()));
                                   }
                               });
    }
    // Called with the count of converters started so far, as each starts.
    std::function<void(int started)> on_converter_start_;
    BusyFlag busy_;  // the window's flag, held by a run
    QStringList command_lines_;
};

void RunTest::initTestCase() {
    english_.emplace(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::English));
}

void RunTest::init() {
    ClearSettingsStore();
    temp_ = std::make_unique<QTemporaryDir>();
    saved_temp_ = qgetenv("TEMP");
    qputenv("TEMP", QFile::encodeName(temp_->path()));
    toolkit_ptr_ = std::make_unique<ScriptedToolkit>();
    toolkit().SetApplicationTitle(QStringLiteral("Marrowlake"));
    command_lines_.clear();
    on_converter_start_ = {};
}

void RunTest::cleanup() {
    // No run leaves its converter folder behind.
    QVERIFY(QDir(temp_->path()).isEmpty());
    QVERIFY(!busy_.IsSet());
    saved_temp_.isNull() ? qunsetenv("TEMP") : qputenv("TEMP", saved_temp_);
}

void RunTest::Refusals_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<SaveTarget>("save");
    QTest::addColumn<bool>("folder_exists");
    QTest::addColumn<QString>("message");  // empty: the run goes ahead
    QTest::newRow("empty list") << 0 << SaveTarget::ChosenFolder << true << "No files added.";
    QTest::newRow("missing output folder")
        << 1 << SaveTarget::ChosenFolder << false
        << "Folder does not exist. Please select another folder.";
    QTest::newRow("missing folder ignored beside originals")
        << 1 << SaveTarget::SourceFolder << false << "";
}

void RunTest::Refusals() {
    QFETCH(int, entries);
    QFETCH(SaveTarget, save);
    QFETCH(bool, folder_exists);
    QFETCH(QString, message);
    QTemporaryDir work;
    TestList list;
    for (int i = 0; i < entries; ++i) {
        list.entries << work.filePath(QStringLiteral("a.jpg"));
    }
    TestOptions options;
    options.save = save;
    options.folder = folder_exists ? work.path() : work.filePath(QStringLiteral("missing"));
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, StandInConverter);
    QCOMPARE(report.ran, message.isEmpty());
    QVERIFY(!toolkit().messages.isEmpty());
    const Toolkit::Message& shown = toolkit().messages.constLast();
    if (!message.isEmpty()) {
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(shown.text, message);
        QVERIFY(bar.texts.isEmpty());
        QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Default);
    } else {
        QVERIFY(shown.text.startsWith(QLatin1String("Done.")));
    }
    QCOMPARE(shown.title, QStringLiteral("Marrowlake"));
    // A refusal has no icon; a run's closing box warns only when a file was not converted.
    const bool warns = message.isEmpty() && shown.text != QLatin1String("Done.");
    QCOMPARE(shown.icon, warns ? Toolkit::Icon::Exclamation : Toolkit::Icon::None);
    QCOMPARE(shown.buttons, Toolkit::Buttons::Ok);
}

void RunTest::OutputPaths_data() {
    QTest::addColumn<SaveTarget>("save");
    QTest::addColumn<QString>("folder_suffix");  // appended to the existing output folder
    QTest::addColumn<QString>("expected");       // relative to the work folder
    QTest::newRow("folder box ends with a separator") << SaveTarget::ChosenFolder << "/"
                                                      << "out/a b.jpg";
    QTest::newRow("folder box without separator") << SaveTarget::ChosenFolder << ""
                                                  << "out/a b.jpg";
    QTest::newRow("beside the original") << SaveTarget::SourceFolder << "/"
                                         << "in/a b_thumb.jpg";
    // The chosen folder is the source's own (reached by another name): never the source itself.
    QTest::newRow("chosen folder is the source's") << SaveTarget::ChosenFolder << "/../in/"
                                                   << "out/../in/a b_thumb.jpg";
}

void RunTest::OutputPaths() {
    QFETCH(SaveTarget, save);
    QFETCH(QString, folder_suffix);
    QFETCH(QString, expected);
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("out")));
    const QString source = work.filePath(QStringLiteral("in/a b.jpg"));
    QVERIFY(WriteFile(source, MakeJpeg(40, 30)));
    TestList list;
    list.entries << source;
    TestOptions options;
    options.save = save;
    options.folder = work.filePath(QStringLiteral("out")) + folder_suffix;
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, StandInConverter);
    QCOMPARE(command_lines_.size(), 1);
    QVERIFY2(command_lines_.at(0).endsWith(QStringLiteral(" -thumb 20 15 -q 75 -o \"%1\" \"%2\"")
                                               .arg(work.filePath(expected), source)),
             qPrintable(command_lines_.at(0)));
}

void RunTest::BarAndOptionsPerFile() {
    QTemporaryDir work;
    TestList list;
    for (const char* name : {"one.jpg", "two.jpg", "three.jpg"}) {
        list.entries << work.filePath(QLatin1String(name));
        QVERIFY(WriteFile(list.entries.constLast(), MakeJpeg(100, 60)));
    }
    TestOptions options;
    options.folder = work.path();
    RecordingProgress bar;
    // A change made while the run goes on applies from the next file on: here, once the first
    // file's converter has started. One converter at a time, so the next file is prepared only
    // after that.
    QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("1")));
    QTemporaryDir marks;
    toolkit().on_pump = [&] {
        if (MarkCount(marks.path()) >= 1) {
            options.fixed_quality = 40;
            options.size = 10;
        }
    };
    const RunReport report = Convert(list, options, bar, MarkingConverter(marks.path()));
    QCOMPARE(report.files, 3);
    QCOMPARE(command_lines_.size(), 3);
    QVERIFY(command_lines_.at(0).contains(QLatin1String(" -thumb 50 30 -q 75 ")));
    QVERIFY(command_lines_.at(1).contains(QLatin1String(" -thumb 10 6 -q 40 ")));
    QVERIFY(command_lines_.at(2).contains(QLatin1String(" -thumb 10 6 -q 40 ")));
    QCOMPARE(bar.values.size(), 4);
    QCOMPARE(bar.values.at(0), 1.0 / 3.0 * 100.0);
    QCOMPARE(bar.values.at(1), 2.0 / 3.0 * 100.0);
    QCOMPARE(bar.values.at(2), 100.0);
    QCOMPARE(bar.values.at(3), 0.0);
    QVERIFY(bar.texts.contains(QStringLiteral("Processing: two.jpg")));
    QCOMPARE(bar.Text(), QStringLiteral("Progress Bar"));
    QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Default);
}

void RunTest::SecondClickIsIgnored() {
    QTemporaryDir work;
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"a.jpg", "b.jpg"}));
    TestOptions options;
    options.folder = work.path();
    RecordingProgress bar;
    QList<RunReport> inner;
    toolkit().on_pump = [&] {
        QVERIFY(busy_.IsSet());
        inner.append(Convert(list, options, bar, StandInConverter));
    };
    const RunReport report = Convert(list, options, bar, StandInConverter);
    QVERIFY(!inner.isEmpty());
    for (const RunReport& ignored : inner) {
        QVERIFY(!ignored.ran);
    }
    QCOMPARE(command_lines_.size(), 2);
    QCOMPARE(toolkit().messages.size(), 1);  // the one closing box
}

void RunTest::FailedStepStartsNoConverter_data() {
    QTest::addColumn<QualityMode>("quality");
    QTest::addColumn<int>("reports");
    // Each unreadable file fails its size step (156); with Smart-Detect also its header step
    // (134), and the empty one its length step (136), which the damaged one passes on the
    // previous file's figures.
    QTest::newRow("fixed quality") << QualityMode::Fixed << 2;
    QTest::newRow("smart-detect") << QualityMode::SmartDetect << 5;
}

// A file whose size (or quality) cannot be read gets its error reports, then no converter:
// nothing may be made from the previous file's size and quality. The files around it convert.
void RunTest::FailedStepStartsNoConverter() {
    QFETCH(QualityMode, quality);
    QFETCH(int, reports);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QTemporaryDir work;
    TestList list;
    const QStringList names{"first.jpg", "damaged.jpg", "empty.jpg", "last.jpg"};
    const QList<QByteArray> contents{MakeJpeg(100, 60), QByteArray("\xFF\xD8\xFF\xE0 no more"),
                                     QByteArray(), MakeJpeg(80, 40)};
    for (int i = 0; i < names.size(); ++i) {
        list.entries << work.filePath(QStringLiteral("in/") + names[i]);
        QVERIFY(WriteFile(list.entries.constLast(), contents[i]));
    }
    TestOptions options;
    options.folder = work.filePath(QStringLiteral("out"));
    options.quality = quality;
    QVERIFY(QDir().mkpath(options.folder));
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QCOMPARE(command_lines_.size(), 2);
    QVERIFY(command_lines_.at(0).contains(QLatin1String("first.jpg")));
    QVERIFY(command_lines_.at(1).contains(QLatin1String("last.jpg")));
    QCOMPARE(ErrorReports(toolkit()).size(), reports);
    QCOMPARE(report.failures.size(), 2);
    QCOMPARE(report.failures.at(0).path, list.entries.at(1));
    QCOMPARE(report.failures.at(1).path, list.entries.at(2));
    QVERIFY(report.failures.at(0).reason.startsWith(QLatin1String("Invalid picture")));
    QCOMPARE(QDir(options.folder).entryList(QDir::Files), QStringList({"first.jpg", "last.jpg"}));
    QCOMPARE(toolkit().messages.constLast().text,
             QStringLiteral("Done.\n2 of 4 files could not be converted."));
}

// A thumbnail the converter cannot make (a side over its 65500) is refused at the size step
// with a reason naming the limit; no converter starts for it, no error box shows, and the
// files around it convert.
void RunTest::BeyondTheConvertersLimitsStartsNoConverter() {
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QTemporaryDir work;
    TestList list;
    list.entries << work.filePath(QStringLiteral("strip.png"));
    QImage strip(200000, 1, QImage::Format_RGB888);
    strip.fill(Qt::darkGreen);
    QVERIFY(strip.save(list.entries.constLast(), "PNG"));
    QVERIFY(AddSmallPictures(list, work, {QStringLiteral("after.jpg")}));
    TestOptions options;
    options.folder = work.filePath(QStringLiteral("out"));
    options.size = 50;
    QVERIFY(QDir().mkpath(options.folder));
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QCOMPARE(command_lines_.size(), 1);
    QVERIFY(command_lines_.at(0).contains(QLatin1String("after.jpg")));
    QCOMPARE(ErrorReports(toolkit()), QStringList());
    QCOMPARE(report.failures.size(), 1);
    QCOMPARE(report.failures.at(0).path, list.entries.at(0));
    QCOMPARE(report.failures.at(0).reason,
             QStringLiteral("the thumbnail would be 100000 × 1 pixels, and the converter makes "
                            "no side longer than 65500 pixels"));
    QCOMPARE(list.rows.State(0), FileState::NotConverted);
    QCOMPARE(list.rows.Tip(0), report.failures.at(0).reason);
    QCOMPARE(QDir(options.folder).entryList(QDir::Files), QStringList({"after.jpg"}));
}

void RunTest::OpenFolder_data() {
    QTest::addColumn<SaveTarget>("save");
    QTest::addColumn<bool>("converts");                 // false: every file fails
    QTest::addColumn<bool>("subfolders");               // keep sub-folders: the files lie in two
    QTest::addColumn<Toolkit::FolderShown>("opening");  // what the desktop makes of it
    QTest::addColumn<bool>("offered");                  // "Open Folder" beside OK
    QTest::addColumn<QString>("told");                  // the box after "Open Folder"; empty: none
    const auto shown = Toolkit::FolderShown::Shown;
    QTest::newRow("into a folder")
        << SaveTarget::ChosenFolder << true << false << shown << true << QString();
    QTest::newRow("into sub-folders: the chosen folder opens")
        << SaveTarget::ChosenFolder << true << true << shown << true << QString();
    QTest::newRow("into a folder, no opener")
        << SaveTarget::ChosenFolder << true << false << Toolkit::FolderShown::NoOpener << true
        << "No program to open folders was found.";
    QTest::newRow("into a folder, the opener fails")
        << SaveTarget::ChosenFolder << true << false << Toolkit::FolderShown::OpenerFailed << true
        << "The folder %1 could not be opened: the desktop's program for opening folders "
           "reported a failure.";
    QTest::newRow("nothing written")
        << SaveTarget::ChosenFolder << false << false << shown << false << QString();
    QTest::newRow("beside the originals")
        << SaveTarget::SourceFolder << true << false << shown << false << QString();
}

// After a run that wrote into the chosen folder, "Open Folder" hands that folder to the
// desktop's file manager, also when the thumbnails went into sub-folders of it; where there is
// no file manager, or it fails, a box says so instead of nothing happening.
void RunTest::OpenFolder() {
    QFETCH(SaveTarget, save);
    QFETCH(bool, converts);
    QFETCH(bool, subfolders);
    QFETCH(Toolkit::FolderShown, opening);
    QFETCH(bool, offered);
    QFETCH(QString, told);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QTemporaryDir work;
    TestList list;
    if (converts) {
        const QStringList names =
            subfolders ? QStringList{"in/x/a.jpg", "in/y/b.jpg"} : QStringList{"a.jpg", "b.jpg"};
        QVERIFY(AddSmallPictures(list, work, names));
    } else {
        list.entries << work.filePath(QStringLiteral("strip.png"));
        QImage strip(140000, 1, QImage::Format_RGB888);
        strip.fill(Qt::darkGreen);
        QVERIFY(strip.save(list.entries.constLast(), "PNG"));
    }
    QVERIFY(SaveKeepSubfolders(subfolders));
    TestOptions options;
    options.save = save;
    options.folder = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(options.folder));
    toolkit().folder_opening = opening;
    toolkit().message_answers << Toolkit::Answer::OpenFolder;
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QCOMPARE(report.failures.isEmpty(), converts);
    QCOMPARE(report.results_folder, offered ? options.folder : QString());
    if (subfolders) {
        QVERIFY(QFileInfo::exists(work.filePath(QStringLiteral("out/x/a.jpg"))));
    }
    QVERIFY(!toolkit().messages.isEmpty());
    const Toolkit::Message& closing =
        toolkit().messages.at(toolkit().messages.size() - (told.isEmpty() ? 1 : 2));
    QVERIFY(closing.text.startsWith(QLatin1String("Done.")));
    QCOMPARE(closing.buttons, offered ? Toolkit::Buttons::OkOpenFolder : Toolkit::Buttons::Ok);
    QCOMPARE(toolkit().opened_folders, offered ? QStringList{options.folder} : QStringList());
    if (!told.isEmpty()) {
        const Toolkit::Message& box = toolkit().messages.constLast();
        QCOMPARE(box.text, told.contains(QLatin1String("%1")) ? told.arg(options.folder) : told);
        QCOMPARE(box.buttons, Toolkit::Buttons::Ok);
    }
}

// The name holds an earlier thumbnail of the same photo, so the run lets the converter replace
// it; while the converter is held stopped, a user's file takes the name (a sync client, a file
// manager). The converter, checking at the replacement, keeps that file; the run moves the
// thumbnail to "(2)" and reports the new name.
void RunTest::ReplaceRaceKeepsTheUsersFile() {
    QTemporaryDir work;
    TestList list;
    list.entries << work.filePath(QStringLiteral("in/a.jpg"));
    QVERIFY(WriteFile(list.entries.at(0), MakeJpeg(100, 60)));
    const QString out = work.filePath(QStringLiteral("out"));
    const QString name = QDir(out).filePath(QStringLiteral("a.jpg"));
    QVERIFY(QDir().mkpath(out));
    QCOMPARE(RunThumbnailer(ThumbArgs(8, 6, 85, name, list.entries.at(0))).exit_code, 0);
    // The real converter, which stops itself before it begins: the test decides when it runs.
    const QByteArray held = QStringLiteral(
                                "#!/bin/sh\n[ \"$1\" = --version ] || kill -STOP $$\n"
                                "exec '%1' \"$@\"\n")
                                .arg(ThumbnailerPath())
                                .toUtf8();
    const QByteArray users_file("a user's own picture, copied here during the run");
    bool swapped = false;
    // Each converter waits stopped until the test lets it go on; the first one only after the
    // user's file took its name.
    toolkit().on_pump = [&] {
        for (const qint64 pid : ChildProcessIds(out)) {
            if (!ReadFile(QStringLiteral("/proc/%1/stat").arg(pid)).contains(") T ")) {
                continue;
            }
            if (!swapped) {
                // Put in place as a new file, as copying programs do.
                QVERIFY(WriteFile(name + QStringLiteral(".part"), users_file));
                QVERIFY(::rename(QFile::encodeName(name + QStringLiteral(".part")).constData(),
                                 QFile::encodeName(name).constData()) == 0);
                swapped = true;
            }
            ::kill(static_cast<pid_t>(pid), SIGCONT);
        }
    };
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    const RunReport report =
        Convert(list, options, bar, [&] { return std::optional<QByteArray>(held); });
    QVERIFY(swapped);
    QCOMPARE(ReadFile(name), users_file);
    const QString second = QDir(out).filePath(QStringLiteral("a (2).jpg"));
    QCOMPARE(QImageReader(second).size(), QSize(50, 30));
    QCOMPARE(command_lines_.size(), 2);
    QVERIFY(command_lines_.at(0).contains(QLatin1String(" -replace-own -thumb ")));
    QVERIFY(command_lines_.at(1).contains(QLatin1String(" -n -thumb ")));
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(report.renamed.size(), 1);
    QCOMPARE(report.renamed.at(0).output, second);
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a (2).jpg", "a.jpg"}));
}

// The sources lie on a share that stalls every read of one of them for 3 s: the run reads
// that file's header off the window thread, so the window's events keep running throughout,
// and every file is converted.
void RunTest::StalledShareKeepsTheWindowAnswering() {
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString share = work.filePath(QStringLiteral("share"));
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(backing) && QDir().mkpath(share) && QDir().mkpath(out));
    TestList list;
    for (const char* name : {"a.jpg", "slow.jpg", "c.jpg"}) {
        QVERIFY(WriteFile(QDir(backing).filePath(QLatin1String(name)), MakeJpeg(120, 80)));
        list.entries << QDir(share).filePath(QLatin1String(name));
    }
    const MountedShare mounted(backing, share, {QStringLiteral("slow.jpg"), QStringLiteral("3")});
    if (!mounted.Why().isEmpty()) {
        QSKIP(qPrintable(mounted.Why()));
    }
    TestOptions options;
    options.folder = out;
    options.quality = QualityMode::SmartDetect;
    RecordingProgress bar;
    const PumpGaps gaps(toolkit());
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QVERIFY2(gaps.ElapsedMs() >= 3000, "the share did not stall");
    QVERIFY2(gaps.LongestMs() < 1000,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(gaps.LongestMs())));
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a.jpg", "c.jpg", "slow.jpg"}));
}

// The output folder lies on a share whose every first look-up of a name there stalls 2 s (the
// folder's check, the name's choice, the written thumbnail's check): all of them run off the
// window thread, so the window's events keep running throughout, and the file is converted.
void RunTest::StalledOutputFolderKeepsTheWindowAnswering() {
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to run");
#endif
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString share = work.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(backing + QStringLiteral("/out")) && QDir().mkpath(share));
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"a.jpg"}));
    const MountedShare mounted(backing, share, {QStringLiteral("out"), "2", "folder"});
    if (!mounted.Why().isEmpty()) {
        QSKIP(qPrintable(mounted.Why()));
    }
    TestOptions options;
    options.folder = share + QStringLiteral("/out");
    RecordingProgress bar;
    const PumpGaps gaps(toolkit());
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QVERIFY2(gaps.ElapsedMs() >= 2000, "the share did not stall");
    QVERIFY2(gaps.LongestMs() < 1000,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(gaps.LongestMs())));
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(QDir(backing + QStringLiteral("/out")).entryList(QDir::Files), QStringList({"a.jpg"}));
}

// TEMP lies on a share that would stall every read of the converter: the converter goes to a
// local folder instead, where its starts read nothing from the share, and the share is left as
// it was; the window's events keep running throughout.
void RunTest::TempOnAStalledShareKeepsTheWindowAnswering() {
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to run");
#endif
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString share = work.filePath(QStringLiteral("share"));
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(backing) && QDir().mkpath(share) && QDir().mkpath(out));
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"in/a.jpg", "in/b.jpg"}));
    const MountedShare mounted(backing, share, {QStringLiteral("thumbnailer"), "1"});
    if (!mounted.Why().isEmpty()) {
        QSKIP(qPrintable(mounted.Why()));
    }
    qputenv("TEMP", QFile::encodeName(share));
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    const PumpGaps gaps(toolkit());
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    qputenv("TEMP", QFile::encodeName(temp_->path()));
    QVERIFY2(gaps.LongestMs() < 1000,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(gaps.LongestMs())));
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(command_lines_.size(), 2);
    QVERIFY2(!command_lines_.constFirst().startsWith("\"" + share),
             qPrintable(command_lines_.constFirst()));
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({"a.jpg", "b.jpg"}));
    QCOMPARE(QDir(backing).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// Esc while a source's read, or the output folder's check, waits on a stalled share: the call
// is abandoned, the file is not reached and no converter starts; the closing box says so
// without waiting for the share.
void RunTest::EscDuringAStalledReadStopsAtOnce_data() {
    QTest::addColumn<bool>("output_stalls");
    QTest::newRow("a source's read") << false;
    QTest::newRow("the output folder's check") << true;
}
void RunTest::EscDuringAStalledReadStopsAtOnce() {
    QFETCH(bool, output_stalls);
    QTemporaryDir work;
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString share = work.filePath(QStringLiteral("share"));
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(backing) && QDir().mkpath(share) && QDir().mkpath(out));
    QVERIFY(WriteFile(QDir(backing).filePath(QStringLiteral("slow.jpg")), MakeJpeg(120, 80)));
    TestList list;
    list.entries << QDir(share).filePath(QStringLiteral("slow.jpg"));
    QVERIFY(QDir().mkpath(backing + QStringLiteral("/out")));
    constexpr int kStallSeconds = 30;
    const MountedShare mounted(
        backing, share,
        output_stalls ? QStringList{QStringLiteral("out"), QString::number(kStallSeconds), "folder"}
                      : QStringList{QStringLiteral("slow.jpg"), QString::number(kStallSeconds)});
    if (!mounted.Why().isEmpty()) {
        QSKIP(qPrintable(mounted.Why()));
    }
    QElapsedTimer clock;
    int pumps = 0;
    toolkit().on_pump = [&] {
        // Pumps come only from the wait for the stalled call: Esc once it has waited a while.
        if (++pumps == 20) {
            toolkit().RequestStop();
        }
    };
    TestOptions options;
    options.folder = output_stalls ? share + QStringLiteral("/out") : out;
    options.quality = QualityMode::SmartDetect;
    RecordingProgress bar;
    clock.start();
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QVERIFY2(clock.elapsed() < kStallSeconds * 1000 / 2, "the run waited for the share");
    QVERIFY(report.stopped);
    QCOMPARE(report.reached, 0);
    QVERIFY(command_lines_.isEmpty());
    QCOMPARE(toolkit().messages.size(), 1);
    QCOMPARE(toolkit().messages.at(0).text, QStringLiteral("Stopped after 0 of 1 files."));
    QVERIFY(QDir(out).isEmpty());
}

// Names at the system's 255-byte limit: "_thumb" or " (2)" would pass it, so the stem is
// shortened to fit, and the thumbnail counts as saved under a new name.
void RunTest::LongNamesAreShortenedAndReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("beside");  // saved beside the original, else into out/ (name taken)
    QTest::addColumn<QString>("thumbnail");
    QTest::newRow("250 bytes beside the original")
        << QString(246, QLatin1Char('a')) + ".jpg" << true
        << "in/" + QString(245, QLatin1Char('a')) + "_thumb.jpg";
    QTest::newRow("255 bytes, its name taken")
        << QString(251, QLatin1Char('b')) + ".jpg" << false
        << "out/" + QString(247, QLatin1Char('b')) + " (2).jpg";
}

void RunTest::LongNamesAreShortenedAndReported() {
    QFETCH(QString, name);
    QFETCH(bool, beside);
    QFETCH(QString, thumbnail);
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("out"));
    TestList list;
    list.entries << work.filePath(QStringLiteral("in/") + name);
    QVERIFY(WriteFile(list.entries.at(0), MakeJpeg(40, 20)));
    QVERIFY(WriteFile(QDir(out).filePath(name), QByteArray("a user's file")));
    TestOptions options;
    options.folder = out;
    options.save = beside ? SaveTarget::SourceFolder : SaveTarget::ChosenFolder;
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(report.renamed.size(), 1);
    QCOMPARE(report.renamed.at(0).output, work.filePath(thumbnail));
    QCOMPARE(QImageReader(work.filePath(thumbnail)).size(), QSize(20, 10));
    QCOMPARE(ReadFile(QDir(out).filePath(name)), QByteArray("a user's file"));
}

void RunTest::NoConverterIsReportedOnce_data() {
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("problem");
    QTest::newRow("no converter in the program")
        << false << true << 112 << "this program holds no converter";
    // A folder that cannot be used is passed over; a converter that starts in none of them is
    // reported with the first folder's reason.
    QTest::newRow("converter starts nowhere")
        << true << false << 116 << "Cannot start the converter in ";
}

void RunTest::NoConverterIsReportedOnce() {
    QFETCH(bool, embedded);
    QFETCH(bool, starts);
    QFETCH(int, step);
    QFETCH(QString, problem);
    QTemporaryDir work;
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"a.jpg", "b.jpg"}));
    TestOptions options;
    options.folder = work.path();
    RecordingProgress bar;
    const ConverterLoader not_a_program = [] {
        return std::optional<QByteArray>("neither a program nor a script\n");
    };
    const ConverterLoader loader = !embedded ? [] { return std::optional<QByteArray>(); }
                                   : starts  ? ConverterLoader(StandInConverter)
                                             : not_a_program;
    Convert(list, options, bar, loader);
    const QStringList reports = ErrorReports(toolkit());
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.at(0).contains(QStringLiteral("PushButton2_Click at line %1\n").arg(step)),
             qPrintable(reports.at(0)));
    const Toolkit::Message& done = toolkit().messages.constLast();
    QCOMPARE(done.text, QStringLiteral("Done.\n2 of 2 files could not be converted."));
    const QStringList details = done.details.split(QLatin1Char('\n'));
    QCOMPARE(details.size(), 3);
    QVERIFY2(
        details.at(0).startsWith(QStringLiteral("The converter could not be started: ") + problem),
        qPrintable(details.at(0)));
    QCOMPARE(details.at(1), list.entries.at(0) + QStringLiteral(" — could not be started"));
    QCOMPARE(details.at(2), list.entries.at(1) + QStringLiteral(" — could not be started"));
}

void RunTest::OutcomeMessageText_data() {
    QTest::addColumn<int>("reached");  // 0: not stopped
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("details");
    const QString failed = QStringLiteral(
        "/in/a.jpg — damaged or incomplete JPEG (Premature end of input file)\n"
        "/in/b.jpg — Invalid picture");
    QTest::newRow("all converted") << 0 << 0 << 0 << "Done."
                                   << "";
    QTest::newRow("two failed") << 0 << 2 << 0 << "Done.\n2 of 10 files could not be converted."
                                << failed;
    QTest::newRow("one renamed")
        << 0 << 0 << 1
        << "Done.\n1 thumbnail was saved under a new name so that no file was replaced."
        << "/d1/x.jpg → /out/x (2).jpg";
    QTest::newRow("two failed, two renamed")
        << 0 << 2 << 2
        << "Done.\n2 of 10 files could not be converted.\n2 thumbnails were saved under new names "
           "so that no file was replaced."
        << failed + "\n/d1/x.jpg → /out/x (2).jpg\n/d2/x.jpg → /out/x (3).jpg";
    QTest::newRow("stopped") << 4 << 0 << 0 << "Stopped after 4 of 10 files."
                             << "";
    QTest::newRow("stopped before the first") << -1 << 0 << 0 << "Stopped after 0 of 10 files."
                                              << "";
    QTest::newRow("stopped, failures among those reached")
        << 4 << 2 << 1
        << "Stopped after 4 of 10 files.\n2 of 4 files could not be converted.\n1 thumbnail was "
           "saved under a new name so that no file was replaced."
        << failed + "\n/d1/x.jpg → /out/x (2).jpg";
}

void RunTest::OutcomeMessageText() {
    QFETCH(int, reached);
    QFETCH(int, failures);
    QFETCH(int, renamed);
    QFETCH(QString, text);
    QFETCH(QString, details);
    RunReport report;
    report.files = 10;
    report.stopped = reached != 0;
    report.reached = std::max(reached, 0);
    const QList<FileFailure> all_failures{
        {QStringLiteral("/in/a.jpg"),
         QStringLiteral("damaged or incomplete JPEG (Premature end of input file)")},
        {QStringLiteral("/in/b.jpg"), QStringLiteral("Invalid picture")}};
    const QList<RenamedOutput> all_renamed{
        {QStringLiteral("/d1/x.jpg"), QStringLiteral("/out/x (2).jpg")},
        {QStringLiteral("/d2/x.jpg"), QStringLiteral("/out/x (3).jpg")}};
    report.failures = all_failures.first(failures);
    report.renamed = all_renamed.first(renamed);
    const Toolkit::Message message = OutcomeMessage(report);
    QCOMPARE(message.text, text);
    QCOMPARE(message.details, details);
    // Any file not converted brings the warning icon; renamed files alone do not.
    QCOMPARE(message.icon, failures > 0 ? Toolkit::Icon::Exclamation : Toolkit::Icon::None);
    QCOMPARE(message.buttons, Toolkit::Buttons::Ok);
    // Thumbnails written into a chosen folder: "Open Folder" beside OK, whatever else happened.
    report.results_folder = QStringLiteral("/out");
    QCOMPARE(OutcomeMessage(report).buttons, Toolkit::Buttons::OkOpenFolder);
    QCOMPARE(OutcomeMessage(report).text, text);
}

void RunTest::LostNameMovesOn_data() {
    QTest::addColumn<bool>("name_taken");
    QTest::newRow("the name is taken meanwhile") << true;
    QTest::newRow("refused with nothing there") << false;
}

// A stand-in converter whose first start finds the name absent when the run chose it but
// refuses it (exit 3), as the converter does when a file appears there before its rename.
void RunTest::LostNameMovesOn() {
    QFETCH(bool, name_taken);
    QTemporaryDir work;
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"in/a.jpg"}));
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const QString marked = work.filePath(QStringLiteral("marked.jpg"));
    QVERIFY(WriteFile(marked, WithComment(MakeJpeg(10, 10), "Marrowlake Imaging thumbnail")));
    const QString once = work.filePath(QStringLiteral("once"));
    const QByteArray script =
        QStringLiteral(
            "#!/bin/sh\n"
            "[ \"$1\" = --version ] && exit 0\n"
            "for arg; do [ \"$prev\" = -o ] && out=$arg; prev=$arg; in=$arg; done\n"
            "if [ ! -e '%1' ]; then\n"
            "  : > '%1'\n"
            "  %2\n"
            "  echo \"thumbnailer: $in: $out already exists\" >&2; exit 3\n"
            "fi\n"
            "cp '%3' \"$out\"\n")
            .arg(once, name_taken ? QStringLiteral("echo mine > \"$out\"") : QStringLiteral(":"),
                 marked)
            .toUtf8();
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    const RunReport report =
        Convert(list, options, bar, [&] { return std::optional<QByteArray>(script); });
    const QString first = QDir(out).filePath(QStringLiteral("a.jpg"));
    const QString second = QDir(out).filePath(QStringLiteral("a (2).jpg"));
    QVERIFY2(command_lines_.at(0).contains(
                 QStringLiteral(" -n -thumb 10 10 -q 75 -o \"%1\" ").arg(first)),
             qPrintable(command_lines_.at(0)));
    if (name_taken) {
        QCOMPARE(command_lines_.size(), 2);
        QVERIFY(command_lines_.at(1).contains(
            QStringLiteral(" -n -thumb 10 10 -q 75 -o \"%1\" ").arg(second)));
        QCOMPARE(ReadFile(first), QByteArray("mine\n"));
        QCOMPARE(ReadFile(second), ReadFile(marked));
        QVERIFY(report.failures.isEmpty());
        QCOMPARE(report.renamed.size(), 1);
        QCOMPARE(report.renamed.at(0).source, list.entries.at(0));
        QCOMPARE(report.renamed.at(0).output, second);
    } else {
        // Refused for another reason: the file failed; no other name is tried.
        QCOMPARE(command_lines_.size(), 1);
        QCOMPARE(report.failures.size(), 1);
        QCOMPARE(
            report.failures.at(0).reason,
            QStringLiteral("the thumbnail could not be written (%1 already exists)").arg(first));
        QVERIFY(report.renamed.isEmpty());
        QVERIFY(QDir(out).isEmpty());
    }
}

void RunTest::ClosingDuringARunStopsAtOnce() {
    QTemporaryDir work;
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"a.jpg", "b.jpg", "c.jpg"}));
    TestOptions options;
    options.folder = work.path();
    RecordingProgress bar;
    // The second converter keeps running until it is killed; one at a time, so the third file is
    // never reached (several at once: ClosingWhileSeveralConvertersRun).
    QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("1")));
    QTemporaryDir marks;
    bool folder_seen = false;
    toolkit().on_pump = [&] {
        // The window is closed while the second file is being converted.
        if (MarkCount(marks.path()) == 2 && !toolkit().EndRequested()) {
            folder_seen = !QDir(temp_->path()).isEmpty();
            toolkit().RequestEnd();
        }
    };
    const RunReport report = Convert(list, options, bar, MarkingConverter(marks.path(), 2));
    QVERIFY(folder_seen);
    QVERIFY(report.ended_early);
    QCOMPARE(command_lines_.size(), 2);
    QVERIFY(toolkit().messages.isEmpty());  // no "Done.", no report
    QVERIFY(!bar.texts.contains(QStringLiteral("Processing: c.jpg")));
    QVERIFY(!bar.values.contains(0.0));  // the bar is not reset either
}

void RunTest::SideBySide_data() {
    QTest::addColumn<int>("converters");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

// K converters through the slow stand-in, which runs the real converter once the test lets it
// go. A converter is let go only when every slot that can be busy is busy, the latest started
// first, so with K > 1 they end out of list order; outcomes, rows and the box stay in list order.
void RunTest::SideBySide() {
    QFETCH(int, converters);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to run");
#endif
    QVERIFY(SaveSetting(SettingKey::Converters, QString::number(converters)));
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("thumbs"));
    QVERIFY(QDir().mkpath(out));
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), ThumbnailerPath());
    const QByteArray damaged = MakeJpeg(200, 150);
    struct Source {
        QString name;
        QByteArray bytes;
        QSize thumbnail;  // empty: cannot be converted
    };
    const QList<Source> sources{
        {QStringLiteral("1.jpg"), MakeJpeg(80, 60), QSize(40, 30)},
        {QStringLiteral("2.jpg"), damaged.left(damaged.size() / 2), QSize()},
        {QStringLiteral("3.jpg"), MakeJpeg(60, 80), QSize(30, 40)},
        {QStringLiteral("4.jpg"), QByteArray("no picture\n"), QSize()},
        {QStringLiteral("5.jpg"), MakeJpeg(100, 50), QSize(50, 25)},
        {QStringLiteral("6.jpg"), MakeJpeg(30, 30), QSize(15, 15)},
    };
    TestList list;
    for (const Source& source : sources) {
        list.entries << work.filePath(QStringLiteral("in/") + source.name);
        QVERIFY(WriteFile(list.entries.constLast(), source.bytes));
    }
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;

    int most_held = 0;
    toolkit().on_pump = [&] {
        const QStringList held = stand_in.Held();
        most_held = std::max(most_held, static_cast<int>(held.size()));
        int judged = 0;
        for (int row = 0; row < list.rows.Count(); ++row) {
            const FileState state = list.rows.State(row);
            judged += state == FileState::Converted || state == FileState::NotConverted;
            // A row no converter reached yet waits.
            if (list.rows.Number(row) == 0) {
                QCOMPARE(state, FileState::Waiting);
            }
        }
        for (const QString& name : held) {
            QCOMPARE(list.StateOf(work.filePath(QStringLiteral("in/") + name)),
                     FileState::Converting);
        }
        const int can_be_busy = std::min(converters, static_cast<int>(sources.size()) - judged);
        if (can_be_busy > 0 && held.size() == can_be_busy) {
            stand_in.Release(held.constLast());
        }
    };
    const RunReport report =
        Convert(list, options, bar, [] { return std::optional(SlowStandIn::Script()); });

    QCOMPARE(most_held, converters);
    // Each converter takes a second thread only while the batch leaves a processor for it.
    const bool one_thread = converters * 2 > QThread::idealThreadCount();
    for (const QString& line : command_lines_) {
        QCOMPARE(line.contains(QLatin1String(" -threads 1 -thumb ")), one_thread);
    }
    QStringList failed;
    for (int i = 0; i < sources.size(); ++i) {
        const QString thumbnail = QDir(out).filePath(sources.at(i).name);
        if (sources.at(i).thumbnail.isEmpty()) {
            QVERIFY2(!QFileInfo::exists(thumbnail), qPrintable(thumbnail));
            QCOMPARE(list.rows.State(i), FileState::NotConverted);
            QVERIFY(!list.rows.Tip(i).isEmpty());
            failed << list.entries.at(i);
        } else {
            QCOMPARE(QImageReader(thumbnail).size(), sources.at(i).thumbnail);
            QCOMPARE(list.rows.State(i), FileState::Converted);
            QCOMPARE(list.rows.Tip(i), QDir::toNativeSeparators(thumbnail));
        }
    }
    const Toolkit::Message& done = toolkit().messages.constLast();
    QCOMPARE(done.text, QStringLiteral("Done.\n2 of 6 files could not be converted."));
    const QStringList details = done.details.split(QLatin1Char('\n'));
    QCOMPARE(details.size(), 2);
    QVERIFY2(
        details.at(0).startsWith(failed.at(0) + QStringLiteral(" — damaged or incomplete JPEG (")),
        qPrintable(details.at(0)));
    QVERIFY2(details.at(1).startsWith(failed.at(1) + QStringLiteral(" — ")),
             qPrintable(details.at(1)));
    QCOMPARE(report.failures.size(), 2);
    // Each file's share, in list order, then the bar's rest.
    QCOMPARE(bar.values, (QList<double>{1.0 / 6.0 * 100.0, 2.0 / 6.0 * 100.0, 3.0 / 6.0 * 100.0,
                                        4.0 / 6.0 * 100.0, 5.0 / 6.0 * 100.0, 100.0, 0.0}));
    QCOMPARE(bar.Text(), QStringLiteral("Progress Bar"));
}

// Closing the window while three converters run kills all three, removes the converter folder
// (cleanup() checks) and leaves no file in the output folder.
void RunTest::ClosingWhileSeveralConvertersRun() {
#ifndef Q_OS_LINUX
    QSKIP("looks for the processes in /proc");
#endif
    QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("3")));
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("thumbs"));
    QVERIFY(QDir().mkpath(out));
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), ThumbnailerPath());
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    bool all_alive = false;
    toolkit().on_pump = [&] {
        if (stand_in.Held().size() == 3 && !toolkit().EndRequested()) {
            all_alive = ChildProcessesWithArgument(list.entries.at(2)) > 0;
            toolkit().RequestEnd();
        }
    };
    const RunReport report =
        Convert(list, options, bar, [] { return std::optional(SlowStandIn::Script()); });
    QVERIFY(all_alive);
    QVERIFY(report.ended_early);
    QCOMPARE(ChildProcessesWithArgument(work.path()), 0);
    QVERIFY(toolkit().messages.isEmpty());
    QVERIFY(QDir(out).isEmpty());
    QVERIFY(!bar.texts.contains(QStringLiteral("Processing: d.jpg")));
}

// Three sources of one name converted at once: each name is taken before its converter starts,
// so they get a.jpg, "a (2).jpg" and "a (3).jpg" in list order, however the converters end.
void RunTest::SameNamesSideBySide() {
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to run");
#endif
    QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("3")));
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("thumbs"));
    QVERIFY(QDir().mkpath(out));
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"d1/a.jpg", "d2/a.jpg", "d3/a.jpg"}));
    // The stand-in's markers are named after the source, the same for all three: they go by the
    // go-for-all, given once the three run at once.
    const SlowStandIn stand_in(work.filePath(QStringLiteral("markers")), ThumbnailerPath());
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    int converting_at_once = 0;
    toolkit().on_pump = [&] {
        converting_at_once = std::max(converting_at_once, list.CountIn(FileState::Converting));
        if (converting_at_once == 3 && !stand_in.AllReleased()) {
            stand_in.ReleaseAll();
        }
    };
    const RunReport report =
        Convert(list, options, bar, [] { return std::optional(SlowStandIn::Script()); });
    QCOMPARE(converting_at_once, 3);
    const QStringList names{"a.jpg", "a (2).jpg", "a (3).jpg"};
    QCOMPARE(command_lines_.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString output = QDir(out).filePath(names.at(i));
        QVERIFY2(command_lines_.at(i).contains(QStringLiteral(" -o \"%1\" ").arg(output)),
                 qPrintable(command_lines_.at(i)));
        QCOMPARE(QImageReader(output).size(), QSize(10, 10));
        QCOMPARE(list.rows.Tip(i), output);
    }
    QVERIFY(report.failures.isEmpty());
    QCOMPARE(report.renamed.size(), 2);
    QCOMPARE(report.renamed.at(0).output, QDir(out).filePath(names.at(1)));
    QCOMPARE(report.renamed.at(1).output, QDir(out).filePath(names.at(2)));
}

void RunTest::RealConverterOverMixedList_data() {
    QTest::addColumn<SaveTarget>("save");
    QTest::addColumn<QualityMode>("quality");
    QTest::newRow("chosen folder, smart-detect")
        << SaveTarget::ChosenFolder << QualityMode::SmartDetect;
    QTest::newRow("chosen folder, fixed") << SaveTarget::ChosenFolder << QualityMode::Fixed;
    QTest::newRow("beside originals, smart-detect")
        << SaveTarget::SourceFolder << QualityMode::SmartDetect;
    QTest::newRow("beside originals, fixed") << SaveTarget::SourceFolder << QualityMode::Fixed;
}

void RunTest::RealConverterOverMixedList() {
    QFETCH(SaveTarget, save);
    QFETCH(QualityMode, quality);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QVERIFY2(LoadEmbeddedConverter(), "the converter is not embedded in the program");

    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("thumbs"));
    QVERIFY(QDir().mkpath(out));
    struct Source {
        QString name;
        QByteArray bytes;
        QSize thumbnail;  // empty: the file cannot be converted
    };
    const QByteArray damaged = MakeJpeg(200, 150);
    const QList<Source> sources{
        {QStringLiteral("landscape.jpg"), MakeJpeg(240, 160), QSize(120, 80)},
        {QStringLiteral("portrait.JPG"), MakeJpeg(90, 151), QSize(45, 76)},
        {QStringLiteral("gray.jpg"), MakeJpeg(64, 50, true), QSize(32, 25)},
        {QStringLiteral("damaged.jpg"), damaged.left(damaged.size() / 2), QSize()},
        {QStringLiteral("notes.jpg"), QByteArray("not a picture at all\n"), QSize()},
        {QStringLiteral("Fotos mit Ä/schöne Grüße 1.jpg"), MakeJpeg(101, 99), QSize(50, 50)},
    };
    TestList list;
    for (const Source& source : sources) {
        const QString path = work.filePath(QStringLiteral("in/") + source.name);
        QVERIFY(WriteFile(path, source.bytes));
        list.entries << path;
    }
    TestOptions options;
    options.save = save;
    options.folder = out + QLatin1Char('/');
    options.quality = quality;
    options.fixed_quality = 60;
    options.size = 50;
    RecordingProgress bar;

    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);

    // Originals are never changed, whichever option was chosen.
    for (int i = 0; i < sources.size(); ++i) {
        QCOMPARE(ReadFile(list.entries.at(i)), sources.at(i).bytes);
    }
    QStringList failed;
    for (int i = 0; i < sources.size(); ++i) {
        const QFileInfo source(list.entries.at(i));
        const QString thumbnail =
            save == SaveTarget::ChosenFolder
                ? QDir(out).filePath(source.fileName())
                : source.dir().filePath(source.completeBaseName() + QStringLiteral("_thumb.") +
                                        source.suffix());
        if (!sources.at(i).thumbnail.isEmpty()) {
            QImageReader reader(thumbnail);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), sources.at(i).thumbnail);
        } else {
            QVERIFY2(!QFileInfo::exists(thumbnail), qPrintable(thumbnail));
            failed << list.entries.at(i);
        }
    }
    const QString gray = save == SaveTarget::ChosenFolder
                             ? QDir(out).filePath(QStringLiteral("gray.jpg"))
                             : work.filePath(QStringLiteral("in/gray_thumb.jpg"));
    QCOMPARE(QImageReader(gray).read().format(), QImage::Format_Grayscale8);
    // The honest closing box: which files failed, and why.
    QCOMPARE(report.failures.size(), failed.size());
    const Toolkit::Message& done = toolkit().messages.constLast();
    QCOMPARE(done.text,
             QStringLiteral("Done.\n%1 of 6 files could not be converted.").arg(failed.size()));
    const QStringList details = done.details.split(QLatin1Char('\n'));
    QCOMPARE(details.size(), failed.size());
    for (int i = 0; i < failed.size(); ++i) {
        QVERIFY2(details.at(i).startsWith(failed.at(i) + QStringLiteral(" — ")),
                 qPrintable(details.at(i)));
    }
    // Damaged data is the converter's finding; a file that is no picture fails the run's own
    // size steps, each reported once in the error box.
    const QString damaged_line =
        details.at(failed.indexOf(work.filePath(QStringLiteral("in/damaged.jpg"))));
    // In plain words: the path once, the library's message in a sentence, no program name.
    QCOMPARE(damaged_line, work.filePath(QStringLiteral("in/damaged.jpg")) +
                               QStringLiteral(" — damaged or incomplete JPEG (Premature end of "
                                              "input file)"));
    const QStringList reports = ErrorReports(toolkit());
    QCOMPARE(reports.size(), quality == QualityMode::SmartDetect ? 2 : 1);
    QVERIFY(reports.constLast().contains(QLatin1String("PushButton2_Click at line 156")));
    QCOMPARE(bar.Value(), 0.0);
    QCOMPARE(bar.Text(), QStringLiteral("Progress Bar"));
}

// JPEGs the decoder takes with a warning or a long header: the window reads their size as the
// converter does, and the run writes each at exactly its size.
void RunTest::OddHeadersConvertAtTheirSize() {
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QVERIFY2(LoadEmbeddedConverter(), "the converter is not embedded in the program");
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("thumbs"));
    QVERIFY(QDir().mkpath(out));
    const QByteArray photo = MakeJpeg(240, 160);
    TestList list;
    for (const auto& [name, bytes] :
         {std::pair{QStringLiteral("stray.jpg"), WithStrayBytes(photo)},
          std::pair{QStringLiteral("metadata.jpg"), WithMetadataSegments(photo, 300, 4100)}}) {
        const QString path = work.filePath(name);
        QVERIFY(WriteFile(path, bytes));
        list.entries << path;
    }
    TestOptions options;
    options.folder = out + QLatin1Char('/');
    options.size = 50;
    RecordingProgress bar;

    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);

    QVERIFY(report.failures.isEmpty());
    QCOMPARE(ErrorReports(toolkit()), QStringList());
    QCOMPARE(toolkit().messages.constLast().text, QStringLiteral("Done."));
    for (const QString& name : {QStringLiteral("stray.jpg"), QStringLiteral("metadata.jpg")}) {
        QCOMPARE(QImageReader(QDir(out).filePath(name)).size(), QSize(120, 80));
    }
}

void RunTest::BrokenRuntimeFolderIsPassedOver_data() {
    QTest::addColumn<BrokenKind>("kind");
    QTest::newRow("missing") << BrokenKind::kMissing;
    QTest::newRow("a file") << BrokenKind::kFile;
    QTest::newRow("noexec") << BrokenKind::kNoExec;
    QTest::newRow("full") << BrokenKind::kFull;
}

// A runtime folder that cannot hold a running converter costs no file: the run converts through
// the next folder (here TMPDIR, the test's folder; TEMP is not set).
void RunTest::BrokenRuntimeFolderIsPassedOver() {
    QFETCH(BrokenKind, kind);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QTemporaryDir work;
    BrokenFolder runtime;
    if (const QString why = runtime.Make(kind, work.filePath(QStringLiteral("runtime")));
        !why.isEmpty()) {
        QSKIP(qPrintable(why));
    }
    const QByteArray saved_runtime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray saved_tmpdir = qgetenv("TMPDIR");
    qunsetenv("TEMP");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(work.filePath(QStringLiteral("runtime"))));
    qputenv("TMPDIR", QFile::encodeName(temp_->path()));
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"in/a.jpg", "in/b.jpg", "in/c.jpg"}));
    TestOptions options;
    options.folder = work.filePath(QStringLiteral("out/"));
    QVERIFY(QDir().mkpath(options.folder));
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    saved_runtime.isNull() ? qunsetenv("XDG_RUNTIME_DIR")
                           : qputenv("XDG_RUNTIME_DIR", saved_runtime);
    saved_tmpdir.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", saved_tmpdir);

    QCOMPARE(toolkit().messages.constLast().text, QStringLiteral("Done."));
    QCOMPARE(command_lines_.size(), 3);
    QVERIFY2(command_lines_.constFirst().startsWith("\"" + temp_->path() + "/marrowlake-"),
             qPrintable(command_lines_.constFirst()));
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        QCOMPARE(QImageReader(QDir(options.folder).filePath(name)).size(), QSize(10, 10));
    }
}

void RunTest::ReRunKeepsOnlyUnchangedThumbnails_data() {
    QTest::addColumn<QString>("between");  // what happens to the folders between the two runs
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("the photos listed through a linked folder") << "linked";
    QTest::newRow("a thumbnail rotated in place") << "rotated";
    QTest::newRow("a photo with a copied mark") << "copied mark";
    QTest::newRow("a killed converter's temporary file") << "leftover";
}

// A second run over the same photos replaces its own thumbnails, by whatever path the photos
// are listed, and nothing else: a thumbnail changed since, or a user's photo carrying a copied
// mark, is kept, and the new thumbnail takes the next name, reported. A killed converter's
// temporary file in the folder goes.
void RunTest::ReRunKeepsOnlyUnchangedThumbnails() {
    QFETCH(QString, between);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"in/a.jpg", "in/b.jpg"}));
    TestOptions options;
    options.folder = out + QLatin1Char('/');
    RecordingProgress bar;
    QCOMPARE(Convert(list, options, bar, LoadEmbeddedConverter).renamed.size(), 0);
    const QString a = QDir(out).filePath(QStringLiteral("a.jpg"));
    const QString b = QDir(out).filePath(QStringLiteral("b.jpg"));
    QVERIFY(IsThumbnailOf(a, list.entries.at(0)));

    QString changed;  // the thumbnail name whose file must be kept
    const QString leftover = QDir(out).filePath(QStringLiteral(".marrowlake-tmp-00c0ffee"));
    if (between == "linked") {
        QVERIFY(
            QFile::link(work.filePath(QStringLiteral("in")), work.filePath(QStringLiteral("via"))));
        list.entries = QStringList{work.filePath(QStringLiteral("via/a.jpg")),
                                   work.filePath(QStringLiteral("via/b.jpg"))};
    } else if (between == "rotated") {
        const ProcessResult turned = RunProgram("jpegtran", {"-copy", "all", "-rotate", "90", a});
        QCOMPARE(turned.exit_code, 0);
        QVERIFY(WriteFile(a, turned.out));
        changed = a;
    } else if (between == "copied mark") {
        const QByteArray thumbnail = ReadFile(b);
        const qsizetype at = thumbnail.indexOf(QByteArray("\xFF\xFE", 2));
        const int length = (static_cast<unsigned char>(thumbnail[at + 2]) << 8) |
                           static_cast<unsigned char>(thumbnail[at + 3]);
        QVERIFY(WriteFile(b, WithComment(MakeJpeg(30, 30), thumbnail.mid(at + 4, length - 2))));
        changed = b;
    } else if (between == "leftover") {
        QVERIFY(WriteFile(leftover, QByteArray("\xFF\xD8\xFF\xE0", 4)));
    }
    const QByteArray kept_bytes = changed.isEmpty() ? QByteArray() : ReadFile(changed);
    toolkit().messages.clear();
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);

    QVERIFY(report.failures.isEmpty());
    QVERIFY(!QFileInfo::exists(leftover));
    if (changed.isEmpty()) {
        QCOMPARE(toolkit().messages.constLast().text, QStringLiteral("Done."));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList({"a.jpg", "b.jpg"}));
        return;
    }
    QCOMPARE(ReadFile(changed), kept_bytes);
    const QString renamed =
        QDir(out).filePath(QFileInfo(changed).completeBaseName() + QStringLiteral(" (2).jpg"));
    QCOMPARE(report.renamed.size(), 1);
    QCOMPARE(report.renamed.at(0).output, renamed);
    QCOMPARE(QImageReader(renamed).size(), QSize(10, 10));
    QCOMPARE(toolkit().messages.constLast().text,
             QStringLiteral(
                 "Done.\n1 thumbnail was saved under a new name so that no file was replaced."));
}

void RunTest::OnlyNewOrChangedPhotos_data() {
    QTest::addColumn<QString>("between");        // what happens between the two runs
    QTest::addColumn<bool>("skip");              // "Only new or changed photos" for the second run
    QTest::addColumn<QStringList>("converted");  // the second run's, by thumbnail name
    QTest::addColumn<QString>("text");           // its closing box
    const QStringList all = {"a.jpg", "b.jpg", "c.jpg"};
    QTest::newRow("nothing") << "nothing" << true << QStringList()
                             << "Done.\n3 thumbnails were already up to date.";
    QTest::newRow("nothing, option off") << "nothing" << false << all << "Done.";
    QTest::newRow("one photo edited, one added")
        << "edited and added" << true << QStringList{"b.jpg", "d.jpg"}
        << "Done.\n2 thumbnails were already up to date.";
    QTest::newRow("one photo touched to the nanosecond")
        << "touched" << true << QStringList{"c.jpg"}
        << "Done.\n2 thumbnails were already up to date.";
    // The first converter into the folder sweeps it, though the first file there was current.
    QTest::newRow("a killed converter's temporary file, one photo touched")
        << "leftover and touched" << true << QStringList{"c.jpg"}
        << "Done.\n2 thumbnails were already up to date.";
    QTest::newRow("quality changed") << "quality" << true << all << "Done.";
    QTest::newRow("size changed") << "size" << true << all << "Done.";
    QTest::newRow("file dates kept now") << "keep dates" << true << all << "Done.";
    // Changed after the converter wrote it: the user's now, kept, as without the option.
    QTest::newRow("a thumbnail rotated in place")
        << "rotated" << true << QStringList{"a (2).jpg"}
        << "Done.\n2 thumbnails were already up to date.\n1 thumbnail was saved under a new name "
           "so that no file was replaced.";
}

// A re-run with "Only new or changed photos" starts no converter for a photo whose thumbnail was
// made from it as it is now with the same settings; the row says so, the box counts it, and
// everything else is converted as without the option, into the same names.
void RunTest::OnlyNewOrChangedPhotos() {
    QFETCH(QString, between);
    QFETCH(bool, skip);
    QFETCH(QStringList, converted);
    QFETCH(QString, text);
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    QTemporaryDir work;
    const QString out = work.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    TestList list;
    QVERIFY(AddSmallPictures(list, work, {"in/a.jpg", "in/b.jpg", "in/c.jpg"}));
    TestOptions options;
    options.folder = out + QLatin1Char('/');
    RecordingProgress bar;
    // The first run writes the marks the second reads, whatever the option says.
    QVERIFY(SaveSkipUpToDate(true));
    QVERIFY(Convert(list, options, bar, LoadEmbeddedConverter).failures.isEmpty());
    QCOMPARE(command_lines_.size(), 3);
    QVERIFY(SaveSkipUpToDate(skip));

    const QString a = QDir(out).filePath(QStringLiteral("a.jpg"));
    const QString leftover = QDir(out).filePath(QStringLiteral(".marrowlake-tmp-00c0ffee"));
    if (between == "leftover and touched") {
        QVERIFY(WriteFile(leftover, QByteArray("\xFF\xD8\xFF\xE0", 4)));
    }
    if (between == "edited and added") {
        // Bytes after the picture's end: another size, the same picture.
        QVERIFY(WriteFile(list.entries.at(1), MakeJpeg(20, 20) + QByteArray(16, '\0')));
        QVERIFY(AddSmallPictures(list, work, {"in/d.jpg"}));
    } else if (between.endsWith("touched")) {
        QVERIFY(TouchOneNanosecond(list.entries.at(2)));
    } else if (between == "quality") {
        options.fixed_quality = 76;
    } else if (between == "size") {
        options.size = 60;
    } else if (between == "keep dates") {
        QVERIFY(SaveKeepFileDates(true));
    } else if (between == "rotated") {
        const ProcessResult turned = RunProgram("jpegtran", {"-copy", "all", "-rotate", "90", a});
        QCOMPARE(turned.exit_code, 0);
        QVERIFY(WriteFile(a, turned.out));
    }
    command_lines_.clear();
    toolkit().messages.clear();
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);

    QVERIFY(report.failures.isEmpty());
    QStringList started;
    for (const QString& line : std::as_const(command_lines_)) {
        started << QFileInfo(line.section(QLatin1Char('"'), 3, 3)).fileName();
    }
    QCOMPARE(started, converted);
    QCOMPARE(toolkit().messages.constLast().text, text);
    QCOMPARE(report.up_to_date, list.entries.size() - converted.size());
    QCOMPARE(list.CountIn(FileState::UpToDate), report.up_to_date);
    QCOMPARE(list.CountIn(FileState::Converted), converted.size());
    QVERIFY(!QFileInfo::exists(leftover));
    // Every thumbnail is current now, under the names of the first run.
    for (const QString& source : std::as_const(list.entries)) {
        const QString name = between == "rotated" && source == list.entries.at(0)
                                 ? QStringLiteral("a (2).jpg")
                                 : QFileInfo(source).fileName();
        ConverterCall call;
        call.width = between == "size" ? 12 : 10;
        call.height = call.width;
        call.quality = options.fixed_quality;
        call.keep_date = between == "keep dates";
        QVERIFY2(IsUpToDateThumbnail(QDir(out).filePath(name), source, ConverterRequest(call)),
                 qPrintable(name));
    }
}

void RunTest::KeptFilesInTheClosingBox() {
    RunReport report;
    report.ran = true;
    report.files = 3;
    report.kept = {{QStringLiteral("/t/a.jpg"), QStringLiteral("/t/a (2).jpg")}};
    const Toolkit::Message one = OutcomeMessage(report);
    QCOMPARE(one.text, QStringLiteral("Done.\n1 file that came to a thumbnail's name while it was "
                                      "replaced was kept under a new name."));
    QCOMPARE(one.details, QStringLiteral("/t/a.jpg → /t/a (2).jpg"));
    report.kept << RenamedOutput{QStringLiteral("/t/b.jpg"), QStringLiteral("/t/b (3).jpg")};
    report.renamed = {{QStringLiteral("/p/b.jpg"), QStringLiteral("/t/b (2).jpg")}};
    const Toolkit::Message two = OutcomeMessage(report);
    QCOMPARE(two.text,
             QStringLiteral("Done.\n1 thumbnail was saved under a new name so that no file was "
                            "replaced.\n2 files that came to thumbnails' names while they were "
                            "replaced were kept under new names."));
    QCOMPARE(two.details, QStringLiteral("/p/b.jpg → /t/b (2).jpg\n/t/a.jpg → /t/a (2).jpg\n"
                                         "/t/b.jpg → /t/b (3).jpg"));
}

void RunTest::OutcomeMessageInGerman_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("reached");  // 0: not stopped
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("renamed");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("text");
    QTest::newRow("done") << 3 << 0 << 0 << 0 << 0 << "Fertig.";
    QTest::newRow("one of two failed, one renamed, one kept")
        << 2 << 0 << 1 << 1 << 1
        << "Fertig.\n1 von 2 Dateien konnte nicht umgewandelt werden.\n1 Vorschaubild wurde "
           "unter einem neuen Namen gespeichert, damit keine Datei ersetzt wurde.\n1 Datei, die "
           "während des Ersetzens unter dem Namen eines Vorschaubilds auftauchte, wurde unter "
           "einem neuen Namen aufbewahrt.";
    QTest::newRow("two of three failed, two renamed, two kept")
        << 3 << 0 << 2 << 2 << 2
        << "Fertig.\n2 von 3 Dateien konnten nicht umgewandelt werden.\n2 Vorschaubilder wurden "
           "unter neuen Namen gespeichert, damit keine Datei ersetzt wurde.\n2 Dateien, die "
           "während des Ersetzens unter den Namen von Vorschaubildern auftauchten, wurden unter "
           "neuen Namen aufbewahrt.";
    QTest::newRow("the only file failed") << 1 << 0 << 1 << 0 << 0
                                          << "Fertig.\n1 von 1 Datei konnte nicht umgewandelt "
                                             "werden.";
    QTest::newRow("stopped, every file reached failed")
        << 3 << 2 << 2 << 0 << 0
        << "Nach 2 von 3 Dateien angehalten.\n2 von 2 Dateien konnten nicht umgewandelt werden.";
    QTest::newRow("stopped in a run of one")
        << 1 << -1 << 0 << 0 << 0 << "Nach 0 von 1 Datei angehalten.";
}

// German counts take their German plural form, each from the number it goes with; the details
// keep their paths and arrows.
void RunTest::OutcomeMessageInGerman() {
    QFETCH(int, files);
    QFETCH(int, reached);
    QFETCH(int, failures);
    QFETCH(int, renamed);
    QFETCH(int, kept);
    QFETCH(QString, text);
    const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
    QCOMPARE(german.Language(), QStringLiteral("de"));
    RunReport report;
    report.files = files;
    report.stopped = reached != 0;
    report.reached = std::max(reached, 0);
    for (int i = 0; i < failures; ++i) {
        report.failures << FileFailure{QStringLiteral("/in/%1.jpg").arg(i), QStringLiteral("x")};
    }
    for (int i = 0; i < renamed; ++i) {
        report.renamed << RenamedOutput{QStringLiteral("/in/r%1.jpg").arg(i),
                                        QStringLiteral("/out/r%1 (2).jpg").arg(i)};
    }
    for (int i = 0; i < kept; ++i) {
        report.kept << RenamedOutput{QStringLiteral("/out/k%1.jpg").arg(i),
                                     QStringLiteral("/out/k%1 (2).jpg").arg(i)};
    }
    const Toolkit::Message message = OutcomeMessage(report);
    QCOMPARE(message.text, text);
    const QStringList details = message.details.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(details.size(), failures + renamed + kept);
    if (failures > 0) {
        QCOMPARE(details.first(), QStringLiteral("/in/0.jpg — x"));
    }
    if (kept > 0) {
        QCOMPARE(details.last(), QStringLiteral("/out/k%1.jpg → /out/k%1 (2).jpg").arg(kept - 1));
    }
}

// A whole run under German: a damaged picture's error report and reason, a thumbnail saved
// under a new name, the bar and the closing box are German, while the report's location line
// and step number and the converter's command line are the same data as in English.
void RunTest::RunInGerman() {
#ifndef MARROWLAKE_EXPECT_CONVERTER
    QSKIP("this build has no converter to embed yet");
#endif
    const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
    QCOMPARE(german.Language(), QStringLiteral("de"));
    QTemporaryDir work;
    const QString good = work.filePath(QStringLiteral("in/a.jpg"));
    const QString damaged = work.filePath(QStringLiteral("in/damaged.jpg"));
    QVERIFY(WriteFile(good, MakeJpeg(40, 30)));
    QVERIFY(WriteFile(damaged, QByteArray("\xFF\xD8\xFF\xE0 no more")));
    // A user's own file holds the planned name.
    const QString users = work.filePath(QStringLiteral("out/a.jpg"));
    QVERIFY(WriteFile(users, MakeJpeg(8, 8)));
    TestList list;
    list.entries << good << damaged;
    TestOptions options;
    options.folder = work.filePath(QStringLiteral("out"));
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);

    const QString renamed = work.filePath(QStringLiteral("out/a (2).jpg"));
    QCOMPARE(command_lines_.size(), 1);
    const QString& command_line = command_lines_.at(0);
    QVERIFY2(command_line.contains(QLatin1String(" -n ")) &&
                 command_line.endsWith(
                     QStringLiteral(" -thumb 20 15 -q 75 -o \"%1\" \"%2\"").arg(renamed, good)),
             qPrintable(command_line));
    QVERIFY(bar.texts.contains(QStringLiteral("Verarbeitung: damaged.jpg")));
    QCOMPARE(bar.Text(), shared_text::Translated(shared_text::kProgressBarIdle));
    QCOMPARE(toolkit().messages.size(), 2);
    const Toolkit::Message& error = toolkit().messages.at(0);
    QCOMPARE(error.title, QStringLiteral("Anwendungsfehler"));
    QVERIFY2(error.text.startsWith(QStringLiteral(
                 "Ungültiges Bild: beschädigter Dateikopf\nin "
                 "Corvandel2021/08/31.Form1.PushButton2_Click at line 156\n\nBitte senden Sie ")),
             qPrintable(error.text));
    const Toolkit::Message& done = toolkit().messages.at(1);
    QCOMPARE(done.text, QStringLiteral("Fertig.\n1 von 2 Dateien konnte nicht umgewandelt "
                                       "werden.\n1 Vorschaubild wurde unter einem neuen Namen "
                                       "gespeichert, damit keine Datei ersetzt wurde."));
    QCOMPARE(done.details, damaged +
                               QStringLiteral(" — Ungültiges Bild: beschädigter Dateikopf\n") +
                               good + QStringLiteral(" → ") + renamed);
    QCOMPARE(report.failures.size(), 1);
    QVERIFY(QFileInfo::exists(renamed));
}

void RunTest::KeptSubfolderSwappedForALink_data() {
    QTest::addColumn<int>("swap_at");  // the converter start at which out/roll1 becomes a link
    QTest::addColumn<QStringList>("failed");
    QTest::newRow("after the window's check") << 1 << QStringList{"a.jpg", "b.jpg"};
    QTest::newRow("between two files of the folder") << 2 << QStringList{"b.jpg"};
}

// Keep sub-folders: a sub-folder swapped for a link to a folder elsewhere, after the window made
// and checked it or between two of its files, never gets a thumbnail through the link; the file
// the converter was started for says why.
void RunTest::KeptSubfolderSwappedForALink() {
    QFETCH(int, swap_at);
    QFETCH(QStringList, failed);
    QTemporaryDir work;
    TestList list;
    for (const char* name : {"Big/roll1/a.jpg", "Big/roll1/b.jpg", "Big/roll2/c.jpg"}) {
        list.entries << work.filePath(QLatin1String(name));
        QVERIFY(WriteFile(list.entries.constLast(), MakeJpeg(40, 20)));
    }
    const QString out = work.filePath(QStringLiteral("out"));
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(SaveSetting(SettingKey::KeepSubfolders, QStringLiteral("True")));
    // One at a time: the second file's converter starts after the first one's has ended.
    QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("1")));
    QString swapped_source;
    on_converter_start_ = [&](int started) {
        if (started == swap_at) {
            swapped_source = list.entries.at(started - 1);
            QVERIFY(QDir(out + "/roll1").removeRecursively());
            QVERIFY(QFile::link(elsewhere, out + "/roll1"));
        }
    };
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QVERIFY(QDir(elsewhere).isEmpty());
    QCOMPARE(QImageReader(out + "/roll2/c.jpg").size(), QSize(20, 10));
    QStringList failed_names;
    for (const FileFailure& failure : report.failures) {
        failed_names << QFileInfo(failure.path).fileName();
        if (failure.path == swapped_source) {
            QCOMPARE(failure.reason, "the sub-folder " + out +
                                         "/roll1 is a symbolic link or not a folder, so the "
                                         "thumbnail is not saved through it");
        }
    }
    QCOMPARE(failed_names, failed);
    QVERIFY(QFileInfo(out + "/roll1").isSymLink());
}

// A planned name longer than the system takes is said to be too long, not that no name was
// free, and no converter starts for it.
void RunTest::NameTooLongIsSaidSo() {
    QTemporaryDir work;
    QString out = work.path();
    while (out.size() < PATH_MAX - 150) {
        out += "/" + QString(100, QLatin1Char('d'));
    }
    QVERIFY(QDir().mkpath(out));
    TestList list;
    list.entries << work.filePath("in/" + QString(240, QLatin1Char('n')) + ".jpg");
    QVERIFY(WriteFile(list.entries.at(0), MakeJpeg(40, 20)));
    TestOptions options;
    options.folder = out;
    RecordingProgress bar;
    const RunReport report = Convert(list, options, bar, LoadEmbeddedConverter);
    QCOMPARE(report.failures.size(), 1);
    QCOMPARE(report.failures.at(0).reason,
             QStringLiteral("The thumbnail's name is too long for the file system"));
    QVERIFY(command_lines_.isEmpty());
}

QTEST_MAIN(RunTest)
#include "run_test.moc"
