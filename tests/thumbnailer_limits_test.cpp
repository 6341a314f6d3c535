// The converter under hostile conditions: decompression and CPU bombs under a resource ceiling,
// a real-sized photo under the same ceiling, and output file systems that are full or read-only.
#include <QImageReader>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>

#include <memory>

#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

namespace {

// An 8 x 8 all-grey progressive JPEG with 2,660 valid scans: every coefficient of every
// component sent one bit at a time (a first scan at point transform 13, then 13 refinements).
// cjpeg stops at 100 scans, so the file is put together here; each scan of zeros is one
// Huffman code per block (the tables have a single one-bit code) padded with ones.
QByteArray ManyScansJpeg() {
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += Segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    jpeg += Segment(0xC2,
                    QByteArray("\x08\x00\x08\x00\x08\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 15));
    QByteArray one_code(16, '\0');
    one_code[0] = 1;
    jpeg += Segment(0xC4, '\x00' + one_code + '\x00' + '\x10' + one_code + '\x00');
    for (int al = 13; al >= 0; --al) {
        const char ah_al = char(((al == 13 ? 0 : al + 1) << 4) | al);
        jpeg += Segment(0xDA, QByteArray("\x03\x01\x00\x02\x00\x03\x00\x00\x00", 9) + ah_al);
        jpeg += '\x1F';  // three blocks: three one-bit codes (or bits), then padding
    }
    for (char component = 1; component <= 3; ++component) {
        for (char k = 1; k < 64; ++k) {
            for (int al = 13; al >= 0; --al) {
                const char ah_al = char(((al == 13 ? 0 : al + 1) << 4) | al);
                jpeg += Segment(0xDA, QByteArray("\x01", 1) + component + '\x00' + k + k + ah_al);
                jpeg += '\x7F';  // one end-of-band code, then padding
            }
        }
    }
    return jpeg + QByteArray("\xFF\xD9", 2);
}

// A photo-sized picture with smooth and busy parts, written as a PPM file.
bool WriteLargePpm(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(QString("P6\n%1 %2\n255\n").arg(width).arg(height).toLatin1());
    QByteArray row(width * 3, '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool busy = (x / 500 + y / 500) % 2;
            const unsigned noise = busy ? (x * 2654435761u ^ y * 40503u) >> 27 : 0;
            row[x * 3] = char(x * 255 / width + noise);
            row[x * 3 + 1] = char(y * 255 / height);
            row[x * 3 + 2] = char(128 + noise * 3);
        }
        file.write(row);
    }
    return file.error() == QFile::NoError;
}

// A lossless WebP of Quadrants with its RIFF size field (bytes 4-7) set to declare
// `file_size` bytes in all, or left as the encoder wrote it when file_size is 0.
QByteArray Webp(int width, int height, quint32 file_size = 0) {
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Quadrants(width, height).save(&buffer, "PNG");
    }
    QByteArray webp =
        RunProgram("convert", {"png:-", "-define", "webp:lossless=true", "webp:-"}, {}, png).out;
    if (file_size != 0 && webp.size() >= 8) {
        const quint32 riff = qToLittleEndian(file_size - 8);
        webp.replace(4, 4, reinterpret_cast<const char*>(&riff), 4);
    }
    return webp;
}

// Mounts a small tmpfs (root only); false when that is not possible here.
bool MountTmpfs(const QString& folder, const QString& options) {
    return geteuid() == 0 &&
           RunProgram("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}).exit_code == 0;
}

}  // namespace

class ThumbnailerLimitsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void BombEndsWithLimit_data();
    void BombEndsWithLimit();
    void BytesPastWebpEndUnread();
    void LargePhotoConverts_data();
    void LargePhotoConverts();
    void FullFileSystem();
    void ReadOnlyFolder();

  private:
    QString Path(const QString& name) const { return folder_->filePath(name); }

    std::unique_ptr<QTemporaryDir> folder_;
};

void ThumbnailerLimitsTest::initTestCase() {
#ifdef MARROWLAKE_ASAN
    // The cases run the converter under an address-space ceiling (prlimit --as), and ASan's
    // shadow memory alone reserves far more address space than any such ceiling allows.
    QSKIP("ASan build: the converter cannot start under the address-space ceiling");
#endif
}

void ThumbnailerLimitsTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void ThumbnailerLimitsTest::BombEndsWithLimit_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("padded_to");  // sparse file size; 0 leaves the content as is
    QByteArray progressive = Cjpeg(Quadrants(64, 48), {"-progressive"});
    const int sof = progressive.indexOf("\xFF\xC2");
    for (const int offset : {5, 7}) {  // height, width: 65500 each
        progressive[sof + offset] = char(0xFF);
        progressive[sof + offset + 1] = char(0xDC);
    }
    QTest::newRow("65500 x 65500 progressive header") << progressive << qint64(0);

    const QByteArray many_scans = ManyScansJpeg();
    // The fixture itself is sound: only the scan limit may refuse it.
    QCOMPARE(RunProgram("djpeg", {}, {}, many_scans).exit_code, 0);
    QTest::newRow("thousands of progressive scans") << many_scans << qint64(0);

    constexpr qint64 kThreeGigabytes = 3'000'000'000;
    const QByteArray webp = Webp(100, 100, quint32(kThreeGigabytes));
    QVERIFY(!webp.isEmpty());
    QTest::newRow("100 x 100 WebP declaring 3 GB") << webp << kThreeGigabytes;
}

void ThumbnailerLimitsTest::BombEndsWithLimit() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, padded_to);
    QVERIFY(WriteFile(Path("bomb.jpg"), content));
    if (padded_to > 0) {
        QVERIFY(QFile::resize(Path("bomb.jpg"), padded_to));
    }
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(64, 48, 85, Path("out.jpg"), Path("bomb.jpg")), {}, true);
    QVERIFY(!run.crashed);
    QCOMPARE(run.exit_code, 2);
    QCOMPARE(Leftovers(folder_->path(), {"bomb.jpg"}), QStringList());
}

void ThumbnailerLimitsTest::BytesPastWebpEndUnread() {
    // Gigabytes after the container's end are not part of the picture and are never read.
    const QByteArray webp = Webp(64, 48);
    QVERIFY(!webp.isEmpty());
    QVERIFY(WriteFile(Path("padded.webp"), webp));
    QVERIFY(QFile::resize(Path("padded.webp"), 3'000'000'000));
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(32, 24, 85, Path("out.jpg"), Path("padded.webp")), {}, true);
    QVERIFY2(run.exit_code == 0 && !run.crashed, run.err);
    QCOMPARE(QImageReader(Path("out.jpg")).size(), QSize(32, 24));
}

void ThumbnailerLimitsTest::LargePhotoConverts_data() {
    QTest::addColumn<bool>("progressive");
    QTest::newRow("baseline") << false;
    QTest::newRow("progressive") << true;
}

void ThumbnailerLimitsTest::LargePhotoConverts() {
    QFETCH(bool, progressive);
    QVERIFY(WriteLargePpm(Path("photo.ppm"), 8000, 6000));
    QStringList options{"-quality", "90", "-outfile", Path("photo.jpg")};
    if (progressive) {
        options.prepend("-progressive");
    }
    QCOMPARE(RunProgram("cjpeg", options + QStringList{Path("photo.ppm")}).exit_code, 0);
    QFile::remove(Path("photo.ppm"));
    for (const QSize size : {QSize(800, 600), QSize(3200, 2400)}) {
        const ProcessResult run = RunThumbnailer(
            ThumbArgs(size.width(), size.height(), 85, Path("out.jpg"), Path("photo.jpg")), {},
            true);
        QVERIFY2(run.exit_code == 0 && !run.crashed, run.err);
        QCOMPARE(QImageReader(Path("out.jpg")).size(), size);
    }
}

void ThumbnailerLimitsTest::FullFileSystem() {
    QVERIFY(QDir().mkdir(Path("small")));
    if (!MountTmpfs(Path("small"), "size=64k")) {
        QSKIP("cannot mount a tmpfs here (needs root)");
    }
    const auto unmount = qScopeGuard([&] { RunProgram("umount", {Path("small")}); });
    // Noise does not compress: at 100 % and quality 100 the thumbnail is far over 64 KB.
    QImage noise(300, 300, QImage::Format_RGB888);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width() * 3; ++x) {
            noise.scanLine(y)[x] = uchar(random.bounded(256));
        }
    }
    QVERIFY(WriteFile(Path("noise.jpg"), Cjpeg(noise, {"-quality", "100"})));
    const QString output = Path("small/out.jpg");
    const ProcessResult run = RunThumbnailer(ThumbArgs(300, 300, 100, output, Path("noise.jpg")));
    QCOMPARE(run.exit_code, 3);
    QVERIFY(!QFile::exists(output));
    QCOMPARE(Leftovers(Path("small"), {}), QStringList());
}

void ThumbnailerLimitsTest::ReadOnlyFolder() {
    QVERIFY(QDir().mkdir(Path("locked")));
    const QString output = Path("locked/out.jpg");
    const QByteArray previous("an earlier thumbnail");
    std::function<void()> release = [] {};
    if (geteuid() == 0) {
        // Root writes through permission bits, so a read-only mount stands in for them.
        if (!MountTmpfs(Path("locked"), "size=1m")) {
            QSKIP("cannot mount a tmpfs here");
        }
        release = [&] { RunProgram("umount", {Path("locked")}); };
        QVERIFY(WriteFile(output, previous));
        QCOMPARE(RunProgram("mount", {"-o", "remount,ro", Path("locked")}).exit_code, 0);
    } else {
        QVERIFY(WriteFile(output, previous));
        QVERIFY(QFile::setPermissions(Path("locked"), QFile::ReadOwner | QFile::ExeOwner));
        release = [&] {
            QFile::setPermissions(Path("locked"),
                                  QFile::WriteOwner | QFile::ReadOwner | QFile::ExeOwner);
        };
    }
    const auto cleanup = qScopeGuard([&] { release(); });
    QVERIFY(WriteFile(Path("in.jpg"), Cjpeg(Quadrants(64, 48), {})));
    const ProcessResult run = RunThumbnailer(ThumbArgs(16, 12, 85, output, Path("in.jpg")));
    QCOMPARE(run.exit_code, 3);
    QCOMPARE(ReadFile(output), previous);
}

QTEST_GUILESS_MAIN(ThumbnailerLimitsTest)
#include "thumbnailer_limits_test.moc"
