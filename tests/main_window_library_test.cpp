// The options for photo libraries through the real window and the real embedded converter:
// set in the settings store before the window starts, as the Options menu leaves them.
#include <sys/stat.h>

#include <fcntl.h>

#include <cmath>
#include <optional>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "app/main_window.h"
#include "base/settings.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/exif_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/started_window.h"

using namespace marrowlake;

namespace {

// A photo-sized JPEG made quickly (a gradient and a disc), with segments after its start.
QByteArray Photo(int width, int height, const QByteArray& segments = {}) {
    // The picture is a dark blue to yellow diagonal gradient with a red disc centred at a third of
    // each side, with radii a fifth of each side: at 200 × 150 the disc sits at (66, 50) with
    // radii 40 and 30. It is saved as JPEG at quality 80 before the segments are added.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPoint(width / 3, height / 3), width / 5, height / 5);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return WithSegments(bytes, segments);
}

// The EXIF block of a JPEG (its first APP1 segment that is one); empty when it has none.
QByteArray ExifOf(const QByteArray& jpeg) {
    // The marker and the "Exif\0\0" check must both match. The prefix is built with an explicit
    // length of six because a QByteArray made from a plain char pointer would stop at the first
    // NUL and compare only "Exif".
    for (const auto& [marker, payload] : SegmentsBeforeScan(jpeg)) {
        if (marker == 0xE1 && payload.startsWith(QByteArray("Exif\0\0", 6))) {
            return payload;
        }
    }
    return {};
}

// Paths come back relative to folder, so a file in a subfolder reads "roll1/IMG_0001.jpg". The
// list is sorted so comparisons do not depend on the order the iterator walks the tree.
QStringList Files(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

}  // namespace

class MainWindowLibraryTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a new started window, a new work folder and a new TEMP folder. out_ is made
    // here, so runs that keep subfolders only need to create the folders below it.
    void init() {
        started_.emplace();
        work_ = std::make_unique<QTemporaryDir>();
        temp_ = std::make_unique<QTemporaryDir>();
        qputenv("TEMP", temp_->path().toLocal8Bit());
        out_ = work_->filePath("out");
        QVERIFY(QDir().mkpath(out_));
    }
    // The window is destroyed before TEMP is unset. Unsetting TEMP keeps its value from reaching
    // any later test.
    void cleanup() {
        started_.reset();
        qunsetenv("TEMP");
    }

    // Three sources share one name in three roll folders. Kept, they land in three subfolders.
    // Off, they share one folder, so two get "(2)" and "(3)" and the box counts those 2 renames.
    void KeepSubfolders_data() {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("first_message");
        QTest::newRow("kept") << true
                              << QStringList{"roll1/IMG_0001.jpg", "roll2/IMG_0001.jpg",
                                             "roll3/IMG_0001.jpg"}
                              << "Done.";
        QTest::newRow("off: as before")
            << false << QStringList{"IMG_0001 (2).jpg", "IMG_0001 (3).jpg", "IMG_0001.jpg"}
            << "Done.\n2 thumbnails were saved under new names so that no file was replaced.";
    }
    // Widths are 70, 80 and 90 at height 40. At 0.4 the expected thumbnails are 28, 32 and 36 by
    // 16, for example lrint(70 × 0.4) = 28 and 40 × 0.4 = 16.
    void KeepSubfolders() {
        QFETCH(bool, keep);
        QFETCH(QStringList, first);
        QFETCH(QString, first_message);
        const QString big = work_->filePath("Big");
        for (int roll = 1; roll <= 3; ++roll) {
            QVERIFY(WriteFile(QStringLiteral("%1/roll%2/IMG_0001.jpg").arg(big).arg(roll),
                              Photo(60 + roll * 10, 40)));
        }
        // Saved before Start, so the window reads the option as it starts rather than having it
        // changed underneath it.
        SaveSetting(SettingKey::KeepSubfolders, BooleanText(keep));
        Start();
        AddAll(big);
        QCOMPARE(window().file_list()->Count(), 3);
        // The first run sets the names. The second run below must reuse them, without adding new
        // "(n)" copies.
        QCOMPARE(Convert(), first_message);
        QCOMPARE(Files(out_), first);
        if (keep) {
            for (int roll = 1; roll <= 3; ++roll) {
                QCOMPARE(QImageReader(QStringLiteral("%1/roll%2/IMG_0001.jpg").arg(out_).arg(roll))
                             .size(),
                         QSize(int(std::lrint((60 + roll * 10) * 0.4)), 16));
            }
        }
        // Again: only its own thumbnails are replaced, under the same names.
        QCOMPARE(Convert(), keep ? QStringLiteral("Done.") : first_message);
        // With subfolders off the second run still reports the renames, because the "(2)" and
        // "(3)" names are chosen again rather than found free.
        QCOMPARE(Files(out_), first);
    }

    // Never replaced: the thumbnails that would go below it fail with a plain reason, and no
    // error report interrupts the run.
    void FileWhereASubfolderMustBe() {
        // The plain file out_/roll2 stands where the roll2 subfolder would have to be made. Only
        // the roll2 source can fail. roll1 still converts.
        const QString big = work_->filePath("Big");
        for (const char* roll : {"roll1", "roll2"}) {
            QVERIFY(WriteFile(big + "/" + QLatin1String(roll) + "/IMG_0001.jpg", Photo(50, 40)));
        }
        QVERIFY(WriteFile(out_ + "/roll2", "the user's notes"));
        SaveSetting(SettingKey::KeepSubfolders, BooleanText(true));
        Start();
        AddAll(big);
        const Toolkit::Message done = LastMessageOf(ConvertMessages());
        QCOMPARE(done.text, QStringLiteral("Done.\n1 of 2 files could not be converted."));
        QVERIFY(done.details.startsWith(big + "/roll2/IMG_0001.jpg — "));
        QVERIFY(done.details.contains("not a folder"));
        // One message in all, the closing box: no "Application Error" box came before it.
        QCOMPARE(toolkit().messages.size(), 1);
        QCOMPARE(ReadFile(out_ + "/roll2"), QByteArray("the user's notes"));
        QCOMPARE(Files(out_), (QStringList{"roll1/IMG_0001.jpg", "roll2"}));
    }

    // Long edge 320 on 4000 × 3000 scales by 0.08, giving 320 × 240. Orientation 6 shows the
    // picture turned, so it becomes 240 × 320. A 200 × 100 source stays as it is. The box 320 ×
    // 240 on 3000 × 4000 takes the smaller of 320/3000 and 240/4000, which is 0.06, giving 180 ×
    // 240.
    void PixelSizes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("long edge, landscape")
            << "long-edge" << QSize(4000, 3000) << 0 << QSize(320, 240);
        QTest::newRow("long edge, portrait")
            << "long-edge" << QSize(3000, 4000) << 0 << QSize(240, 320);
        QTest::newRow("long edge, turned by its orientation")
            << "long-edge" << QSize(4000, 3000) << 6 << QSize(240, 320);
        QTest::newRow("long edge, already small")
            << "long-edge" << QSize(200, 100) << 0 << QSize(200, 100);
        QTest::newRow("box, portrait") << "box" << QSize(3000, 4000) << 0 << QSize(180, 240);
    }
    void PixelSizes() {
        QFETCH(QString, mode);
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(QSize, expected);
        const ExifWriter w(false);
        ExifIfd ifd0;
        // The EXIF block is only attached when orientation is not 0. The rows with 0 carry no EXIF
        // at all.
        ifd0.entries = {w.Short(exif_tag::kOrientation, quint16(orientation))};
        const QString source = work_->filePath("in/photo.jpg");
        QVERIFY(WriteFile(source,
                          Photo(stored.width(), stored.height(),
                                orientation != 0 ? Segment(0xE1, w.Build({ifd0})) : QByteArray())));
        SaveSetting(SettingKey::SizeMode, mode);
        SaveSetting(SettingKey::SizeLongEdge, "320");
        SaveSetting(SettingKey::SizeBoxWidth, "320");
        SaveSetting(SettingKey::SizeBoxHeight, "240");
        Start();
        window().file_list()->Append(source);
        QCOMPARE(Convert(), QStringLiteral("Done."));
        QImageReader thumbnail(out_ + "/photo.jpg");
        QCOMPARE(thumbnail.size(), expected);
        // No transformation left in the thumbnail: any turn asked by the source's orientation is
        // already in its pixels.
        QCOMPARE(thumbnail.transformation(), QImageIOHandler::TransformationNone);
    }

    void Metadata_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("profile") << "profile";
        QTest::newRow("no-location") << "no-location";
        QTest::newRow("all") << "all";
    }
    // The source carries a camera EXIF block built by CameraExif around a small 16 × 12 JPEG.
    // "profile" keeps no EXIF. The other modes keep the listed IFD0 tags and differ only in the
    // GPS data.
    void Metadata() {
        QFETCH(QString, mode);
        const QByteArray camera = CameraExif(true, 1, Photo(16, 12));
        const QString source = work_->filePath("in/photo.jpg");
        QVERIFY(WriteFile(source, Photo(200, 150, Segment(0xE1, camera))));
        SaveSetting(SettingKey::Metadata, mode);
        Start();
        window().file_list()->Append(source);
        QCOMPARE(Convert(), QStringLiteral("Done."));
        const QByteArray exif = ExifOf(ReadFile(out_ + "/photo.jpg"));
        if (mode == "profile") {
            QVERIFY(exif.isEmpty());
            return;
        }
        const ExifContents before = ReadExif(camera);
        const ExifContents after = ReadExif(exif);
        QVERIFY(after.valid);
        for (const quint16 tag :
             {exif_tag::kDateTime, exif_tag::kMake, exif_tag::kModel, exif_tag::kCopyright}) {
            QCOMPARE(after.ifd0.value(tag), before.ifd0.value(tag));
        }
        // The thumbnail's orientation tag reads 1 whatever the camera block held, so a viewer does
        // not turn it a second time.
        QCOMPARE(after.Number(after.ifd0.value(exif_tag::kOrientation)), 1U);
        QCOMPARE(after.ifd0.contains(exif_tag::kGpsPointer), mode == "all");
        QCOMPARE(after.gps.value(exif_tag::kGpsLatitude),
                 mode == "all" ? before.gps.value(exif_tag::kGpsLatitude) : QByteArray());
    }

    // Each timespec pair is access time, then modification time, as utimensat takes them. Only the
    // modification times are checked afterwards. Their nanosecond parts, 250000000 and 999999999,
    // show whether sub-second precision survives.
    void KeepFileDates() {
        SaveSetting(SettingKey::KeepFileDates, BooleanText(true));
        SaveSetting(SettingKey::SizeMode, "long-edge");  // the options go together
        Start();
        const timespec dates[][2] = {{{1300000000, 0}, {1262304000, 250000000}},
                                     {{1400000000, 0}, {946684800, 999999999}}};
        for (int i = 0; i < 2; ++i) {
            const QString source = work_->filePath(QStringLiteral("in/%1.jpg").arg(i));
            QVERIFY(WriteFile(source, Photo(64, 48)));
            // AT_FDCWD with flag 0 resolves the encoded path from the current folder and follows
            // links. A zero return means both times were set.
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), dates[i], 0), 0);
            window().file_list()->Append(source);
        }
        QCOMPARE(Convert(), QStringLiteral("Done."));
        for (int i = 0; i < 2; ++i) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(out_ + QStringLiteral("/%1.jpg").arg(i)).constData(),
                            &info),
                     0);
            QCOMPARE(info.st_mtim.tv_sec, dates[i][1].tv_sec);
            QCOMPARE(info.st_mtim.tv_nsec, dates[i][1].tv_nsec);
        }
    }

  private:
    // Start needs a new toolkit each time. The folder box is filled only after Show, since before
    // Start there is no window to hold it.
    void Start() {
        started_->NewToolkit();
        started_->Start();
        QVERIFY(started_->Show());
        window().options()->folder_box()->setText(out_ + "/");
    }

    // "Add All JPG File(s) In Folder" on folder, with the extension "jpg".
    void AddAll(const QString& folder) {
        toolkit().prompt_answers.enqueue(QStringLiteral("jpg"));
        toolkit().folder_answers.enqueue(folder);
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton3"), Qt::LeftButton);
    }

    // "Start Converting"; the closing box's text.
    QString Convert() { return LastMessageOf(ConvertMessages()).text; }
    // Clearing first means only this run's messages are returned. The checks right after the click
    // rely on the run having ended by the time mouseClick returns.
    QList<Toolkit::Message> ConvertMessages() {
        toolkit().messages.clear();
        QTest::mouseClick(window().findChild<QPushButton*>("PushButton2"), Qt::LeftButton);
        return toolkit().messages;
    }
    // An empty list gives a default message, so a missing closing box shows up as a text mismatch
    // in QCOMPARE.
    static Toolkit::Message LastMessageOf(const QList<Toolkit::Message>& messages) {
        return messages.isEmpty() ? Toolkit::Message{} : messages.last();
    }

    MainWindow& window() { return started_->window(); }
    ScriptedToolkit& toolkit() { return started_->toolkit(); }

    // Kept in an optional so init can build a fresh one and cleanup can destroy it at a chosen
    // point.
    std::optional<StartedWindow> started_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<QTemporaryDir> temp_;
    QString out_;
};

QTEST_MAIN(MainWindowLibraryTest)
#include "main_window_library_test.moc"
