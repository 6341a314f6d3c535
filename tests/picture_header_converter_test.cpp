// The window's header reader against the converter: every picture the real converter converts,
// the reader accepts with the size the converter works from, turned as the converter turns it;
// over the fuzz corpora and odd JPEGs the decoder takes (stray bytes, long metadata).
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <span>

#include "base/picture_header.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"
#include "thumbnailer/converter_limits.h"
#include "thumbnailer/input_stream.h"
#include "thumbnailer/thumbnail.h"

using namespace marrowlake;

namespace {

// The stored size the converter's own header code reads; empty when it refuses the header.
QSize ConverterSize(const QByteArray& bytes) {
    thumbnailer::InputStream input = thumbnailer::InputStream::FromMemory(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())));
    thumbnailer::PictureFacts facts;
    if (!thumbnailer::ReadPictureFacts(input, facts).ok()) {
        return {};
    }
    return {static_cast<int>(facts.width), static_cast<int>(facts.height)};
}

}  // namespace

class PictureHeaderConverterTest : public QObject {
    Q_OBJECT

  private slots:
    void ReaderAcceptsWhatTheConverterConverts();
    void HeaderOverTheLimitIsRefusedByBoth();
};

void PictureHeaderConverterTest::ReaderAcceptsWhatTheConverterConverts() {
    const QByteArray photo = MakeJpeg(120, 80);
    // The crafted files must convert; the corpora hold damaged files too.
    QList<std::pair<QString, QByteArray>> files{
        {QStringLiteral("stray bytes before the tables"), WithStrayBytes(photo)},
        {QStringLiteral("1.2 MB of metadata in 300 segments"),
         WithMetadataSegments(photo, 300, 4100)},
    };
    const int crafted = static_cast<int>(files.size());
    for (const char* corpus : {"/thumbnailer/fuzz/corpus", "/fuzz/corpus/picture_header"}) {
        QDirIterator entries(QStringLiteral(MARROWLAKE_SOURCE_DIR) + QLatin1String(corpus),
                             QDir::Files);
        while (entries.hasNext()) {
            const QString path = entries.next();
            files.append({path, ReadFile(path)});
        }
    }
    QVERIFY(files.size() > crafted + 10);

    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("input"));
    const QString output = work.filePath(QStringLiteral("output.jpg"));
    // Sides that differ, so a thumbnail turned by the orientation shows it.
    const QSize asked(13, 7);
    int converted = 0;
    for (int i = 0; i < files.size(); ++i) {
        const auto& [name, bytes] = files.at(i);
        QFile::remove(output);
        QVERIFY(WriteFile(input, bytes));
        const ProcessResult run =
            RunThumbnailer(ThumbArgs(asked.width(), asked.height(), 80, output, input));
        QVERIFY2(!run.crashed, qPrintable(name));
        if (i < crafted) {
            QVERIFY2(run.exit_code == 0, qPrintable(name + QStringLiteral(": ") + run.err));
        }
        if (run.exit_code != 0) {
            continue;
        }
        ++converted;
        const PictureHeader header = ReadPictureHeader(input);
        QVERIFY2(header.size.has_value(), qPrintable(name + QStringLiteral(": ") + header.error));
        QCOMPARE(*header.size, ConverterSize(bytes));
        // The converter writes the asked size as stored, turned upright: the reader's
        // orientation must turn it the same way.
        QCOMPARE(QImageReader(output).size(), UprightSize(asked, header.orientation));
    }
    QVERIFY(converted > crafted);
}

void PictureHeaderConverterTest::HeaderOverTheLimitIsRefusedByBoth() {
    // Segments of the largest length, up to just past the converter's header limit.
    constexpr int kLength = 65535;
    const int count = static_cast<int>(thumbnailer::kMaxHeaderBytes / (kLength + 2)) + 1;
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("input.jpg"));
    QVERIFY(WriteFile(input, WithMetadataSegments(MakeJpeg(64, 48), count, kLength)));
    const ProcessResult run =
        RunThumbnailer(ThumbArgs(32, 24, 80, work.filePath(QStringLiteral("out.jpg")), input));
    QCOMPARE(run.exit_code, 2);
    const PictureHeader header = ReadPictureHeader(input);
    QVERIFY(!header.size.has_value());
    QCOMPARE(header.error, QStringLiteral("Invalid picture: damaged header"));
}

QTEST_MAIN(PictureHeaderConverterTest)
#include "picture_header_converter_test.moc"
