// The converter's options for photo libraries, through the real program: -fit sizes as shown,
// -metadata keeping what each mode keeps, -keep-date, -skip-current, and their usage errors.
#include <QCryptographicHash>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

#include "tests/support/exif_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

namespace {

// Collects, in file order, the payload of each segment ahead of the scan whose marker equals
// marker. It returns an empty list when there is none, so a comparison against an empty list shows
// that a kind of segment was dropped.
QList<QByteArray> Payloads(const QByteArray& jpeg, int marker) {
    QList<QByteArray> payloads;
    for (const auto& [code, payload] : SegmentsBeforeScan(jpeg)) {
        if (code == marker) {
            payloads.append(payload);
        }
    }
    return payloads;
}

// Builds an Exif block holding one IFD0 with a single Orientation entry. FitSize puts it in an
// APP1 segment so that the stored sides and the shown sides can differ.
QByteArray OrientationExif(int orientation) {
    const ExifWriter w(true);
    ExifIfd ifd0;
    ifd0.entries = {w.Short(exif_tag::kOrientation, quint16(orientation))};
    return w.Build({ifd0});
}

// The part of our mark that names the source: the first 128 bits of the SHA-256 of its canonical
// path in base64url; then the source's size and time (22 characters), the request's digest (8)
// and, last, 22 characters that vouch for the thumbnail's own bytes.
QByteArray MarkOf(const QString& source) {
    // canonicalFilePath is empty for a path that does not exist, so the given spelling is hashed
    // instead: "/elsewhere/other.jpg" in Metadata is hashed as written. Sixteen bytes in unpadded
    // base64url make 22 characters, and the trailing space separates this part from the record
    // that follows it.
    const QString canonical = QFileInfo(source).canonicalFilePath();
    return "Marrowlake Imaging thumbnail " +
           QCryptographicHash::hash(QFile::encodeName(canonical.isEmpty() ? source : canonical),
                                    QCryptographicHash::Sha256)
               .left(16)
               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals) +
           ' ';
}

// An XMP packet whose namespace header ends in a NUL (29 bytes in all). It states an orientation
// and a latitude, so the test can see the orientation rewritten and the location kept only under
// "all".
const QByteArray kXmp =
    QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
    "<x:xmpmeta><rdf:Description tiff:Orientation=\"6\" exif:GPSLatitude=\"48,51.4N\"/>"
    "</x:xmpmeta>";
// Both halves are built with explicit lengths (26 and 10) so that their embedded NUL bytes are
// kept instead of ending the string.
const QByteArray kIptc = QByteArray(
                             "Photoshop 3.0\0"
                             "8BIM\x04\x04\0\0\0\0\0\x0A",
                             26) +
                         QByteArray("\x1C\x02\x78\0\x05Paris", 10);
// An APP2 payload of a 14-byte header and 300 filler bytes. Every mode is expected to carry it
// through unchanged.
const QByteArray kIcc = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(300, 'p');

}  // namespace

// Each test function, and each row of a data-driven one, gets a fresh temporary folder from init.
class ThumbnailerOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest calls init before every row. Replacing the pointer deletes the previous folder along
    // with everything written into it.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    // The expected size is the stored picture turned as its orientation says, scaled to fit inside
    // the box with its proportions kept, and never enlarged.
    void FitSize_data() {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        // The box allows min(320/2560, 240/3837) ≈ 0.0625, so 2560 × 0.0625 ≈ 160 wide by 240
        // high: the height limits.
        QTest::newRow("phone portrait")
            << QSize(2560, 3837) << 0 << QSize(320, 240) << QSize(160, 240);
        QTest::newRow("landscape") << QSize(1600, 1200) << 0 << QSize(320, 240) << QSize(320, 240);
        // The scale is min(320/1200, 240/1600) = 0.15, which gives 180 × 240.
        QTest::newRow("portrait in a box")
            << QSize(1200, 1600) << 0 << QSize(320, 240) << QSize(180, 240);
        // Orientation 6 shows 1600×1200 as 1200×1600, so the scale is 320/1600 = 0.2 and the
        // result is 240×320 rather than 320×240.
        QTest::newRow("stored landscape, shown portrait")
            << QSize(1600, 1200) << 6 << QSize(320, 320) << QSize(240, 320);
        // Orientation 2 mirrors without turning, so the stored sides stand and the result is
        // 320×240.
        QTest::newRow("mirrored, sides kept")
            << QSize(1600, 1200) << 2 << QSize(320, 320) << QSize(320, 240);
        // Smaller than the box on both sides, so it is written at its own size.
        QTest::newRow("already small")
            << QSize(200, 100) << 0 << QSize(320, 320) << QSize(200, 100);
        // Scaling gives 1 × 240/900 ≈ 0.27 pixels wide, yet the row expects 1: a side never drops
        // to zero.
        QTest::newRow("a 1-pixel strip") << QSize(1, 900) << 0 << QSize(320, 240) << QSize(1, 240);
    }
    void FitSize() {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        // Orientation 0 in the data means no Exif segment at all, not an Exif orientation of 0.
        QByteArray jpeg = MakeJpeg(stored.width(), stored.height());
        if (orientation != 0) {
            // 0xE1 is the APP1 marker that holds Exif.
            jpeg = WithSegments(jpeg, Segment(0xE1, OrientationExif(orientation)));
        }
        const QString input = Path("in.jpg");
        const QString output = Path("out.jpg");
        QVERIFY(WriteFile(input, jpeg));
        const ProcessResult result =
            RunThumbnailer({"-fit", QString::number(box.width()), QString::number(box.height()),
                            "-q", "85", "-o", output, input});
        QCOMPARE(result.exit_code, 0);
        // QImageReader reports the size from the JPEG header, before any orientation is applied.
        QCOMPARE(QImageReader(output).size(), expected);
        // Written upright: no orientation is left for a viewer to apply again.
        QImageReader reader(output);
        // TransformationNone means the reader finds no orientation to apply, so the pixels
        // themselves carry the turn.
        QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
    }

    void UsageErrors_data() {
        QTest::addColumn<QStringList>("args");
        // A complete, valid rest of the command, so in each row only the option under test is
        // wrong.
        const QStringList tail = {"-q", "85", "-o", "out.jpg", "in.jpg"};
        QTest::newRow("-fit with one side")
            << QStringList{"-fit", "320", "-q", "85", "-o", "o", "in.jpg"};
        QTest::newRow("-fit with a negative side") << QStringList{"-fit", "-1", "240"} + tail;
        QTest::newRow("-fit and -thumb")
            << QStringList{"-fit", "1", "1", "-thumb", "1", "1"} + tail;
        // The command ends right after -metadata, so no mode follows it.
        QTest::newRow("-metadata without a mode") << QStringList{"-fit", "1", "1", "-metadata"};
        QTest::newRow("-metadata of an unknown mode")
            << QStringList{"-metadata", "gps", "-fit", "1", "1"} + tail;
        QTest::newRow("-metadata twice")
            << QStringList{"-metadata", "all", "-metadata", "all", "-fit", "1", "1"} + tail;
        QTest::newRow("-skip-current without -replace-own")
            << QStringList{"-skip-current", "-fit", "1", "1"} + tail;
        QTest::newRow("-skip-current with -n")
            << QStringList{"-n", "-skip-current", "-fit", "1", "1"} + tail;
        QTest::newRow("-keep-date twice")
            << QStringList{"-keep-date", "-fit", "1", "1", "-keep-date"} + tail;
    }
    // The run happens in the test folder, so the relative "out.jpg" would land there. No in.jpg
    // exists in that folder, and exit 4 rather than a failed read shows the usage is judged before
    // the input is touched.
    void UsageErrors() {
        QFETCH(QStringList, args);
        const ProcessResult result = RunThumbnailer(args, folder_->path());
        QCOMPARE(result.exit_code, 4);
        QVERIFY(result.err.startsWith("thumbnailer: "));
        QVERIFY(!QFile::exists(Path("out.jpg")));
    }

    void Metadata_data() {
        QTest::addColumn<QString>("mode");
        // little picks the byte order of the camera's Exif: true for little-endian, false for
        // big-endian.
        QTest::addColumn<bool>("little");
        // An empty mode leaves -metadata off the command entirely, so this row tests the default.
        QTest::newRow("profile (the default)") << QString() << true;
        QTest::newRow("profile") << "profile" << false;
        QTest::newRow("no-location") << "no-location" << true;
        QTest::newRow("no-location, Motorola order") << "no-location" << false;
        QTest::newRow("all") << "all" << true;
    }
    void Metadata() {
        QFETCH(QString, mode);
        QFETCH(bool, little);
        const QByteArray preview = MakeJpeg(16, 12);
        // Camera Exif with orientation 6 and the small preview embedded. The test later looks for
        // the preview's bytes in the thumbnail.
        const QByteArray camera = CameraExif(little, 6, preview);
        const QString input = Path("photo.jpg");
        // A thumbnail of another photo made into a photo again: its mark is not carried.
        const QByteArray foreign_mark = MarkOf("/elsewhere/other.jpg");
        // The source carries every kind of metadata the modes tell apart: Exif and XMP in APP1,
        // ICC in APP2, IPTC in APP13, and two comments.
        QVERIFY(WriteFile(
            input, WithSegments(MakeJpeg(400, 300), Segment(0xE1, camera) + Segment(0xE2, kIcc) +
                                                        Segment(0xE1, kXmp) + Segment(0xED, kIptc) +
                                                        Segment(0xFE, "Holiday") +
                                                        Segment(0xFE, foreign_mark))));
        const QString output = Path("thumb.jpg");
        QStringList args = {"-fit", "320", "320", "-q", "85", "-o", output, input};
        if (!mode.isEmpty()) {
            args = QStringList{"-metadata", mode} + args;
        }
        const ProcessResult result = RunThumbnailer(args);
        QCOMPARE(result.exit_code, 0);
        // Orientation 6 shows the 400×300 picture as 300×400, and fitting that into 320×320 gives
        // 240×320.
        QCOMPARE(QImageReader(output).size(), QSize(240, 320));
        const QByteArray thumbnail = ReadFile(output);
        const bool no_location = mode == "no-location";
        const bool all = mode == "all";

        // Exactly one APP2 segment is written, with the ICC payload unchanged, in every mode.
        QCOMPARE(Payloads(thumbnail, 0xE2), QList<QByteArray>{kIcc});
        QList<QByteArray> comments = Payloads(thumbnail, 0xFE);
        QVERIFY(!comments.isEmpty());
        // The first comment must be our mark for this input. Its length is the source part, then
        // 22 characters for size and time, a space, the 8-character digest, a space, and the
        // 22-character seal.
        QVERIFY2(comments.constFirst().startsWith(MarkOf(input)) &&
                     comments.constFirst().size() == MarkOf(input).size() + 22 + 1 + 8 + 1 + 22,
                 comments.constFirst());
        // With our mark taken off, what remains is the photo's own comments: "Holiday" under
        // "all", nothing otherwise, and never the foreign mark.
        comments.removeFirst();
        QCOMPARE(comments, all ? QList<QByteArray>{"Holiday"} : QList<QByteArray>{});
        // IPTC is carried only under "all".
        QCOMPARE(Payloads(thumbnail, 0xED), all ? QList<QByteArray>{kIptc} : QList<QByteArray>{});

        const QList<QByteArray> app1 = Payloads(thumbnail, 0xE1);
        // The profile mode, named or by default, keeps no APP1 segment at all: neither Exif nor
        // XMP.
        if (!no_location && !all) {
            QVERIFY(app1.isEmpty());
            return;
        }
        // "no-location" keeps the Exif segment and drops the XMP packet, while "all" keeps both
        // with the Exif first.
        QCOMPARE(app1.size(), all ? 2 : 1);
        const ExifContents exif = ReadExif(app1[0]);
        QVERIFY(exif.valid);
        const ExifContents before = ReadExif(camera);
        // These identifying entries must come through byte for byte, whichever byte order the
        // camera used.
        for (const quint16 tag :
             {exif_tag::kMake, exif_tag::kModel, exif_tag::kDateTime, exif_tag::kCopyright}) {
            QCOMPARE(exif.ifd0.value(tag), before.ifd0.value(tag));
        }
        QCOMPARE(exif.exif.value(exif_tag::kDateTimeOriginal),
                 before.exif.value(exif_tag::kDateTimeOriginal));
        // Because the pixels are written upright, the orientation becomes 1 and the pixel sizes
        // become the thumbnail's own.
        QCOMPARE(exif.Number(exif.ifd0.value(exif_tag::kOrientation)), 1U);
        QCOMPARE(exif.Number(exif.exif.value(exif_tag::kPixelX)), 240U);
        QCOMPARE(exif.Number(exif.exif.value(exif_tag::kPixelY)), 320U);
        // The embedded preview is dropped in every mode. mid(2, 200) skips the SOI marker that
        // every JPEG begins with, so the search looks only at bytes particular to the preview.
        QVERIFY(!exif.has_ifd1);
        QVERIFY(!thumbnail.contains(preview.mid(2, 200)));
        // The latitude stays only under "all", and is gone under "no-location".
        QCOMPARE(exif.gps.value(exif_tag::kGpsLatitude),
                 all ? before.gps.value(exif_tag::kGpsLatitude) : QByteArray());
        QCOMPARE(exif.exif.contains(exif_tag::kMakerNote), all);
        if (all) {
            // The XMP packet kept under "all" has its orientation rewritten to 1 but keeps its
            // location.
            QVERIFY(app1[1].contains("tiff:Orientation=\"1\""));
            QVERIFY(app1[1].contains("GPSLatitude"));
        }
        // Viewers that read the orientation show it as it is stored: upright.
        QImageReader reader(output);
        // With auto-transform on, the reader applies any orientation it finds. Since that
        // orientation is 1, the size stays 240×320.
        reader.setAutoTransform(true);
        QCOMPARE(reader.read().size(), QSize(240, 320));
    }

    void KeepDate_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("-keep-date") << true;
        QTest::newRow("without") << false;
    }
    void KeepDate() {
        QFETCH(bool, keep);
        const QString input = Path("dated.jpg");
        QVERIFY(WriteFile(input, MakeJpeg(64, 48)));
        // 2009-02-13 23:31:30.123456789, access a day later
        const timespec times[2] = {{1234654290, 5}, {1234567890, 123456789}};
        // Flag 0 follows a link, which makes no difference for this plain file.
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(input).constData(), times, 0), 0);
        const QString output = Path("dated_thumb.jpg");
        QStringList args = ThumbArgs(32, 24, 85, output, input);
        if (keep) {
            args.prepend("-keep-date");
        }
        QCOMPARE(RunThumbnailer(args).exit_code, 0);
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(output).constData(), &info), 0);
        // The modification time must match to the nanosecond with -keep-date and must differ
        // without it, where the output has its own fresh time.
        QCOMPARE(info.st_mtim.tv_sec == times[1].tv_sec && info.st_mtim.tv_nsec == times[1].tv_nsec,
                 keep);
        // The access time is compared to the second only.
        QCOMPARE(info.st_atim.tv_sec == times[0].tv_sec, keep);
    }

    void SkipCurrent_data() {
        // Each row changes one thing between two identical runs. Only "nothing" leaves the first
        // thumbnail current.
        QTest::addColumn<QString>("between");  // what happens between the two runs
        QTest::addColumn<bool>("skipped");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("the source touched to the nanosecond") << "touched" << false;
        QTest::newRow("the source grew") << "grew" << false;
        QTest::newRow("another quality") << "quality" << false;
        QTest::newRow("another size") << "size" << false;
        QTest::newRow("other metadata") << "metadata" << false;
        QTest::newRow("-keep-date") << "keep date" << false;
        QTest::newRow("a thumbnail of the previous version") << "recordless" << false;
    }
    // -skip-current writes nothing over a current thumbnail and says so on stdout; anything that
    // shapes the thumbnail otherwise makes it again, under the same name.
    void SkipCurrent() {
        // Each row makes a thumbnail, changes one thing, then runs a second and a third time with
        // the same arguments.
        QFETCH(QString, between);
        QFETCH(bool, skipped);
        const QString input = Path("photo.jpg");
        const QString output = Path("photo_thumb.jpg");
        QVERIFY(WriteFile(input, MakeJpeg(64, 48)));
        // -skip-current is accepted only together with -replace-own, as UsageErrors checks.
        const QStringList first =
            QStringList{"-replace-own", "-skip-current"} + ThumbArgs(32, 24, 85, output, input);
        const ProcessResult made = RunThumbnailer(first);
        QCOMPARE(made.exit_code, 0);
        // Writing a thumbnail prints nothing on stdout. Only a skip speaks there.
        QVERIFY(made.out.isEmpty());
        QStringList again = first;
        if (between == "touched") {
            // A source time moved by a single nanosecond is enough to make the thumbnail stale.
            QVERIFY(TouchOneNanosecond(input));
        } else if (between == "grew") {
            // The same picture with 8 trailing bytes: only the source's size changes.
            QVERIFY(WriteFile(input, MakeJpeg(64, 48) + QByteArray(8, '\0')));
        } else if (between == "quality") {
            // Quality 84 instead of 85 changes the request's digest, not the source.
            again =
                QStringList{"-replace-own", "-skip-current"} + ThumbArgs(32, 24, 84, output, input);
        } else if (between == "size") {
            again =
                QStringList{"-replace-own", "-skip-current"} + ThumbArgs(32, 23, 85, output, input);
        } else if (between == "metadata") {
            // Prepending and then inserting at index 1 gives "-metadata all" at the front of the
            // command.
            again.prepend("-metadata");
            again.insert(1, "all");
        } else if (between == "keep date") {
            // -keep-date counts as part of the request, so adding it makes the thumbnail stale as
            // well.
            again.prepend("-keep-date");
        } else if (between == "recordless") {
            // The mark as the previous version wrote it: no record, the same source and seal.
            QByteArray older = ReadFile(output);
            // The mark opens the COM segment, so at points just past the segment's two length
            // bytes.
            const qsizetype at = older.indexOf(MarkOf(input));
            const qsizetype record = at + MarkOf(input).size();
            // This removes the 32 characters of the record (22 + space + 8 + space), leaving the
            // source part followed directly by the seal.
            older.remove(record, 22 + 1 + 8 + 1);
            // The byte before the mark is the low byte of the segment's length, lowered by the 32
            // bytes removed.
            older[at - 1] = char(older[at - 1] - 32);  // the segment's length
            // The seal is filled with dots before hashing, so the digest covers the file with the
            // seal's own place blanked.
            older.replace(record, 22, QByteArray(22, '.'));
            // The first 16 bytes of that SHA-256, in unpadded base64url, are exactly 22
            // characters, which overwrite the dots and reseal the older-style file.
            older.replace(
                record, 22,
                QCryptographicHash::hash(older, QCryptographicHash::Sha256)
                    .left(16)
                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            QVERIFY(WriteFile(output, older));
        }
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(output).constData(), &before), 0);
        const QByteArray bytes_before = ReadFile(output);

        const ProcessResult result = RunThumbnailer(again);
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(result.err, QByteArray());
        // A skip prints exactly one line on stdout naming the input and the output. A rewrite
        // prints nothing, and stderr stays empty in both cases.
        QCOMPARE(result.out, skipped ? QFile::encodeName("thumbnailer: " + input + ": " + output +
                                                         " is up to date; nothing written\n")
                                     : QByteArray());
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(output).constData(), &after), 0);
        // Replaced atomically (a new file) or left alone (the same file, the same bytes).
        QCOMPARE(after.st_ino == before.st_ino, skipped);
        QCOMPARE(ReadFile(output) == bytes_before, skipped);
        // Only the photo and its thumbnail remain in the folder: no temporary file is left behind.
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files).size(), 2);
        // What was made again is current for what made it.
        const ProcessResult third = RunThumbnailer(again);
        QCOMPARE(third.exit_code, 0);
        QVERIFY(third.out.endsWith(" is up to date; nothing written\n"));
    }

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    // Recreated by init for each row. Removing it deletes the folder and its contents.
    std::unique_ptr<QTemporaryDir> folder_;
};

// Runs the tests with a QCoreApplication, since none of them needs a GUI.
QTEST_GUILESS_MAIN(ThumbnailerOptionsTest)
#include "thumbnailer_options_test.moc"
