// Several outputs from one call and -max-kb, through the real program: each output as its own
// call would make it, failing on its own, and a size cap met at the highest quality that fits.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <webp/decode.h>

#include <cmath>
#include <memory>

#include "base/picture_header.h"
#include "base/thumbnail_mark.h"

#include "tests/support/exif_fixtures.h"
#include "tests/support/files.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

namespace {

QStringList Group(const QString& size, int width, int height, int quality, const QString& output) {
    return {size,  QString::number(width),   QString::number(height),
            "-q",  QString::number(quality), "-o",
            output};
}

// Mean absolute difference over every channel of two pictures of the same size.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage one = a.convertToFormat(QImage::Format_RGB888);
    const QImage two = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        const uchar* p = one.constScanLine(y);
        const uchar* q = two.constScanLine(y);
        for (int x = 0; x < one.width() * 3; ++x) {
            sum += std::abs(int(p[x]) - int(q[x]));
        }
    }
    return sum / (double(one.width()) * one.height() * 3);
}

QByteArray OrientationSix() {
    const ExifWriter w(true);
    ExifIfd ifd0;
    ifd0.entries = {w.Short(exif_tag::kOrientation, 6)};
    return w.Build({ifd0});
}

// The chunks of a RIFF WebP: type and payload, in file order.
QList<QPair<QByteArray, QByteArray>> Chunks(const QByteArray& webp) {
    QList<QPair<QByteArray, QByteArray>> chunks;
    qsizetype offset = 12;
    while (offset + 8 <= webp.size()) {
        const auto length = qsizetype(qFromLittleEndian<quint32>(webp.constData() + offset + 4));
        chunks.append({webp.mid(offset, 4), webp.mid(offset + 8, length)});
        offset += 8 + length + (length & 1);
    }
    return chunks;
}

QByteArray ChunkOf(const QByteArray& webp, const QByteArray& type) {
    for (const auto& [each, payload] : Chunks(webp)) {
        if (each == type) {
            return payload;
        }
    }
    return {};
}

// The picture libwebp decodes; null when it does not.
QImage DecodedWebp(const QByteArray& webp) {
    int width = 0;
    int height = 0;
    uint8_t* rgb = WebPDecodeRGB(reinterpret_cast<const uint8_t*>(webp.constData()),
                                 size_t(webp.size()), &width, &height);
    if (rgb == nullptr) {
        return {};
    }
    QImage image = QImage(rgb, width, height, width * 3, QImage::Format_RGB888).copy();
    WebPFree(rgb);
    return image;
}

}  // namespace

class ThumbnailerOutputsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    // Three sizes from one call against three calls, on a source turned by a quarter so the
    // sizes are settled as shown: the largest decides the decode, so it is its own call's file
    // byte for byte; the smaller ones have their sizes and about their pixels.
    void EachOutputAsItsOwnCall_data() {
        QTest::addColumn<QString>("threads");
        QTest::newRow("two threads") << "2";
        QTest::newRow("one thread") << "1";
    }
    void EachOutputAsItsOwnCall() {
        QFETCH(QString, threads);
        const QString input = Path("in.jpg");
        // Solid quadrants: a larger decode than an output's own changes only their edges.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) &&
                Quadrants(1200, 900).save(&buffer, "JPEG", 90));
        QVERIFY(WriteFile(input, WithSegments(jpeg, Segment(0xE1, OrientationSix()))));
        const QList<QStringList> groups = {Group("-fit", 400, 400, 85, "large.jpg"),
                                           Group("-thumb", 160, 120, 90, "small.jpg"),
                                           Group("-fit", 64, 64, 70, "tiny.jpg")};
        QStringList together = {"-threads", threads, "-metadata", "all"};
        for (const QStringList& group : groups) {
            together += group;
        }
        const ProcessResult one = RunThumbnailer(together + QStringList{input}, folder_->path());
        QCOMPARE(one.exit_code, 0);
        QCOMPARE(one.err, QByteArray());
        QCOMPARE(one.out, QByteArray());
        for (const QStringList& group : groups) {
            const QString alone = "alone-" + group.last();
            QCOMPARE(RunThumbnailer(QStringList{"-threads", threads, "-metadata", "all"} +
                                        group.mid(0, 6) + QStringList{alone, input},
                                    folder_->path())
                         .exit_code,
                     0);
            const QImage made(Path(group.last()));
            const QImage own(Path(alone));
            QCOMPARE(made.size(), own.size());
            // A row or a channel out of place would differ by tens.
            QVERIFY2(MeanDifference(made, own) < 2, qPrintable(group.last()));
        }
        QCOMPARE(ReadFile(Path("large.jpg")), ReadFile(Path("alone-large.jpg")));
        QCOMPARE(QImageReader(Path("small.jpg")).size(), QSize(120, 160));
    }

    // One output that cannot be written fails on its own line; the others are written, and the
    // exit status is the highest. A failure of the input is one line, and nothing is written.
    void OutputsFailOnTheirOwn_data() {
        QTest::addColumn<QStringList>("leading");  // switches before the groups
        QTest::addColumn<QString>("in_the_way");   // what stands at b.jpg: folder, user, none
        QTest::addColumn<bool>("picture");         // whether the input is a picture
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QByteArray>("last_line");
        QTest::newRow("a folder at one") << QStringList{} << "folder" << true << 3
                                         << QByteArray("b.jpg: the output b.jpg is a folder");
        QTest::newRow("-n and a user's file at one") << QStringList{"-n"} << "user" << true << 3
                                                     << QByteArray("b.jpg: b.jpg already exists");
        QTest::newRow("-replace-own and a user's file at one")
            << QStringList{"-replace-own"} << "user" << true << 3
            << QByteArray("b.jpg: b.jpg already exists");
        QTest::newRow("not a picture") << QStringList{} << "none" << false << 1
                                       << QByteArray("thumbnailer: in.jpg: not a picture we read");
    }
    void OutputsFailOnTheirOwn() {
        QFETCH(QStringList, leading);
        QFETCH(QString, in_the_way);
        QFETCH(bool, picture);
        QFETCH(int, exit_code);
        QFETCH(QByteArray, last_line);
        QVERIFY(WriteFile(Path("in.jpg"), picture ? MakeJpeg(300, 200) : QByteArray("text")));
        if (in_the_way == "folder") {
            QVERIFY(QDir(folder_->path()).mkdir("b.jpg"));
        } else if (in_the_way == "user") {
            QVERIFY(WriteFile(Path("b.jpg"), "a user's file"));
        }
        const ProcessResult result = RunThumbnailer(
            leading + Group("-thumb", 30, 20, 85, "a.jpg") + Group("-thumb", 20, 30, 85, "b.jpg") +
                Group("-fit", 10, 10, 85, "c.jpg") + QStringList{"in.jpg"},
            folder_->path());
        QCOMPARE(result.exit_code, exit_code);
        const QList<QByteArray> lines = result.err.trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.last().endsWith(last_line), lines.last().constData());
        QCOMPARE(QFile::exists(Path("a.jpg")), picture);
        QCOMPARE(QFile::exists(Path("c.jpg")), picture);
        if (in_the_way == "user") {
            QCOMPARE(ReadFile(Path("b.jpg")), QByteArray("a user's file"));
        }
        QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "a.jpg", "b.jpg", "c.jpg"}), QStringList());
    }

    // A second run with -replace-own replaces every output of the first: each carries its own
    // mark of the same source.
    void EveryOutputIsOursToReplace() {
        QVERIFY(WriteFile(Path("in.jpg"), MakeJpeg(300, 200)));
        const QStringList args = QStringList{"-replace-own"} +
                                 Group("-thumb", 30, 20, 85, "a.jpg") +
                                 Group("-thumb", 60, 40, 85, "b.jpg") + QStringList{"in.jpg"};
        QCOMPARE(RunThumbnailer(args, folder_->path()).exit_code, 0);
        const ProcessResult again = RunThumbnailer(args, folder_->path());
        QCOMPARE(again.exit_code, 0);
        QCOMPARE(again.err, QByteArray());
        QVERIFY(FirstComment(ReadFile(Path("a.jpg"))) != FirstComment(ReadFile(Path("b.jpg"))));
    }

    // -skip-current judges each output by its own group: a second call writes none of them
    // and says so for each; a group changed since is made again alone.
    void EachOutputSkippedWhenCurrent() {
        QVERIFY(WriteFile(Path("in.jpg"), MakeJpeg(300, 200)));
        const QStringList options{"-replace-own", "-skip-current"};
        const QStringList a = Group("-thumb", 30, 20, 85, "a.jpg");
        QStringList b = Group("-thumb", 60, 40, 85, "b.jpg");
        const QStringList args = options + a + b + QStringList{"in.jpg"};
        QCOMPARE(RunThumbnailer(args, folder_->path()).exit_code, 0);
        const QByteArray first_a = ReadFile(Path("a.jpg"));
        const QByteArray first_b = ReadFile(Path("b.jpg"));
        const ProcessResult again = RunThumbnailer(args, folder_->path());
        QCOMPARE(again.exit_code, 0);
        QCOMPARE(again.err, QByteArray());
        QCOMPARE(again.out.count('\n'), 2);
        QVERIFY2(again.out.contains("a.jpg") && again.out.contains("b.jpg"), again.out.constData());
        QCOMPARE(ReadFile(Path("a.jpg")), first_a);
        QCOMPARE(ReadFile(Path("b.jpg")), first_b);
        b = Group("-thumb", 60, 40, 70, "b.jpg");
        const ProcessResult changed =
            RunThumbnailer(options + a + b + QStringList{"in.jpg"}, folder_->path());
        QCOMPARE(changed.exit_code, 0);
        QCOMPARE(changed.out.count('\n'), 1);
        QCOMPARE(ReadFile(Path("a.jpg")), first_a);
        QVERIFY(ReadFile(Path("b.jpg")) != first_b);
    }

    // The cap against the same picture at single qualities: the quality chosen fits and the one
    // above it does not (or it is the given one); when nothing fits, quality 1 with a warning.
    void SizeCap_data() {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("max_kb");
        QTest::addColumn<bool>("met");
        QTest::newRow("fits at the given quality") << 80 << 200 << true;
        QTest::newRow("fits lower") << 95 << 12 << true;
        QTest::newRow("fits only near the bottom") << 100 << 4 << true;
        QTest::newRow("cannot fit") << 85 << 1 << false;
        QTest::newRow("quality 1 given, over") << 1 << 1 << false;
    }
    void SizeCap() {
        QFETCH(int, quality);
        QFETCH(int, max_kb);
        QFETCH(bool, met);
        // A colour profile no quality can shrink: 1 KB is out of reach.
        const QByteArray icc = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(1500, 'p');
        QVERIFY(WriteFile(Path("in.jpg"), WithSegments(MakeJpeg(600, 400), Segment(0xE2, icc))));
        const auto single = [this](int q) {
            const QString name = QStringLiteral("q%1.jpg").arg(q);
            if (!QFile::exists(Path(name))) {
                RunThumbnailer(Group("-thumb", 300, 200, q, name) + QStringList{"in.jpg"},
                               folder_->path());
            }
            return QFileInfo(Path(name)).size();
        };
        const ProcessResult result =
            RunThumbnailer({"-thumb", "300", "200", "-q", QString::number(quality), "-max-kb",
                            QString::number(max_kb), "-o", "capped.jpg", "in.jpg"},
                           folder_->path());
        QCOMPARE(result.exit_code, 0);
        const qint64 bytes = QFileInfo(Path("capped.jpg")).size();
        const QRegularExpression reported(
            QStringLiteral("^thumbnailer: capped.jpg: quality (\\d+), (\\d+) bytes\n$"));
        const QRegularExpressionMatch match = reported.match(QString::fromUtf8(result.out));
        QVERIFY2(match.hasMatch(), result.out.constData());
        const int chosen = match.captured(1).toInt();
        QCOMPARE(match.captured(2).toLongLong(), bytes);
        // The file is the single call's at that quality, apart from its mark's content digest.
        QCOMPARE(single(chosen), bytes);
        QCOMPARE(bytes <= max_kb * 1024, met);
        if (met) {
            QCOMPARE(result.err, QByteArray());
            QVERIFY(chosen == quality || single(chosen + 1) > max_kb * 1024);
        } else {
            QCOMPARE(chosen, 1);
            QVERIFY2(result.err.contains("warning: capped.jpg: could not be made as small as 1 KB"),
                     result.err.constData());
        }
    }

    // A WebP beside a JPEG from one call: upright, the profile, EXIF and XMP of -metadata all
    // in their chunks, the mark before the picture, and both readers of the window see it as
    // ours and of that source.
    void WebpOutput() {
        const QByteArray icc = QByteArray("ICC_PROFILE\0\x01\x01", 14) + QByteArray(300, 'p');
        const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) +
                               "<x:xmpmeta><rdf:Description tiff:Orientation=\"6\"/></x:xmpmeta>";
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && Quadrants(400, 300).save(&buffer, "JPEG", 95));
        const QString input = Path("photo.jpg");
        QVERIFY(WriteFile(input, WithSegments(jpeg, Segment(0xE1, CameraExif(true, 6, {})) +
                                                        Segment(0xE2, icc) + Segment(0xE1, xmp))));
        const ProcessResult result = RunThumbnailer(
            {"-metadata", "all", "-thumb", "200", "150", "-q", "90", "-format", "webp", "-o",
             "t.webp", "-thumb", "200", "150", "-q", "90", "-o", "t.jpg", "photo.jpg"},
            folder_->path());
        QCOMPARE(result.exit_code, 0);
        QCOMPARE(result.err, QByteArray());
        const QByteArray webp = ReadFile(Path("t.webp"));
        const QImage picture = DecodedWebp(webp);
        QCOMPARE(picture.size(), QSize(150, 200));
        // Turned as the JPEG is: the same colours at the same places.
        QVERIFY(MeanDifference(picture, QImage(Path("t.jpg"))) < 4);

        QList<QByteArray> types;
        for (const auto& [type, payload] : Chunks(webp)) {
            types.append(type);
        }
        QCOMPARE(types, (QList<QByteArray>{"VP8X", "ICCP", "MLIT", "VP8 ", "EXIF", "XMP "}));
        QCOMPARE(ChunkOf(webp, "ICCP"), icc.mid(14));
        const ExifContents exif = ReadExif(QByteArray("Exif\0\0", 6) + ChunkOf(webp, "EXIF"));
        QVERIFY(exif.valid);
        QCOMPARE(exif.Number(exif.ifd0.value(exif_tag::kOrientation)), 1U);
        QCOMPARE(exif.ifd0.value(exif_tag::kModel), QByteArray("QC-24 Mark II", 14));
        QVERIFY(ChunkOf(webp, "XMP ").contains("tiff:Orientation=\"1\""));

        const PictureHeader header = ReadPictureHeader(Path("t.webp"));
        QCOMPARE(header.format, PictureFormat::kWebp);
        QCOMPARE(header.size, QSize(150, 200));
        QCOMPARE(header.mark, ChunkOf(webp, "MLIT"));
        QVERIFY(IsOurThumbnail(Path("t.webp")));
        QVERIFY(IsThumbnailOf(Path("t.webp"), input));
        QVERIFY(!IsThumbnailOf(Path("t.webp"), Path("other.jpg")));
    }

    // -replace-own on a WebP: ours (unchanged) is replaced; a user's WebP of that name, or ours
    // changed by one byte, is kept.
    void WebpReplacedOnlyWhenOurs_data() {
        QTest::addColumn<QString>("before");  // ours, changed, user
        QTest::addColumn<int>("exit_code");
        QTest::newRow("ours") << "ours" << 0;
        QTest::newRow("ours, changed since") << "changed" << 3;
        QTest::newRow("a user's WebP") << "user" << 3;
    }
    void WebpReplacedOnlyWhenOurs() {
        QFETCH(QString, before);
        QFETCH(int, exit_code);
        QVERIFY(WriteFile(Path("in.jpg"), MakeJpeg(300, 200)));
        const QStringList args = {"-replace-own", "-fit", "100", "100",    "-q",    "80",
                                  "-format",      "webp", "-o",  "t.webp", "in.jpg"};
        QCOMPARE(RunThumbnailer(args, folder_->path()).exit_code, 0);
        QByteArray there = ReadFile(Path("t.webp"));
        if (before == "changed") {
            there[there.size() - 1] = char(there.at(there.size() - 1) ^ 1);
        } else if (before == "user") {
            // The same picture without our mark chunk, as a user's tool would write it.
            there = there.left(12) + there.mid(12, 18) + there.mid(12 + 18 + 8 + 74);
        }
        QVERIFY(WriteFile(Path("t.webp"), there));
        QCOMPARE(IsOurThumbnail(Path("t.webp")), before == "ours");
        const ProcessResult again = RunThumbnailer(args, folder_->path());
        QCOMPARE(again.exit_code, exit_code);
        if (exit_code != 0) {
            QCOMPARE(ReadFile(Path("t.webp")), there);
        } else {
            QVERIFY(IsThumbnailOf(Path("t.webp"), Path("in.jpg")));
        }
    }

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(ThumbnailerOutputsTest)
#include "thumbnailer_outputs_test.moc"
