// The converter's picture path: exact sizes, colour fidelity for every source layout,
// metadata carried over, and damaged or foreign inputs failing with the right class.
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

namespace {

// Payloads of the APP2 ICC_PROFILE markers of a JPEG, joined in order.
QByteArray IccPayload(const QByteArray& jpeg) {
    QByteArray profile;
    for (const auto& [marker, payload] : SegmentsBeforeScan(jpeg)) {
        if (marker == 0xE2 && payload.startsWith(QByteArray("ICC_PROFILE\0", 12))) {
            profile += payload.mid(14);
        }
    }
    return profile;
}

// Our mark: one comment segment before the first scan, no terminator, naming the source by the
// first 128 bits of the SHA-256 of its canonical path in base64url, then vouching for the file
// by the same digest of its bytes with that second digest read as dots (computed here by Qt,
// apart from the converter's own).
bool HasMark(const QByteArray& jpeg, const QString& source) {
    const auto digest = [](const QByteArray& data) {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256)
            .left(16)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QByteArray named = "Marrowlake Imaging thumbnail " +
                             digest(QFile::encodeName(QFileInfo(source).canonicalFilePath())) + ' ';
    int marks = 0;
    for (const auto& [marker, payload] : SegmentsBeforeScan(jpeg)) {
        // After the source's digest: its size and time, the request's digest, the seal.
        if (marker != 0xFE || payload.size() != named.size() + 22 + 1 + 8 + 1 + 22 ||
            !payload.startsWith(named)) {
            continue;
        }
        QByteArray unsealed = jpeg;
        const qsizetype at = jpeg.indexOf(payload) + payload.size() - 22;
        unsealed.replace(at, 22, QByteArray(22, '.'));
        marks += digest(unsealed) == payload.right(22);
    }
    return marks == 1;
}

QByteArray Marker(int code, const QByteArray& payload) {
    QByteArray marker("\xFF");
    marker += char(code);
    const auto length = qToBigEndian<quint16>(quint16(payload.size() + 2));
    marker += QByteArray(reinterpret_cast<const char*>(&length), 2);
    return marker + payload;
}

// Inserts markers right after SOI.
QByteArray WithMarkers(const QByteArray& jpeg, const QByteArray& markers) {
    return jpeg.left(2) + markers + jpeg.mid(2);
}

// Little-endian EXIF with only an orientation tag (the converter writes big-endian).
QByteArray LittleEndianExif(int orientation) {
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif += char(orientation);
    exif += QByteArray(7, '\0');
    return exif;
}

int Diff(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

class ThumbnailerPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void ExactSize_data();
    void ExactSize();
    void FullSizeDoesNotBlur();
    void ColourKept_data();
    void ColourKept();
    void MetadataCarriedOver();
    void TurnedUpright_data();
    void TurnedUpright();
    void BadInputFails_data();
    void BadInputFails();
    void AnimatedWebpNamed();

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
};

void ThumbnailerPictureTest::ExactSize_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("odd reduction") << QSize(641, 479) << QSize(123, 77) << QSize(123, 77);
    QTest::newRow("1 % of one pixel") << QSize(1, 1) << QSize(0, 0) << QSize(1, 1);
    QTest::newRow("0 width of a strip") << QSize(300, 7) << QSize(0, 3) << QSize(1, 3);
    QTest::newRow("100 %") << QSize(97, 61) << QSize(97, 61) << QSize(97, 61);
    QTest::newRow("enlargement") << QSize(50, 40) << QSize(173, 91) << QSize(173, 91);
    QTest::newRow("aspect changed") << QSize(400, 400) << QSize(400, 9) << QSize(400, 9);
    QTest::newRow("below 1/8 scale") << QSize(1600, 1200) << QSize(33, 17) << QSize(33, 17);
}

void ThumbnailerPictureTest::ExactSize() {
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(QSize, expected);
    QVERIFY(WriteFile(Path("in.jpg"), Cjpeg(Quadrants(source.width(), source.height()), {})));
    const ProcessResult run = RunThumbnailer(
        ThumbArgs(target.width(), target.height(), 85, Path("out.jpg"), Path("in.jpg")));
    QCOMPARE(run.exit_code, 0);
    QCOMPARE(QImageReader(Path("out.jpg")).size(), expected);
    // No black or blank rows at the edges: the corner colours survive.
    const QImage out(Path("out.jpg"));
    if (expected.width() >= 8 && expected.height() >= 8) {
        QVERIFY(Diff(out.pixel(0, 0), qRgb(220, 30, 40)) < 40);
        QVERIFY(Diff(out.pixel(out.width() - 1, out.height() - 1), qRgb(245, 245, 245)) < 40);
    }
}

void ThumbnailerPictureTest::FullSizeDoesNotBlur() {
    // A one-pixel checkerboard is destroyed by any blur; at 100 % it must come back as it was.
    QImage board(64, 48, QImage::Format_Grayscale8);
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            board.scanLine(y)[x] = (x + y) % 2 ? 230 : 20;
        }
    }
    QVERIFY(WriteFile(Path("in.jpg"), Cjpeg(board, {"-quality", "100"})));
    QCOMPARE(RunThumbnailer(ThumbArgs(64, 48, 100, Path("out.jpg"), Path("in.jpg"))).exit_code, 0);
    const QImage in = QImage(Path("in.jpg")).convertToFormat(QImage::Format_Grayscale8);
    const QImage out = QImage(Path("out.jpg")).convertToFormat(QImage::Format_Grayscale8);
    QCOMPARE(out.size(), in.size());
    int worst = 0;
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            worst = std::max(worst, std::abs(in.scanLine(y)[x] - out.scanLine(y)[x]));
        }
    }
    QVERIFY2(worst <= 12, qPrintable(QString("largest difference %1").arg(worst)));
}

void ThumbnailerPictureTest::ColourKept_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("gray");
    QTest::newRow("baseline 4:2:0") << "cjpeg" << QStringList{} << false;
    QTest::newRow("progressive") << "cjpeg" << QStringList{"-progressive"} << false;
    QTest::newRow("arithmetic") << "cjpeg" << QStringList{"-arithmetic"} << false;
    QTest::newRow("4:4:4") << "cjpeg" << QStringList{"-sample", "1x1"} << false;
    QTest::newRow("4:4:0") << "cjpeg" << QStringList{"-sample", "1x2"} << false;
    QTest::newRow("4:1:1") << "cjpeg" << QStringList{"-sample", "4x1"} << false;
    QTest::newRow("restart markers") << "cjpeg" << QStringList{"-restart", "1"} << false;
    QTest::newRow("grayscale") << "cjpeg" << QStringList{"-grayscale"} << true;
    QTest::newRow("CMYK") << "convert" << QStringList{"-colorspace", "CMYK"} << false;
    QTest::newRow("PNG") << "convert" << QStringList{} << false;
    QTest::newRow("PNG interlaced") << "convert" << QStringList{"-interlace", "PNG"} << false;
    QTest::newRow("WebP lossless")
        << "convert" << QStringList{"-define", "webp:lossless=true"} << false;
}

void ThumbnailerPictureTest::ColourKept() {
    QFETCH(QString, tool);
    QFETCH(QStringList, options);
    QFETCH(bool, gray);
    const QImage source = Quadrants(160, 120);
    // The input's name never says its format: the converter judges by content.
    const QString input = Path("picture.jpg");
    if (tool == "cjpeg") {
        QVERIFY(WriteFile(input, Cjpeg(source, options)));
    } else {
        QVERIFY(source.save(Path("source.png")));
        const QString format = QTest::currentDataTag() == QString("CMYK")            ? "jpg"
                               : QString(QTest::currentDataTag()).startsWith("WebP") ? "webp"
                                                                                     : "png";
        QCOMPARE(RunProgram("convert", QStringList{Path("source.png")} + options +
                                           QStringList{format + ":" + input})
                     .exit_code,
                 0);
    }
    QCOMPARE(RunThumbnailer(ThumbArgs(40, 30, 90, Path("out.jpg"), input)).exit_code, 0);
    const QImage out(Path("out.jpg"));
    QCOMPARE(out.size(), QSize(40, 30));
    QCOMPARE(out.isGrayscale(), gray);
    QVERIFY(HasMark(ReadFile(Path("out.jpg")), input));
    // Quadrant centres, away from the edges where colours meet.
    for (const QPoint& at : {QPoint(10, 7), QPoint(30, 7), QPoint(10, 22), QPoint(30, 22)}) {
        QRgb expected = source.pixel(at * 4);
        if (gray) {
            const int level = qGray(expected);
            expected = qRgb(level, level, level);
        }
        QVERIFY2(Diff(out.pixel(at), expected) <= 14,
                 qPrintable(QString("at %1,%2: %3 instead of %4")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(QColor(out.pixel(at)).name(), QColor(expected).name())));
    }
}

void ThumbnailerPictureTest::MetadataCarriedOver() {
    // A profile too big for one marker must come back whole and in order; the EXIF block is
    // little-endian, and neither it nor its orientation tag survives: the pixels are turned.
    QByteArray profile(70000, '\0');
    for (int i = 0; i < profile.size(); ++i) {
        profile[i] = char(i * 7 + i / 251);
    }
    QByteArray markers = Marker(0xE1, LittleEndianExif(6));
    for (int part = 0; part < 2; ++part) {
        const QByteArray piece = profile.mid(part * 35000, 35000);
        markers += Marker(0xE2, QByteArray("ICC_PROFILE\0", 12) + char(part + 1) + char(2) + piece);
    }
    QVERIFY(WriteFile(Path("in.jpg"), WithMarkers(Cjpeg(Quadrants(80, 60), {}), markers)));
    QCOMPARE(QImageReader(Path("in.jpg")).transformation(),
             QImageIOHandler::TransformationRotate90);
    QCOMPARE(RunThumbnailer(ThumbArgs(20, 15, 85, Path("out.jpg"), Path("in.jpg"))).exit_code, 0);
    QCOMPARE(QImageReader(Path("out.jpg")).transformation(), QImageIOHandler::TransformationNone);
    QCOMPARE(QImageReader(Path("out.jpg")).size(), QSize(15, 20));  // turned upright
    const QByteArray out = ReadFile(Path("out.jpg"));
    QVERIFY(!out.contains("Exif"));
    QVERIFY(IccPayload(out) == profile);
    // The mark comes with the metadata, right after the APP segments (JFIF, two ICC).
    QVERIFY(HasMark(out, Path("in.jpg")));
    QList<int> codes;
    for (const auto& segment : SegmentsBeforeScan(out)) {
        codes.append(segment.first);
    }
    QCOMPARE(codes.mid(0, 4), (QList<int>{0xE0, 0xE2, 0xE2, 0xFE}));

    // Without metadata in the source there is none in the thumbnail.
    QVERIFY(WriteFile(Path("plain.jpg"), Cjpeg(Quadrants(80, 60), {})));
    QCOMPARE(RunThumbnailer(ThumbArgs(20, 15, 85, Path("out2.jpg"), Path("plain.jpg"))).exit_code,
             0);
    QVERIFY(IccPayload(ReadFile(Path("out2.jpg"))).isEmpty());
    QVERIFY(!ReadFile(Path("out2.jpg")).contains("Exif"));
    QVERIFY(HasMark(ReadFile(Path("out2.jpg")), Path("plain.jpg")));
}

void ThumbnailerPictureTest::TurnedUpright_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("big_endian");
    for (int orientation = 1; orientation <= 8; ++orientation) {
        QTest::addRow("orientation %d", orientation) << orientation << false;
    }
    QTest::newRow("orientation 6, big-endian EXIF") << 6 << true;
}

// Every orientation: the thumbnail's pixels are where a viewer shows the source's (Qt's own
// reading of the tag is the reference), its sides exchanged for 5 to 8, and no tag is left.
void ThumbnailerPictureTest::TurnedUpright() {
    QFETCH(int, orientation);
    QFETCH(bool, big_endian);
    QByteArray exif = LittleEndianExif(orientation);
    if (big_endian) {
        exif = QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 25) +
               char(orientation) + QByteArray(7, '\0');
    }
    QVERIFY(
        WriteFile(Path("in.jpg"), WithMarkers(Cjpeg(Quadrants(80, 60), {}), Marker(0xE1, exif))));
    QImageReader upright_reader(Path("in.jpg"));
    upright_reader.setAutoTransform(true);
    const QImage upright = upright_reader.read();
    QCOMPARE(RunThumbnailer(ThumbArgs(40, 30, 90, Path("out.jpg"), Path("in.jpg"))).exit_code, 0);
    QImageReader out_reader(Path("out.jpg"));
    QCOMPARE(out_reader.transformation(), QImageIOHandler::TransformationNone);
    const QImage out = out_reader.read();
    QCOMPARE(out.size(), orientation >= 5 ? QSize(30, 40) : QSize(40, 30));
    QCOMPARE(upright.size(), out.size() * 2);
    for (const QPoint& at :
         {QPoint(out.width() / 4, out.height() / 4), QPoint(out.width() * 3 / 4, out.height() / 4),
          QPoint(out.width() / 4, out.height() * 3 / 4),
          QPoint(out.width() * 3 / 4, out.height() * 3 / 4)}) {
        QVERIFY2(Diff(out.pixel(at), upright.pixel(at * 2)) <= 14,
                 qPrintable(QString("at %1,%2").arg(at.x()).arg(at.y())));
    }
    QVERIFY(!ReadFile(Path("out.jpg")).contains("Exif"));
}

void ThumbnailerPictureTest::BadInputFails_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("output_exists");
    const QByteArray jpeg = Cjpeg(Quadrants(160, 120), {"-quality", "95"});
    const QByteArray progressive = Cjpeg(Quadrants(160, 120), {"-progressive"});
    // SOF0 follows the tables; its height and width sit 5 and 7 bytes after the marker.
    const auto with_size = [](QByteArray bytes, int width, int height) {
        int sof = bytes.indexOf("\xFF\xC0");
        if (sof < 0) {
            sof = bytes.indexOf("\xFF\xC2");
        }
        bytes[sof + 5] = char(height >> 8);
        bytes[sof + 6] = char(height);
        bytes[sof + 7] = char(width >> 8);
        bytes[sof + 8] = char(width);
        return bytes;
    };
    QByteArray corrupt = jpeg;
    const int scan = corrupt.indexOf("\xFF\xDA");
    for (int i = scan + 40; i < scan + 400; i += 3) {
        corrupt[i] = char(0xFF);
    }
    QByteArray random(5000, '\0');
    for (int i = 0; i < random.size(); ++i) {
        random[i] = char((i * 2654435761u) >> 13);
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Quadrants(160, 120).save(&buffer, "PNG");
    }
    for (const bool exists : {false, true}) {
        const char* suffix = exists ? ", output existed" : "";
        QTest::addRow("truncated%s", suffix) << jpeg.left(jpeg.size() / 2) << 1 << exists;
        QTest::addRow("corrupt scan%s", suffix) << corrupt << 1 << exists;
        QTest::addRow("empty%s", suffix) << QByteArray() << 1 << exists;
        QTest::addRow("random%s", suffix) << random << 1 << exists;
        QTest::addRow("JPEG signature then random%s", suffix)
            << QByteArray("\xFF\xD8\xFF") + random << 1 << exists;
        QTest::addRow("wrong format%s", suffix)
            << QByteArray("P3\n1 1\n255\n0 0 0\n") << 1 << exists;
        QTest::addRow("zero size%s", suffix) << with_size(jpeg, 0, 120) << 1 << exists;
        QTest::addRow("huge declared%s", suffix) << with_size(jpeg, 60000, 60000) << 2 << exists;
        QTest::addRow("huge declared progressive%s", suffix)
            << with_size(progressive, 65500, 65500) << 2 << exists;
        QTest::addRow("truncated PNG%s", suffix) << png.left(png.size() - 30) << 1 << exists;
    }
    // Damage found after a large profile has already been encoded: the encoder's buffer grew
    // while writing it, and the failure must release that buffer once.
    QByteArray profile(65000, '\0');
    for (int i = 0; i < profile.size(); ++i) {
        profile[i] = char(i * 13 + i / 241);
    }
    QTest::addRow("large ICC profile, truncated")
        << WithMarkers(jpeg.left(jpeg.size() * 6 / 10),
                       Marker(0xE2, QByteArray("ICC_PROFILE\0\x01\x01", 14) + profile))
        << 1 << true;
    // Harmless oddities do not fail a file.
    QByteArray extraneous = jpeg;
    extraneous.insert(extraneous.lastIndexOf("\xFF\xD9"), QByteArray(5, '\x11'));
    QTest::addRow("bytes before the end marker") << extraneous << 0 << false;
    QTest::addRow("bad ICC marker")
        << WithMarkers(jpeg, Marker(0xE2, QByteArray("ICC_PROFILE\0\x03\x02xx", 16))) << 0 << false;
    // Only the thumbnail is bound by JPEG's largest side, not the source.
    QByteArray wide_png;
    {
        QBuffer buffer(&wide_png);
        buffer.open(QIODevice::WriteOnly);
        Quadrants(70000, 4).save(&buffer, "PNG");
    }
    QTest::addRow("PNG wider than a JPEG can be") << wide_png << 0 << false;
}

void ThumbnailerPictureTest::BadInputFails() {
    QFETCH(QByteArray, content);
    QFETCH(int, exit_code);
    QFETCH(bool, output_exists);
    QVERIFY(WriteFile(Path("in.jpg"), content));
    const QByteArray previous("the thumbnail of an earlier run");
    if (output_exists) {
        QVERIFY(WriteFile(Path("out.jpg"), previous));
    }
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(40, 30, 85, Path("out.jpg"), Path("in.jpg")));
    QVERIFY(!run.crashed);
    QCOMPARE(run.exit_code, exit_code);
    if (exit_code == 0) {
        QCOMPARE(QImageReader(Path("out.jpg")).size(), QSize(40, 30));
        return;
    }
    QVERIFY2(run.err.startsWith("thumbnailer: " + Path("in.jpg").toUtf8() + ": "), run.err);
    QCOMPARE(run.err.count('\n'), 1);
    if (output_exists) {
        QCOMPARE(ReadFile(Path("out.jpg")), previous);
    }
    QCOMPARE(Leftovers(folder_->path(), {"in.jpg", "out.jpg"}), QStringList());
    QCOMPARE(QFile::exists(Path("out.jpg")), output_exists);
}

// A valid animation is not damaged: its reason says what is missing.
void ThumbnailerPictureTest::AnimatedWebpNamed() {
    const ProcessResult made = RunProgram(
        "convert", {"-size", "16x12", "xc:red", "xc:blue", "-loop", "0", Path("moving.webp")});
    QCOMPARE(made.exit_code, 0);
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(8, 6, 85, Path("out.jpg"), Path("moving.webp")));
    QCOMPARE(run.exit_code, 1);
    QCOMPARE(run.err,
             "thumbnailer: " + Path("moving.webp").toUtf8() + ": animated WebP is not supported\n");
    QVERIFY(!QFile::exists(Path("out.jpg")));
}

QTEST_GUILESS_MAIN(ThumbnailerPictureTest)
#include "thumbnailer_picture_test.moc"
