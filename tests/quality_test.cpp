// Tests of the quality estimate, the thumbnail-size arithmetic and the header-only size reading.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "base/picture_header.h"
#include "convert/quality.h"
#include "convert/thumbnail_size.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

// Each private slot is one QtTest case, and each _data slot feeds the rows of the slot with the
// same name without the suffix; all of them share the single temporary folder_.
class QualityTest : public QObject {
    Q_OBJECT

  private slots:
    void QualityFromRatioExamples_data();
    void QualityFromRatioExamples();
    void DetectQualityReadsTheLengthNow();
    void DetectQualityFailures_data();
    void DetectQualityFailures();
    void ThumbnailSides_data();
    void ThumbnailSides();
    void PictureSizeFromHeaderByContent();
    void HeadersOfTheConvertersFormats_data();
    void HeadersOfTheConvertersFormats();
    void PictureSizeRefusals_data();
    void PictureSizeRefusals();

  private:
    // As a member, this folder lives for the whole test object, so files written by one case or
    // row are still there for the next. Names that must not exist, such as missing.jpg, depend on
    // no case writing them.
    QTemporaryDir folder_;
};

void QualityTest::QualityFromRatioExamples_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("expected");  // 0: no result (overflow or division by zero)
    // Every row fits ratio = 3·width·height/length and quality = 101 − ratio, with halves rounded
    // to even. For example, 3·100·100/2000 = 15 gives 101 − 15 = 86, and 30000/2400 = 12.5 gives
    // 88.5, which rounds to 88.
    QTest::newRow("ratio 15") << 100.0 << 100.0 << qint64(2000) << 86;
    QTest::newRow("ratio 12.5, half to even 88") << 100.0 << 100.0 << qint64(2400) << 88;
    QTest::newRow("ratio 1") << 100.0 << 100.0 << qint64(30000) << 100;
    QTest::newRow("ratio 0.5, 100.5 to 100") << 100.0 << 100.0 << qint64(60000) << 100;
    QTest::newRow("ratio 100") << 100.0 << 100.0 << qint64(300) << 1;
    // 101 − 120 = −19 is not returned as it is; like ratio 100, it comes out as the lowest
    // quality, 1.
    QTest::newRow("ratio 120, negative") << 100.0 << 100.0 << qint64(250) << 1;
    QTest::newRow("640x480 ratio 10") << 640.0 << 480.0 << qint64(92160) << 91;
    QTest::newRow("ratio 99.5, 1.5 to even 2") << 100.0 << 199.0 << qint64(600) << 2;
    QTest::newRow("ratio 10.5, 90.5 to even 90") << 100.0 << 70.0 << qint64(2000) << 90;
    // 32869.5·2·3/6 = 32869.5, and 101 − 32869.5 = −32768.5 rounds to even −32768, which still
    // fits 16 bits, so it yields 1. At 32870 the result is −32769, and no value is returned.
    QTest::newRow("ratio 32869.5, still 16-bit") << 32869.5 << 2.0 << qint64(6) << 1;
    QTest::newRow("ratio 32870, overflow") << 32870.0 << 2.0 << qint64(6) << 0;
    QTest::newRow("empty file, division by zero") << 100.0 << 100.0 << qint64(0) << 0;
}

void QualityTest::QualityFromRatioExamples() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(qint64, length);
    QFETCH(int, expected);
    const std::optional<int> quality = QualityFromRatio(width, height, length);
    // A quality of 0 never occurs in the rows, which bottom out at 1, so value_or(0) can stand for
    // an empty optional.
    QCOMPARE(quality.value_or(0), expected);
}

void QualityTest::DetectQualityReadsTheLengthNow() {
    const QString path = folder_.filePath(QStringLiteral("q.jpg"));
    QVERIFY(WriteFile(path, QByteArray(2400, 'x')));
    QCOMPARE(DetectQuality(QSize(100, 100), path).quality.value_or(0), 88);
    // The length is read at each call, not remembered.
    QVERIFY(WriteFile(path, QByteArray(2000, 'x')));
    QCOMPARE(DetectQuality(QSize(100, 100), path).quality.value_or(0), 86);
}

void QualityTest::DetectQualityFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error");
    QTest::newRow("vanished file")
        << "missing.jpg" << QByteArray() << QSize(100, 100) << "File not found";
    QTest::newRow("empty file") << "empty.jpg" << QByteArray("") << QSize(100, 100)
                                << "Division by zero";
    QTest::newRow("too compressible")
        << "tiny.jpg" << QByteArray("ab") << QSize(30000, 3) << "Overflow";
}

void QualityTest::DetectQualityFailures() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    const QString path = folder_.filePath(name);
    // isNull, not isEmpty, so that the "empty file" row still writes its file.
    if (!content.isNull()) {
        QVERIFY(WriteFile(path, content));
    }
    const DetectedQuality detected = DetectQuality(size, path);
    QVERIFY(!detected.quality);
    QCOMPARE(detected.error, error);
}

void QualityTest::ThumbnailSides_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("side");
    // The percent is held in single precision: 0.01f is just under 0.01, so 150 · 0.01f falls just
    // under 1.5 and rounds to 1, not to the even 2.
    QTest::newRow("150 at 1 % (single precision)") << 150 << 1 << 1;
    QTest::newRow("50 at 25 %, 12.5 to even") << 50 << 25 << 12;
    QTest::newRow("333 at 50 %, 166.5 to even") << 333 << 50 << 166;
    QTest::newRow("1000 at 33 % (0.33000001)") << 1000 << 33 << 330;
    QTest::newRow("tiny source at 1 % gives 0") << 40 << 1 << 0;
    QTest::newRow("100 % keeps the side") << 65500 << 100 << 65500;
}

void QualityTest::ThumbnailSides() {
    QFETCH(int, pixels);
    QFETCH(int, percent);
    QFETCH(int, side);
    // -1 stands for no side at all, so the row where 40 at 1 % gives 0 is told apart from a
    // refused size.
    QCOMPARE(ScaledSide(pixels, SizeScale(percent)).value_or(-1), side);
}

void QualityTest::PictureSizeFromHeaderByContent() {
    // A JPEG read by content, whatever its name says; a truncated one still has its header.
    const QByteArray jpeg = MakeJpeg(120, 80);
    // The .png name on JPEG bytes checks that the size comes from the content, not the extension.
    const QString renamed = folder_.filePath(QStringLiteral("picture.png"));
    const QString truncated = folder_.filePath(QStringLiteral("truncated.jpg"));
    QVERIFY(WriteFile(renamed, jpeg));
    QVERIFY(WriteFile(truncated, jpeg.left(jpeg.size() / 2)));
    QCOMPARE(ReadPictureHeader(renamed).size.value_or(QSize()), QSize(120, 80));
    QCOMPARE(ReadPictureHeader(truncated).size.value_or(QSize()), QSize(120, 80));
}

// The formats the converter reads, each judged by content: the stored size, a JPEG's EXIF
// orientation, and no size for a format the converter does not read. PNG and WebP pictures are
// written by ImageMagick, apart from our reader.
void QualityTest::HeadersOfTheConvertersFormats_data() {
    QTest::addColumn<QString>("format");  // ImageMagick's name, or "jpeg+exif6"
    QTest::addColumn<QSize>("size");      // empty: not a format the converter reads
    QTest::addColumn<int>("orientation");
    QTest::newRow("JPEG, orientation 6") << "jpeg+exif6" << QSize(120, 80) << 6;
    QTest::newRow("PNG") << "png" << QSize(641, 3) << 0;
    QTest::newRow("WebP, lossy") << "webp" << QSize(640, 400) << 0;
    QTest::newRow("WebP, lossless") << "webp-lossless" << QSize(33, 17) << 0;
    QTest::newRow("WebP, with alpha (extended)") << "webp-alpha" << QSize(300, 200) << 0;
    QTest::newRow("BMP") << "bmp" << QSize() << 0;
    QTest::newRow("GIF") << "gif" << QSize() << 0;
}

void QualityTest::HeadersOfTheConvertersFormats() {
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QFETCH(int, orientation);
    // The name never says the format.
    const QString path = folder_.filePath(QStringLiteral("picture-") + format + ".jpg");
    if (format == QLatin1String("jpeg+exif6")) {
        // The explicit length 32 is needed because the literal holds NUL bytes, and without a
        // length the QByteArray constructor would stop at the first one.
        const QByteArray exif(
            "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
            "\0\0\0\0",
            32);
        const QByteArray jpeg = MakeJpeg(120, 80);
        // The bytes go in as a segment with marker 0xE1, and the row expects orientation 6 to be
        // read back from it.
        QVERIFY(WriteFile(path, WithSegments(jpeg, Segment(0xE1, exif))));
    } else {
        // BMP and GIF rows expect no size, but convert still needs one to draw, so they get 40×30.
        const QSize drawn = size.isEmpty() ? QSize(40, 30) : size;
        QStringList options{"-size", QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height()),
                            format == QLatin1String("webp-alpha") ? "gradient:#ff000080-blue"
                                                                  : "gradient:red-blue"};
        if (format == QLatin1String("webp-lossless")) {
            options << "-define"
                    << "webp:lossless=true";
        }
        // The kind is the part before the first '-': "webp-lossless" and "webp-alpha" both give
        // "webp". The "webp:" prefix makes ImageMagick write that format even though the path ends
        // in .jpg.
        const QString kind = format.section(QLatin1Char('-'), 0, 0);
        QCOMPARE(RunProgram("convert", options + QStringList{kind + ":" + path}).exit_code, 0);
    }
    const PictureHeader header = ReadPictureHeader(path);
    QCOMPARE(header.size.value_or(QSize()), size);
    // An error text is expected exactly when no size is, as for BMP and GIF.
    QCOMPARE(header.error.isEmpty(), !size.isEmpty());
    QCOMPARE(header.orientation, orientation);
    // Only orientation 6 swaps the sides, so 120×80 becomes 80×120; every other row keeps its
    // size, and an empty size stays empty.
    QCOMPARE(UprightSize(size, orientation), orientation == 6 ? size.transposed() : size);
}

void QualityTest::PictureSizeRefusals_data() {
    QTest::addColumn<QString>("kind");
    // Nothing is written for this row, so the path does not exist.
    QTest::newRow("missing") << "missing";
    QTest::newRow("not a picture") << "text";
    QTest::newRow("folder named like a picture") << "folder";
#ifdef Q_OS_UNIX
    // Reading a FIFO blocks until a writer comes; it must be refused without being opened.
    QTest::newRow("FIFO behind a link") << "fifo";
#endif
}

void QualityTest::PictureSizeRefusals() {
    QFETCH(QString, kind);
    const QString path = folder_.filePath(kind + QStringLiteral(".jpg"));
    if (kind == QLatin1String("text")) {
        QVERIFY(WriteFile(path, "just some words, no picture\n"));
    } else if (kind == QLatin1String("folder")) {
        // This makes a directory named folder.jpg.
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    } else if (kind == QLatin1String("fifo")) {
        const QString fifo = folder_.filePath(QStringLiteral("pipe"));
        // mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The .jpg path is a symbolic link to the FIFO, so the refusal has to hold even when the
        // pipe is reached through a link.
        QVERIFY(QFile::link(fifo, path));
#endif
    }
    const PictureHeader read = ReadPictureHeader(path);
    QVERIFY(!read.size);
    // A refusal gives no size and always carries an error text.
    QVERIFY(!read.error.isEmpty());
}

// This builds the program's main function, which runs every private slot of QualityTest together
// with the rows of its _data slot.
QTEST_MAIN(QualityTest)
#include "quality_test.moc"
