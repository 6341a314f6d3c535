// "Start Converting" through the real window: the list, the options and the bar as the user
// sets them, the real embedded converter, and closing the window in the middle of a run.
#include <signal.h>

#include <optional>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "app/main_window.h"
#include "base/settings.h"
#include "base/translations.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/child_processes.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/slow_stand_in.h"
#include "tests/support/started_window.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(FileState)

namespace {

// Everything in a folder, links and folders too, by name.
QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A thumbnail the converter made at path, from a picture of its own.
// A thumbnail an earlier run made at path, of the source at `of` (which need not exist now).
void MakeOurThumbnail(const QString& path, const QString& scratch, const QString& of) {
    const QString source = QDir(scratch).filePath(QStringLiteral("source-for-earlier.jpg"));
    QVERIFY(WriteFile(source, MakeJpeg(40, 40)));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QCOMPARE(RunThumbnailer(QStringList{"-mark-source", of} + ThumbArgs(7, 7, 80, path, source))
                 .exit_code,
             0);
    QVERIFY(QFile::remove(source));
}

}  // namespace

class MainWindowRunTest : public QObject {
    Q_OBJECT

  private slots:
    // As the program starts: English reads its plural forms ("1 thumbnail was") from its file.
    void initTestCase() {
        english_.emplace(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::English));
    }
    void init() {
        started_.emplace();
        work_ = std::make_unique<QTemporaryDir>();
        temp_ = std::make_unique<QTemporaryDir>();
        // The run writes its converter under TEMP; the test watches that folder.
        qputenv("TEMP", temp_->path().toLocal8Bit());
        Restart();
    }
    void cleanup() {
        started_.reset();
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
        FileListView& list = *window().file_list();
        for (const Source& source : sources) {
            const QString path = work_->filePath("in/" + source.name);
            QVERIFY(WriteFile(path, source.bytes));
            list.Append(path);
        }

        OptionsPanel& options = *window().options();
        options.size_slider()->setValue(25);
        if (fixed_quality) {
            QTest::mouseClick(options.fixed_quality(), Qt::LeftButton);
            options.quality_slider()->setValue(70);
        }
        options.folder_box()->setText(out + "/");
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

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
        QCOMPARE(window().progress_bar()->value(), 0);
        QCOMPARE(window().progress_bar()->format(), QStringLiteral("Progress Bar"));
        QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Default);

        // The file that is no picture fails the steps that read its size (and its quality with
        // Smart-Detect); each is reported, and the run goes on.
        const qsizetype reports = fixed_quality ? 1 : 2;
        QCOMPARE(toolkit().messages.size(), reports + 1);
        for (qsizetype i = 0; i < reports; ++i) {
            QCOMPARE(toolkit().messages[i].title, QStringLiteral("Application Error"));
            QVERIFY(toolkit().messages[i].text.contains(
                "\nin Corvandel2021/08/31.Form1.PushButton2_Click at line "));
        }
        const Toolkit::Message& done = toolkit().messages.last();
        QCOMPARE(done.text, QStringLiteral("Done.\n2 of 6 files could not be converted."));
        QCOMPARE(done.title, QStringLiteral("Marrowlake"));
        const QStringList details = done.details.split('\n');
        QCOMPARE(details.size(), 2);
        // Each entry names its file once and says why in plain words: the library's message in
        // a sentence, never the converter's name.
        QCOMPARE(details[0], list.EntryText(4) + QStringLiteral(" — damaged or incomplete JPEG "
                                                                "(Premature end of input file)"));
        QVERIFY(details[1].startsWith(list.EntryText(5) + QStringLiteral(" — ")));
        for (const QString& entry : details) {
            QVERIFY2(!entry.contains(QLatin1String("thumbnailer")), qPrintable(entry));
            QCOMPARE(entry.count(QLatin1String("/in/")), 1);
        }
        // Thumbnails went into the chosen folder: the box offers to open it.
        QCOMPARE(done.buttons, Toolkit::Buttons::OkOpenFolder);
    }

    void EveryFileConvertedSaysDoneAlone() {
        const QString source = work_->filePath("in/one.jpg");
        QVERIFY(WriteFile(source, MakeJpeg(40, 30)));
        window().file_list()->Append(source);
        window().options()->folder_box()->setText(work_->path() + "/");
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
        QVERIFY(toolkit().messages.first().details.isEmpty());
        QCOMPARE(QImageReader(work_->filePath("one.jpg")).size(), QSize(16, 12));
    }

    // The list stays as it is for the whole run, even when another command (a folder added
    // during the run) has put the normal pointer back.
    void ListIsKeptDuringARun() {
        for (const char* name : {"a.jpg", "b.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(path, MakeJpeg(30, 20)));
            window().file_list()->Append(path);
        }
        window().options()->folder_box()->setText(work_->path() + "/");
        toolkit().on_pump = [&] {
            toolkit().SetPointer(Toolkit::Pointer::Default);
            window().findChild<QPushButton*>("PushButton4")->click();
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit().on_pump = nullptr;
        QCOMPARE(window().file_list()->Count(), 2);
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
        window().findChild<QPushButton*>("PushButton4")->click();
        QCOMPARE(window().file_list()->Count(), 0);
    }

    // Closing the window stops the converter and ends the run; nothing more is written.
    void ClosingDuringARunEndsIt() {
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(path, MakeJpeg(300, 200)));
            window().file_list()->Append(path);
        }
        window().options()->folder_box()->setText(out + "/");
        bool converter_was_there = false;
        toolkit().on_pump = [&] {
            if (window().progress_bar()->format().startsWith("Processing: b.jpg") &&
                !toolkit().EndRequested()) {
                converter_was_there = !QDir(temp_->path()).isEmpty();
                window().close();
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QVERIFY(toolkit().EndRequested());
        QVERIFY(converter_was_there);
        QVERIFY2(QDir(temp_->path()).isEmpty(), "the converter's folder was left behind");
        QVERIFY(toolkit().messages.isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(out).filePath("c.jpg")));
    }

    // "Save results in folder of original file" writes "<stem>_thumb<ext>" beside each source,
    // and after a restart a run at another size replaces those thumbnails, and only them.
    void FolderOfOriginalFile() {
        const QString in = work_->filePath("in");
        struct Source {
            QString name;
            QSize size;
            QString thumb;
            QSize at50;
            QSize at25;
        };
        const QList<Source> sources{
            {"a.jpg", {80, 60}, "a_thumb.jpg", {40, 30}, {20, 15}},
            {"tiny.jpg", {3, 3}, "tiny_thumb.jpg", {2, 2}, {1, 1}},
            {"a.b.JPG", {64, 48}, "a.b_thumb.JPG", {32, 24}, {16, 12}},
            {"nodot", {50, 30}, "nodot_thumb.jpg", {25, 15}, {12, 8}},
        };
        QStringList names;
        QList<QByteArray> originals;
        for (const Source& source : sources) {
            originals << MakeJpeg(source.size.width(), source.size.height());
            QVERIFY(WriteFile(QDir(in).filePath(source.name), originals.constLast()));
            names << source.name << source.thumb;
        }
        names.sort();
        for (const int size : {50, 25}) {
            for (const Source& source : sources) {
                window().file_list()->Append(QDir(in).filePath(source.name));
            }
            QTest::mouseClick(window().options()->save_beside_original(), Qt::LeftButton);
            window().options()->size_slider()->setValue(size);
            QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

            QCOMPARE(toolkit().messages.size(), 1);
            QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
            QVERIFY(toolkit().messages.first().details.isEmpty());
            QCOMPARE(Listing(in), names);
            for (int i = 0; i < sources.size(); ++i) {
                QCOMPARE(ReadFile(QDir(in).filePath(sources[i].name)), originals[i]);
                QCOMPARE(QImageReader(QDir(in).filePath(sources[i].thumb)).size(),
                         size == 50 ? sources[i].at50 : sources[i].at25);
            }
            Restart();
        }
    }

    // A chosen folder that is the source's own folder gives the same "_thumb" name.
    void ChosenFolderOfTheOriginal() {
        const QString in = work_->filePath("in");
        const QByteArray original = MakeJpeg(40, 20);
        QVERIFY(WriteFile(QDir(in).filePath("a.jpg"), original));
        window().file_list()->Append(QDir(in).filePath("a.jpg"));
        window().options()->folder_box()->setText(in + "/");
        window().options()->size_slider()->setValue(50);
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
        QCOMPARE(Listing(in), QStringList({"a.jpg", "a_thumb.jpg"}));
        QCOMPARE(ReadFile(QDir(in).filePath("a.jpg")), original);
        QCOMPARE(QImageReader(QDir(in).filePath("a_thumb.jpg")).size(), QSize(20, 10));
    }

    // Names already taken in the output folder: a user's file, links and a thumbnail of another
    // source are never replaced, an earlier thumbnail of the same source is, and two sources of
    // one name both get a thumbnail. A re-run after a restart gives the same names again.
    void CollisionsKeepTheUsersFiles() {
        const QString out = work_->filePath("out");
        const QString elsewhere = work_->filePath("elsewhere");
        const QByteArray user_a = MakeJpeg(30, 30);
        const QByteArray user_b = MakeJpeg(31, 31);
        QVERIFY(WriteFile(QDir(out).filePath("a.jpg"), user_a));
        QVERIFY(WriteFile(QDir(elsewhere).filePath("user_b.jpg"), user_b));
        QVERIFY(QFile::link(QDir(elsewhere).filePath("user_b.jpg"), QDir(out).filePath("b.jpg")));
        MakeOurThumbnail(QDir(out).filePath("c.jpg"), work_->path(), work_->filePath("d1/c.jpg"));
        MakeOurThumbnail(QDir(out).filePath("f.jpg"), work_->path(), work_->filePath("d0/f.jpg"));
        const QByteArray earlier_f = ReadFile(QDir(out).filePath("f.jpg"));
        MakeOurThumbnail(QDir(elsewhere).filePath("ours_e.jpg"), work_->path(),
                         work_->filePath("d1/e.jpg"));
        const QByteArray ours_e = ReadFile(QDir(elsewhere).filePath("ours_e.jpg"));
        QVERIFY(QFile::link(QDir(elsewhere).filePath("ours_e.jpg"), QDir(out).filePath("e.jpg")));

        const QStringList sources{"d1/a.jpg", "d2/a.jpg", "d1/b.jpg",
                                  "d1/c.jpg", "d1/e.jpg", "d1/f.jpg"};
        for (const QString& source : sources) {
            QVERIFY(WriteFile(work_->filePath(source), MakeJpeg(40, 40)));
        }
        const QStringList expected_details{
            work_->filePath("d1/a.jpg") + " → " + QDir(out).filePath("a (2).jpg"),
            work_->filePath("d2/a.jpg") + " → " + QDir(out).filePath("a (3).jpg"),
            work_->filePath("d1/b.jpg") + " → " + QDir(out).filePath("b (2).jpg"),
            work_->filePath("d1/e.jpg") + " → " + QDir(out).filePath("e (2).jpg"),
            work_->filePath("d1/f.jpg") + " → " + QDir(out).filePath("f (2).jpg"),
        };
        const QStringList expected_listing{"a (2).jpg", "a (3).jpg", "a.jpg", "b (2).jpg", "b.jpg",
                                           "c.jpg",     "e (2).jpg", "e.jpg", "f (2).jpg", "f.jpg"};
        for (int run = 0; run < 2; ++run) {
            for (const QString& source : sources) {
                window().file_list()->Append(work_->filePath(source));
            }
            window().options()->folder_box()->setText(out + "/");
            window().options()->size_slider()->setValue(run == 0 ? 50 : 25);
            QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

            QCOMPARE(toolkit().messages.size(), 1);
            const Toolkit::Message& done = toolkit().messages.first();
            QCOMPARE(done.text, QStringLiteral("Done.\n5 thumbnails were saved under new names so "
                                               "that no file was replaced."));
            QCOMPARE(done.details.split('\n'), expected_details);
            QCOMPARE(Listing(out), expected_listing);
            const QSize thumb = run == 0 ? QSize(20, 20) : QSize(10, 10);
            for (const char* name :
                 {"a (2).jpg", "a (3).jpg", "b (2).jpg", "c.jpg", "e (2).jpg", "f (2).jpg"}) {
                QCOMPARE(QImageReader(QDir(out).filePath(name)).size(), thumb);
            }
            QCOMPARE(ReadFile(QDir(out).filePath("a.jpg")), user_a);
            QCOMPARE(ReadFile(QDir(out).filePath("f.jpg")), earlier_f);
            QCOMPARE(QFileInfo(QDir(out).filePath("b.jpg")).symLinkTarget(),
                     QDir(elsewhere).filePath("user_b.jpg"));
            QCOMPARE(ReadFile(QDir(elsewhere).filePath("user_b.jpg")), user_b);
            QCOMPARE(QFileInfo(QDir(out).filePath("e.jpg")).symLinkTarget(),
                     QDir(elsewhere).filePath("ours_e.jpg"));
            QCOMPARE(ReadFile(QDir(elsewhere).filePath("ours_e.jpg")), ours_e);
            QCOMPARE(Listing(elsewhere), QStringList({"ours_e.jpg", "user_b.jpg"}));
            Restart();
        }
    }

    // A failure and a new name in one run: the failure is counted first, then the new name; the
    // failed file leaves no thumbnail under any name.
    void OneRenameAndOneFailure() {
        const QString out = work_->filePath("out");
        QVERIFY(WriteFile(QDir(out).filePath("x.jpg"), MakeJpeg(30, 30)));
        QVERIFY(WriteFile(QDir(out).filePath("broken.jpg"), MakeJpeg(30, 30)));
        const QByteArray whole = MakeJpeg(200, 150);
        QVERIFY(WriteFile(work_->filePath("in/x.jpg"), MakeJpeg(40, 40)));
        QVERIFY(WriteFile(work_->filePath("in/broken.jpg"), whole.left(whole.size() / 2)));
        window().file_list()->Append(work_->filePath("in/x.jpg"));
        window().file_list()->Append(work_->filePath("in/broken.jpg"));
        window().options()->folder_box()->setText(out + "/");
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QCOMPARE(toolkit().messages.size(), 1);
        const Toolkit::Message& done = toolkit().messages.first();
        QCOMPARE(done.text, QStringLiteral("Done.\n1 of 2 files could not be converted.\n1 "
                                           "thumbnail was saved under a new name so that no file "
                                           "was replaced."));
        const QStringList details = done.details.split('\n');
        QCOMPARE(details.size(), 2);
        QVERIFY2(details[0].startsWith(work_->filePath("in/broken.jpg") + " — "),
                 qPrintable(details[0]));
        QCOMPARE(details[1], work_->filePath("in/x.jpg") + " → " + QDir(out).filePath("x (2).jpg"));
        QCOMPARE(Listing(out), QStringList({"broken.jpg", "x (2).jpg", "x.jpg"}));
    }

    // JPEG, PNG and WebP sources, and a portrait photo stored sideways: each thumbnail at the
    // exact percentage of the picture as shown, in JPEG under a JPEG name, and "Done." alone.
    void EveryFormatComesOutRight() {
        const QString in = work_->filePath("in");
        const QString out = work_->filePath("out");
        QVERIFY(QDir().mkpath(out));
        QVERIFY(WriteFile(QDir(in).filePath("x.jpg"), MakeJpeg(300, 200)));
        QVERIFY(QImage(QSize(250, 150), QImage::Format_RGB32).save(QDir(in).filePath("aqua.png")));
        QCOMPARE(RunProgram("convert", {"-size", "640x400", "gradient:green-yellow",
                                        "webp:" + QDir(in).filePath("garden.webp")})
                     .exit_code,
                 0);
        // Stored 200 x 120 with its top-left corner red; orientation 6 shows it turned a
        // quarter to the right, so the red corner is seen at the top right.
        QImage stored(200, 120, QImage::Format_RGB32);
        stored.fill(Qt::gray);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                stored.setPixelColor(x, y, Qt::red);
            }
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && stored.save(&buffer, "JPEG", 95));
        const QByteArray exif6(
            "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
            "\0\0\0\0",
            32);
        QVERIFY(WriteFile(QDir(in).filePath("turned.jpg"),
                          jpeg.left(2) + QByteArray("\xFF\xE1\0\x22", 4) + exif6 + jpeg.mid(2)));
        for (const char* name : {"x.jpg", "aqua.png", "garden.webp", "turned.jpg"}) {
            window().file_list()->Append(QDir(in).filePath(name));
        }
        window().options()->size_slider()->setValue(40);
        window().options()->folder_box()->setText(out + "/");
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
        QCOMPARE(Listing(out), QStringList({"aqua.jpg", "garden.jpg", "turned.jpg", "x.jpg"}));
        const QList<QPair<QString, QSize>> expected{{"x.jpg", {120, 80}},
                                                    {"aqua.jpg", {100, 60}},
                                                    {"garden.jpg", {256, 160}},
                                                    {"turned.jpg", {48, 80}}};
        for (const auto& [name, size] : expected) {
            QImageReader reader(QDir(out).filePath(name));
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), size);
            QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
        }
        const QImage turned(QDir(out).filePath("turned.jpg"));
        QVERIFY(qRed(turned.pixel(44, 4)) > 200 && qGreen(turned.pixel(44, 4)) < 80);
        QVERIFY(qRed(turned.pixel(4, 4)) < 180);
    }

    // Two imports of different photos named alike into one folder keep both thumbnails; a
    // re-run of either list replaces only its own.
    void SameNamesFromTwoImports() {
        const QString web = work_->filePath("web");
        QVERIFY(QDir().mkpath(web));
        QVERIFY(WriteFile(work_->filePath("2019/IMG_0001.jpg"), MakeJpeg(100, 50)));
        QVERIFY(WriteFile(work_->filePath("2020/IMG_0001.jpg"), MakeJpeg(60, 90)));
        const auto run = [&](const QString& year, int percent) {
            toolkit().messages.clear();
            window().file_list()->Append(work_->filePath(year + "/IMG_0001.jpg"));
            window().options()->size_slider()->setValue(percent);
            window().options()->folder_box()->setText(web);
            QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
            QCOMPARE(toolkit().messages.size(), 1);
            Restart();
        };
        run("2019", 50);
        run("2020", 50);
        QCOMPARE(Listing(web), QStringList({"IMG_0001 (2).jpg", "IMG_0001.jpg"}));
        QCOMPARE(QImageReader(QDir(web).filePath("IMG_0001.jpg")).size(), QSize(50, 25));
        QCOMPARE(QImageReader(QDir(web).filePath("IMG_0001 (2).jpg")).size(), QSize(30, 45));

        for (const QString year : {"2019", "2020"}) {
            toolkit().messages.clear();
            window().file_list()->Append(work_->filePath(year + "/IMG_0001.jpg"));
            window().options()->size_slider()->setValue(20);
            window().options()->folder_box()->setText(web);
            QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
            QCOMPARE(toolkit().messages.size(), 1);
            // The second import's thumbnail goes to "(2)" again: a new name, reported.
            QCOMPARE(toolkit().messages.first().text,
                     year == "2019" ? QStringLiteral("Done.")
                                    : QStringLiteral("Done.\n1 thumbnail was saved under a new "
                                                     "name so that no file was replaced."));
            Restart();
        }
        QCOMPARE(Listing(web), QStringList({"IMG_0001 (2).jpg", "IMG_0001.jpg"}));
        QCOMPARE(QImageReader(QDir(web).filePath("IMG_0001.jpg")).size(), QSize(20, 10));
        QCOMPARE(QImageReader(QDir(web).filePath("IMG_0001 (2).jpg")).size(), QSize(12, 18));
    }

    // A drag during the run swaps the first entry (being converted or done) with the eighth
    // (waiting): every file listed at the start gets exactly one thumbnail, none is converted
    // twice, and the run ends with "Done." alone.
    void ReorderDuringTheRunConvertsEachFileOnce() {
        QVERIFY(SaveSetting(SettingKey::Converters, QStringLiteral("1")));
        Restart();
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        FileListView& list = *window().file_list();
        QStringList names;
        for (int i = 1; i <= 10; ++i) {
            names << QStringLiteral("%1.jpg").arg(i);
            const QString path = work_->filePath("in/" + names.constLast());
            QVERIFY(WriteFile(path, MakeJpeg(300, 200)));
            list.Append(path);
        }
        window().options()->folder_box()->setText(out + "/");
        const auto mouse = [&](QEvent::Type type, int row, Qt::MouseButtons held) {
            const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
            QMouseEvent event(type, at, list.viewport()->mapToGlobal(at),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(list.viewport(), &event);
        };
        bool dragged = false;
        toolkit().on_pump = [&] {
            if (!dragged && list.RowState(1) != FileState::Waiting) {
                dragged = true;
                mouse(QEvent::MouseButtonPress, 0, Qt::LeftButton);
                mouse(QEvent::MouseMove, 7, Qt::LeftButton);
                mouse(QEvent::MouseButtonRelease, 7, Qt::NoButton);
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit().on_pump = nullptr;

        QVERIFY(dragged);
        QCOMPARE(list.EntryText(1), work_->filePath("in/8.jpg"));
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
        names.sort();
        QCOMPARE(Listing(out), names);
        for (int index = 1; index <= 10; ++index) {
            QCOMPARE(list.RowState(index), FileState::Converted);
        }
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
        FileListView& list = *window().file_list();
        QList<QSize> expected;
        for (int i = 1; i <= 8; ++i) {
            const QSize size(40 + 17 * i, 30 + 11 * i);
            const QString path = work_->filePath(QStringLiteral("in/%1.jpg").arg(i));
            QVERIFY(WriteFile(path, MakeJpeg(size.width(), size.height())));
            list.Append(path);
            expected << QSize(qRound(size.width() * 0.4), qRound(size.height() * 0.4));
        }
        window().options()->size_slider()->setValue(40);
        window().options()->folder_box()->setText(out + "/");
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(toolkit().messages.first().text, QStringLiteral("Done."));
        QVERIFY(toolkit().messages.first().details.isEmpty());
        for (int i = 1; i <= 8; ++i) {
            const QString thumbnail = QDir(out).filePath(QStringLiteral("%1.jpg").arg(i));
            QCOMPARE(QImageReader(thumbnail).size(), expected.at(i - 1));
            QCOMPARE(list.RowState(i), FileState::Converted);
            // Below them the row's plan for the next run, once it is known.
            QCOMPARE(
                list.model()->index(i - 1, 0).data(Qt::ToolTipRole).toString().section('\n', 0, 1),
                list.EntryText(i) + '\n' + QDir::toNativeSeparators(thumbnail));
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
        window().SetConverterLoader([] { return std::optional(SlowStandIn::Script()); });
        FileListView& list = *window().file_list();
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            QVERIFY(WriteFile(
                path, name == QByteArray("c.jpg") ? QByteArray("no picture") : MakeJpeg(60, 40)));
            list.Append(path);
        }
        window().options()->folder_box()->setText(out + "/");
        int processes_seen = 0;
        QList<FileState> states_seen;
        toolkit().on_pump = [&] {
            if (stand_in.Held().size() == 2 && !stand_in.AllReleased()) {
                processes_seen = ChildProcessesWithArgument(work_->filePath("in/"));
                for (int i = 1; i <= list.Count(); ++i) {
                    states_seen << list.RowState(i);
                }
                stand_in.ReleaseAll();
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(processes_seen, 2);
        QCOMPARE(states_seen, (QList<FileState>{FileState::Converting, FileState::Converting,
                                                FileState::Waiting, FileState::Waiting}));
        QCOMPARE(toolkit().messages.constLast().text,
                 QStringLiteral("Done.\n1 of 4 files could not be converted."));
        QCOMPARE(list.RowState(3), FileState::NotConverted);
        QVERIFY(list.model()
                    ->index(2, 0)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(list.EntryText(3) + '\n'));
        QCOMPARE(list.RowState(4), FileState::Converted);

        // The next run starts with every row waiting (its hourglass comes right after).
        QList<FileState> at_start;
        toolkit().on_pump = [&] {
            if (at_start.isEmpty() && toolkit().CurrentPointer() == Toolkit::Pointer::Hourglass) {
                for (int i = 1; i <= list.Count(); ++i) {
                    at_start << list.RowState(i);
                }
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(at_start, QList<FileState>(4, FileState::Waiting));
    }

    // Unattended runs: with "Report errors at the end" a PDF and a text file among 20 photos
    // stop the run behind no box; the closing box names both, with their reasons, and says why
    // nothing was reported before. Without it each failed step of theirs is reported (two
    // each with Smart-Detect) and the closing box is as it always was.
    void ErrorsReportedAtTheEnd_data() {
        QTest::addColumn<bool>("at_end");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void ErrorsReportedAtTheEnd() {
        QFETCH(bool, at_end);
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        FileListView& list = *window().file_list();
        const QString pdf = work_->filePath("in/scan.pdf");
        const QString text = work_->filePath("in/notes.txt");
        QVERIFY(WriteFile(pdf, "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\n%%EOF\n"));
        QVERIFY(WriteFile(text, "shopping list\n"));
        for (int i = 1; i <= 20; ++i) {
            const QString photo = work_->filePath(QStringLiteral("in/%1.jpg").arg(i));
            QVERIFY(WriteFile(photo, MakeJpeg(40 + i, 30)));
            list.Append(photo);
            if (i == 5 || i == 15) {
                list.Append(i == 5 ? pdf : text);
            }
        }
        window().options()->folder_box()->setText(out + "/");
        if (at_end) {
            window().options_menu()->findChild<QAction*>("ReportErrorsAtEndAction")->trigger();
        }
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);

        QCOMPARE(QDir(out).entryList(QDir::Files).size(), 20);
        QCOMPARE(toolkit().messages.size(), at_end ? 1 : 5);
        for (qsizetype i = 0; i + 1 < toolkit().messages.size(); ++i) {
            QCOMPARE(toolkit().messages[i].title, QStringLiteral("Application Error"));
        }
        const Toolkit::Message& closing = toolkit().messages.constLast();
        const QString unsupported = QStringLiteral(" — Invalid picture: Unsupported image format");
        QCOMPARE(closing.details, pdf + unsupported + '\n' + text + unsupported);
        QCOMPARE(closing.text,
                 QStringLiteral("Done.\n2 of 22 files could not be converted.") +
                     (at_end ? QStringLiteral("\nNo error was reported during the run: the "
                                              "details say why each file could not be converted.")
                             : QString()));
    }

    // Closing the window while two converters run stops both: no converter process, no
    // converter folder, nothing in the output folder, no box.
    void ClosingWhileTwoConvertersRun() {
        const SlowStandIn stand_in(work_->filePath("markers"), ThumbnailerPath());
        const QString out = ThreeFilesForTheStandIn(QStringLiteral("2"), QSize(300, 200));
        QVERIFY(!out.isEmpty());
        int alive_at_close = 0;
        toolkit().on_pump = [&] {
            if (stand_in.Held().size() == 2 && !toolkit().EndRequested()) {
                alive_at_close = ChildProcessesWithArgument(work_->filePath("in/"));
                window().close();
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        QCOMPARE(alive_at_close, 2);
        QCOMPARE(ChildProcessesWithArgument(work_->filePath("in/")), 0);
        QVERIFY2(QDir(temp_->path()).isEmpty(), "the converter's folder was left behind");
        QVERIFY(QDir(out).isEmpty());
        QVERIFY(toolkit().messages.isEmpty());
    }

    // Esc after the 10th file's converter starts: the converters running finish, no other
    // starts, the box says how far the run went, and the rows not reached show no state. A
    // new Start converts the whole list again. Esc outside a run does nothing.
    void EscStopsAfterTheFilesBeingConverted() {
        const QString out = work_->filePath("thumbs");
        QVERIFY(QDir().mkpath(out));
        FileListView& list = *window().file_list();
        constexpr int kFiles = 94;
        for (int i = 1; i <= kFiles; ++i) {
            const QString path =
                work_->filePath(QStringLiteral("in/%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
            QVERIFY(WriteFile(path, MakeJpeg(48 + 2 * i, 40)));
            list.Append(path);
        }
        window().options()->size_slider()->setValue(50);
        window().options()->folder_box()->setText(out + "/");
        QTest::keyClick(&window(), Qt::Key_Escape);
        QCOMPARE(toolkit().StopRequests(), 0);
        QVERIFY(toolkit().messages.isEmpty());

        QString hint;
        toolkit().on_pump = [&] {
            // The first pump after the 10th file's converter started (it may have ended since);
            // before the run reaches the rows they show no state.
            if (hint.isEmpty() && list.RowState(10) != FileState::Waiting &&
                list.RowState(10) != FileState::None) {
                hint = window().progress_bar()->toolTip();
                // Sent to the list, which has the focus; it reaches the window.
                QTest::keyClick(&list, Qt::Key_Escape);
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit().on_pump = nullptr;

        QCOMPARE(hint, QStringLiteral("Press Esc to stop after the files being converted."));
        QVERIFY(window().progress_bar()->toolTip().isEmpty());
        QCOMPARE(toolkit().messages.size(), 1);
        const QString text = toolkit().messages.first().text;
        const QRegularExpression stopped(QStringLiteral("^Stopped after (\\d+) of 94 files\\.$"));
        const QRegularExpressionMatch match = stopped.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const int reached = match.captured(1).toInt();
        QVERIFY(reached >= 10 && reached <= 10 + QThread::idealThreadCount());
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
                 reached);  // no temporary file either
        QCOMPARE(list.Count(), kFiles);
        for (int i = 1; i <= kFiles; ++i) {
            const QString thumbnail = QDir(out).filePath(QFileInfo(list.EntryText(i)).fileName());
            if (i <= reached) {
                QCOMPARE(QImageReader(thumbnail).size(), QSize(24 + i, 20));
                QVERIFY(!QImage(thumbnail).isNull());
                QCOMPARE(list.RowState(i), FileState::Converted);
            } else {
                QVERIFY(!QFileInfo::exists(thumbnail));
                QCOMPARE(list.RowState(i), FileState::None);
            }
        }
        QVERIFY(QDir(temp_->path()).isEmpty());
        QCOMPARE(toolkit().CurrentPointer(), Toolkit::Pointer::Default);
        QCOMPARE(window().progress_bar()->format(), QStringLiteral("Progress Bar"));

        // The whole list again, in a list scrolled to the top: the row of the file last started
        // is in sight whenever the window runs.
        list.scrollToTop();
        int out_of_sight = 0;
        int checks = 0;
        toolkit().on_pump = [&] {
            for (int i = kFiles; i >= 1; --i) {
                if (list.RowState(i) == FileState::Converting) {
                    ++checks;
                    const QRect row = list.visualRect(list.model()->index(i - 1, 0));
                    out_of_sight += list.viewport()->rect().contains(row) ? 0 : 1;
                    break;
                }
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit().on_pump = nullptr;
        QCOMPARE(toolkit().messages.size(), 2);
        QCOMPARE(toolkit().messages.last().text, QStringLiteral("Done."));
        QCOMPARE(toolkit().messages.last().escape_pause, std::chrono::milliseconds(0));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), kFiles);
        QVERIFY(checks > 10);
        QCOMPARE(out_of_sight, 0);
    }

    // A second Esc stops the converters still running, even one held stopped from outside:
    // it ends, its file is not converted ("stopped"), and the run ends with its box.
    void SecondEscStopsTheConvertersRunning() {
        const SlowStandIn stand_in(work_->filePath("markers"), ThumbnailerPath());
        const QString out = ThreeFilesForTheStandIn(QStringLiteral("1"), QSize(60, 40));
        QVERIFY(!out.isEmpty());
        QList<qint64> held;
        toolkit().on_pump = [&] {
            if (held.isEmpty() && stand_in.Held() == QStringList{"a.jpg"}) {
                held = ChildProcessIds(work_->filePath("in/"));
                for (const qint64 pid : held) {
                    ::kill(static_cast<pid_t>(pid), SIGSTOP);
                }
                QLineEdit* folder_box = window().options()->folder_box();
                QTest::keyClick(folder_box, Qt::Key_Escape);
                QTest::keyClick(folder_box, Qt::Key_Escape);
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit().on_pump = nullptr;

        QCOMPARE(held.size(), 1);
        QCOMPARE(ChildProcessesWithArgument(work_->filePath("in/")), 0);
        QCOMPARE(toolkit().messages.size(), 1);
        const Toolkit::Message& box = toolkit().messages.first();
        QCOMPARE(
            box.text,
            QStringLiteral("Stopped after 1 of 3 files.\n1 of 1 files could not be converted."));
        QCOMPARE(box.details, work_->filePath("in/a.jpg") + QStringLiteral(" — stopped"));
        QCOMPARE(window().file_list()->RowState(1), FileState::NotConverted);
        QCOMPARE(window().file_list()->RowState(2), FileState::None);
        QVERIFY(
            QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        QVERIFY(QDir(temp_->path()).isEmpty());
    }

    // Esc once every file's converter has started, while all of them still convert: once, and
    // they finish; twice, and they are stopped. Either way the run says it was stopped (never
    // "Done."), and its box waits a moment before Esc closes it.
    void EscAfterTheLastFileStartedStillStops_data() {
        QTest::addColumn<int>("escs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<FileState>("state");
        QTest::newRow("once") << 1 << "Stopped after 3 of 3 files." << FileState::Converted;
        QTest::newRow("twice") << 2
                               << "Stopped after 3 of 3 files.\n3 of 3 files could not be "
                                  "converted."
                               << FileState::NotConverted;
    }
    void EscAfterTheLastFileStartedStillStops() {
        QFETCH(int, escs);
        QFETCH(QString, text);
        QFETCH(FileState, state);
        const SlowStandIn stand_in(work_->filePath("markers"), ThumbnailerPath());
        const QString out = ThreeFilesForTheStandIn(QStringLiteral("3"), QSize(60, 40));
        QVERIFY(!out.isEmpty());
        FileListView& list = *window().file_list();
        bool pressed = false;
        toolkit().on_pump = [&] {
            if (!pressed && stand_in.Held().size() == 3) {
                pressed = true;
                for (int i = 0; i < escs; ++i) {
                    QTest::keyClick(&list, Qt::Key_Escape);
                }
                if (escs == 1) {
                    stand_in.ReleaseAll();
                }
            }
        };
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        toolkit().on_pump = nullptr;

        QVERIFY(pressed);
        QCOMPARE(toolkit().messages.size(), 1);
        const Toolkit::Message& box = toolkit().messages.first();
        QCOMPARE(box.text, text);
        QVERIFY(box.escape_pause > std::chrono::milliseconds(0));
        QStringList details;
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(list.RowState(i), state);
            details << list.EntryText(i) + QStringLiteral(" — stopped");
        }
        QCOMPARE(box.details, state == FileState::Converted ? QString() : details.join('\n'));
        QCOMPARE(QDir(out).entryList(QDir::Files).size(), state == FileState::Converted ? 3 : 0);
        QCOMPARE(ChildProcessesWithArgument(work_->filePath("in/")), 0);
    }

    // The keys of the menus during a run: Ctrl+Return starts it, Esc (the Stop item, enabled
    // only while the run goes on) stops it, each press once; Ctrl+Q then ends the program as
    // closing the window does.
    void MenuKeysStartAndStopARun() {
        const SlowStandIn stand_in(work_->filePath("markers"), ThumbnailerPath());
        const QString out = ThreeFilesForTheStandIn(QStringLiteral("1"), QSize(60, 40));
        QVERIFY(!out.isEmpty());
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        FileListView& list = *window().file_list();
        list.setFocus();
        const QAction& stop = *window().findChild<QAction*>("StopAction");
        QVERIFY(!stop.isEnabled());
        bool enabled_in_run = false;
        toolkit().on_pump = [&] {
            if (!enabled_in_run && stand_in.Held() == QStringList{"a.jpg"}) {
                enabled_in_run = stop.isEnabled();
                QTest::keyClick(&list, Qt::Key_Escape);
                QTest::keyClick(&list, Qt::Key_Escape);
            }
        };
        QTest::keyClick(&list, Qt::Key_Return, Qt::ControlModifier);
        toolkit().on_pump = nullptr;
        QVERIFY(enabled_in_run);
        QVERIFY(!stop.isEnabled());
        QCOMPARE(toolkit().StopRequests(), 2);
        QCOMPARE(toolkit().messages.size(), 1);
        QVERIFY(toolkit().messages.first().text.startsWith("Stopped after 1 of 3 files.\n"));
        QCOMPARE(ChildProcessesWithArgument(work_->filePath("in/")), 0);

        toolkit().on_pump = [&] {
            if (stand_in.Held() == QStringList{"a.jpg"} && !toolkit().EndRequested()) {
                QTest::keyClick(&list, Qt::Key_Q, Qt::ControlModifier);
            }
        };
        QTest::keyClick(&list, Qt::Key_Return, Qt::ControlModifier);
        toolkit().on_pump = nullptr;
        QVERIFY(toolkit().EndRequested());
        QVERIFY(!window().isVisible());
        QCOMPARE(ChildProcessesWithArgument(work_->filePath("in/")), 0);
        QVERIFY2(QDir(temp_->path()).isEmpty(), "the converter's folder was left behind");
        QCOMPARE(toolkit().messages.size(), 1);
    }

  private:
    // `converters` at once, the slow stand-in as the converter, a.jpg, b.jpg and c.jpg of size
    // in the list; returns the output folder, made and set in the folder box.
    QString ThreeFilesForTheStandIn(const QString& converters, const QSize& size) {
        QString out = work_->filePath("thumbs");
        if (!SaveSetting(SettingKey::Converters, converters) || !QDir().mkpath(out)) {
            return {};
        }
        window().SetConverterLoader([] { return std::optional(SlowStandIn::Script()); });
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            const QString path = work_->filePath(QStringLiteral("in/") + name);
            if (!WriteFile(path, MakeJpeg(size.width(), size.height()))) {
                return {};
            }
            window().file_list()->Append(path);
        }
        window().options()->folder_box()->setText(out + "/");
        return out;
    }

    // A new program: a new window and toolkit, the settings kept, the list empty.
    void Restart() {
        started_->NewToolkit();
        started_->Start();
        // As the program shows it: fitted into the screen before it appears, so no resize
        // comes in the middle of a run.
        QVERIFY(started_->Show());
    }
    MainWindow& window() { return started_->window(); }
    ScriptedToolkit& toolkit() { return started_->toolkit(); }

    std::optional<Translations> english_;
    std::optional<StartedWindow> started_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<QTemporaryDir> temp_;
};

QTEST_MAIN(MainWindowRunTest)
#include "main_window_run_test.moc"
