// The converter's fast paths against plain ones: the fixed-point resampler against a
// double-precision filter, the two-thread pipeline against one thread, for good and damaged
// pictures alike, and damage in the scan found however the input is buffered.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "tests/support/thumbnailer_support.h"
#include "thumbnailer/resampler.h"
#include "thumbnailer/source_mark.h"
#include "thumbnailer/thumbnail.h"

using namespace marrowlake;

using thumbnailer::FilterBank;
using thumbnailer::Resampler;

namespace {

// Detail at every scale: gradients, fine stripes and a hard edge.
QImage Busy(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[3 * x] = uchar(x * 255 / width);
            line[3 * x + 1] = uchar((x / 3 + y / 2) % 2 ? 230 : 25);
            line[3 * x + 2] = uchar(x > width / 3 && y > height / 2 ? 240 : (x * y) >> 6);
        }
    }
    return image;
}

// The same separable filter in double precision, vertical then horizontal, rounded and clamped.
std::vector<std::uint8_t> Reference(const std::vector<std::uint8_t>& in, int in_width,
                                    int in_height, int out_width, int out_height, int channels) {
    const FilterBank across = thumbnailer::MakeLanczosBank(in_width, out_width);
    const FilterBank down = thumbnailer::MakeLanczosBank(in_height, out_height);
    std::vector<std::uint8_t> out(std::size_t(out_width) * out_height * channels);
    std::vector<double> column(std::size_t(in_width) * channels);
    for (int y = 0; y < out_height; ++y) {
        const auto& v = down.taps[y];
        for (std::size_t i = 0; i < column.size(); ++i) {
            double sum = 0;
            for (std::uint32_t k = 0; k < v.count; ++k) {
                sum += down.weights[v.offset + k] * in[(v.first + k) * column.size() + i];
            }
            column[i] = sum;
        }
        for (int x = 0; x < out_width; ++x) {
            const auto& h = across.taps[x];
            for (int c = 0; c < channels; ++c) {
                double sum = 0;
                for (std::uint32_t k = 0; k < h.count; ++k) {
                    sum += across.weights[h.offset + k] * column[(h.first + k) * channels + c];
                }
                out[(std::size_t(y) * out_width + x) * channels + c] =
                    std::uint8_t(std::clamp(std::lround(sum), 0L, 255L));
            }
        }
    }
    return out;
}

// The thumbnail made in memory, with the mark the converter gives a thumbnail of `source`.
thumbnailer::Outcome Make(const QByteArray& jpeg, QSize target, thumbnailer::Threading threading,
                          QByteArray& bytes, const QString& source = QStringLiteral("/in.jpg")) {
    auto input = thumbnailer::InputStream::FromMemory(
        {reinterpret_cast<const std::uint8_t*>(jpeg.constData()), std::size_t(jpeg.size())});
    thumbnailer::EncodedJpeg result;
    const std::string mark = thumbnailer::SourceMark(
        thumbnailer::CanonicalSourcePath(QFile::encodeName(source).toStdString()));
    // Recording what the program records: the source's size and time, and the request.
    thumbnailer::SourceState state;
    struct stat info {};
    if (::stat(QFile::encodeName(source).constData(), &info) == 0) {
        state = {
            .size = std::uint64_t(info.st_size),
            .mtime_ns = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
    }
    contract::Request request;
    request.width = std::uint32_t(target.width());
    request.height = std::uint32_t(target.height());
    request.quality = 85;
    thumbnailer::Outcome outcome =  // not const: returned by moving
        thumbnailer::MakeThumbnail(
            input, target.width(), target.height(), 85,
            thumbnailer::UnsealedMark(mark, state, contract::RequestDigestOf(request)), result,
            threading);
    if (outcome.ok() && !thumbnailer::SealMark(result.data, mark)) {
        outcome = thumbnailer::Outcome::Fail(thumbnailer::Status::kCannotWrite, "not sealed");
    }
    bytes = QByteArray(reinterpret_cast<const char*>(result.bytes().data()),
                       qsizetype(result.bytes().size()));
    return outcome;
}

// 40 bytes of the scan overwritten, `fraction` of the way from the first scan's start to the end
// marker, with stuffed 0xFF bytes that decode as 160 one bits: no Huffman code is 16 ones, so a
// checked decode must stop there, while libjpeg-turbo's fast path reads them as zeros.
QByteArray WithGarbage(QByteArray jpeg, double fraction) {
    const int sos = jpeg.indexOf("\xFF\xDA");
    const int start = sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
    const int at = start + int((jpeg.size() - 2 - 40 - start) * fraction);
    QByteArray garbage;
    for (int i = 0; i < 20; ++i) {
        garbage += QByteArray("\xFF\x00", 2);
    }
    return jpeg.replace(at, garbage.size(), garbage);
}

}  // namespace

class ThumbnailerPipelineTest : public QObject {
    Q_OBJECT

  private slots:
    void ResamplerMatchesReference_data();
    void ResamplerMatchesReference();
    void ThreadedMatchesSingle_data();
    void ThreadedMatchesSingle();
    void DamageFoundWhateverTheBuffering_data();
    void DamageFoundWhateverTheBuffering();
};

void ThumbnailerPipelineTest::ResamplerMatchesReference_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("channels");
    QTest::newRow("RGB reduction, ragged row end") << QSize(1001, 601) << QSize(400, 240) << 3;
    QTest::newRow("grayscale") << QSize(333, 250) << QSize(101, 77) << 1;
    QTest::newRow("enlargement") << QSize(50, 40) << QSize(173, 91) << 3;
    QTest::newRow("rows shorter than one vector") << QSize(5, 200) << QSize(3, 50) << 3;
    QTest::newRow("very wide filter (float path)") << QSize(900, 1300) << QSize(20, 13) << 3;
    QTest::newRow("single row") << QSize(64, 1) << QSize(16, 1) << 3;
}

void ThumbnailerPipelineTest::ResamplerMatchesReference() {
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(int, channels);
    QImage image = Busy(source.width(), source.height());
    if (channels == 1) {
        image = image.convertToFormat(QImage::Format_Grayscale8);
    }
    const std::size_t stride = std::size_t(source.width()) * channels;
    std::vector<std::uint8_t> in(stride * source.height());
    for (int y = 0; y < source.height(); ++y) {
        std::memcpy(in.data() + y * stride, image.constScanLine(y), stride);
    }
    Resampler resampler(source.width(), source.height(), target.width(), target.height(), channels);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < source.height(); ++y) {
        std::memcpy(resampler.NextInputRow(), in.data() + y * stride, stride);
        QVERIFY(resampler.CommitInputRow([&](const std::uint8_t* intermediate) {
            const std::uint8_t* row = resampler.FinishRow(intermediate);
            out.insert(out.end(), row, row + std::size_t(target.width()) * channels);
            return true;
        }));
    }
    const std::vector<std::uint8_t> expected =
        Reference(in, source.width(), source.height(), target.width(), target.height(), channels);
    QCOMPARE(out.size(), expected.size());
    int worst = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        worst = std::max(worst, std::abs(out[i] - expected[i]));
    }
    QVERIFY2(worst <= 1, qPrintable(QString("largest difference %1").arg(worst)));
}

void ThumbnailerPipelineTest::ThreadedMatchesSingle_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("exit_code");
    const QImage busy = Busy(1400, 1000);
    const QByteArray baseline = Cjpeg(busy, {"-quality", "90"});
    const QByteArray progressive = Cjpeg(busy, {"-progressive"});
    QByteArray corrupt = baseline;
    for (int i = corrupt.size() / 2; i < corrupt.size() / 2 + 600; i += 5) {
        corrupt[i] = char(0xFF);
    }
    QTest::newRow("baseline 40 %") << baseline << QSize(560, 400) << 0;
    QTest::newRow("progressive 40 %") << progressive << QSize(560, 400) << 0;
    QTest::newRow("grayscale, odd size")
        << Cjpeg(busy.convertToFormat(QImage::Format_Grayscale8), {}) << QSize(999, 777) << 0;
    QTest::newRow("4:4:4 enlargement") << Cjpeg(busy, {"-sample", "1x1"}) << QSize(1500, 1100) << 0;
    // Damage found by the decoding thread after many rows went through.
    QTest::newRow("truncated in the middle")
        << baseline.left(baseline.size() * 3 / 5) << QSize(560, 400) << 1;
    QTest::newRow("corrupt in the middle") << corrupt << QSize(560, 400) << 1;
    const QByteArray full_chroma = Cjpeg(busy, {"-sample", "1x1"});
    QTest::newRow("4:4:4 truncated in the middle")
        << full_chroma.left(full_chroma.size() / 2) << QSize(560, 400) << 1;
    QTest::newRow("progressive truncated at the end")
        << progressive.left(progressive.size() - 100) << QSize(560, 400) << 1;
}

void ThumbnailerPipelineTest::ThreadedMatchesSingle() {
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, target);
    QFETCH(int, exit_code);
    QVERIFY(!jpeg.isEmpty());
    QTemporaryDir folder;
    QByteArray single;
    QByteArray threaded;
    const QString source = folder.filePath("in.jpg");
    QVERIFY(WriteFile(source, jpeg));  // the mark names it by its canonical path
    const auto one = Make(jpeg, target, thumbnailer::Threading::kSingle, single, source);
    const auto two = Make(jpeg, target, thumbnailer::Threading::kAuto, threaded, source);
    QCOMPARE(two.status, one.status);
    QCOMPARE(QString::fromStdString(two.reason), QString::fromStdString(one.reason));
    QCOMPARE(threaded, single);

    // The program as a whole: the class of the failure, and nothing left behind. The source is
    // the one written above, untouched since: the mark records its time.
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(target.width(), target.height(), 85, folder.filePath("out.jpg"),
                                 folder.filePath("in.jpg")));
    QVERIFY(!run.crashed);
    QCOMPARE(run.exit_code, exit_code);
    if (exit_code == 0) {
        QCOMPARE(ReadFile(folder.filePath("out.jpg")), single);
    } else {
        QVERIFY2(run.err.endsWith(QByteArray(": ") + one.reason.c_str() + "\n"), run.err);
        QCOMPARE(Leftovers(folder.path(), {"in.jpg"}), QStringList());
    }
}

void ThumbnailerPipelineTest::DamageFoundWhateverTheBuffering_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("exit_code");
    const QImage busy = Busy(320, 240);
    const QList<QPair<const char*, QByteArray>> layouts{
        {"4:2:0", Cjpeg(busy, {})},
        {"4:4:4", Cjpeg(busy, {"-sample", "1x1"})},
        {"grayscale", Cjpeg(busy.convertToFormat(QImage::Format_Grayscale8), {})},
        {"progressive", Cjpeg(busy, {"-progressive"})},
    };
    for (const auto& [layout, jpeg] : layouts) {
        QTest::addRow("%s clean", layout) << jpeg << QSize(160, 120) << 0;
        for (const double fraction : {0.1, 0.5, 0.9}) {
            QTest::addRow("%s garbage at %d %%", layout, int(fraction * 100))
                << WithGarbage(jpeg, fraction) << QSize(160, 120) << 1;
        }
    }
    // Larger than one read of the program, and decoded on the second thread.
    QTest::newRow("4:2:0 photo-sized, garbage past the first read")
        << WithGarbage(Cjpeg(Busy(1400, 1000), {}), 0.6) << QSize(560, 400) << 1;
}

void ThumbnailerPipelineTest::DamageFoundWhateverTheBuffering() {
    // The whole file in one buffer (the fast path's best chance), on one thread and two, and the
    // program, which reads the file in chunks: the same verdict every time.
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, target);
    QFETCH(int, exit_code);
    QVERIFY(!jpeg.isEmpty());
    const auto expected =
        exit_code == 0 ? thumbnailer::Status::kOk : thumbnailer::Status::kBadInput;
    for (const auto threading : {thumbnailer::Threading::kSingle, thumbnailer::Threading::kAuto}) {
        QByteArray bytes;
        const thumbnailer::Outcome outcome = Make(jpeg, target, threading, bytes);
        QVERIFY2(outcome.status == expected, outcome.reason.c_str());
    }
    QTemporaryDir folder;
    QVERIFY(WriteFile(folder.filePath("in.jpg"), jpeg));
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(target.width(), target.height(), 85, folder.filePath("out.jpg"),
                                 folder.filePath("in.jpg")));
    QCOMPARE(run.exit_code, exit_code);
    if (exit_code != 0) {
        QVERIFY2(run.err.contains("Corrupt JPEG data"), run.err);
        QCOMPARE(Leftovers(folder.path(), {"in.jpg"}), QStringList());
    }
}

QTEST_GUILESS_MAIN(ThumbnailerPipelineTest)
#include "thumbnailer_pipeline_test.moc"
