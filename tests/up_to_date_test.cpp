// Tests of the one "up to date" test both sides ask (contract/up_to_date.h) and of the mark's
// record it reads: what makes a thumbnail current, what makes it stale, and that the previous
// version's mark stays ours without ever being current.
#include <QCryptographicHash>
#include <QTest>

#include <cstdint>
#include <limits>
#include <string>

#include "contract/thumbnail_mark.h"
#include "contract/up_to_date.h"

namespace {

// Every mark in these tests is made from this path; the "source" case compares against the mark of
// a different path instead.
constexpr std::string_view kSource = "/photos/2024/IMG_0001.jpg";

// Enough of a JPEG for the mark: its start, an APP0 segment, a little "scan", its end.
std::string TinyJpeg() {
    static constexpr char kBytes[] = "\xFF\xD8\xFF\xE0\x00\x06JFIF\xFF\xDA\x00\x02pixels\xFF\xD9";
    // sizeof counts the array's terminating null, so one is taken off to keep only the JPEG bytes.
    return std::string(kBytes, sizeof kBytes - 1);
}

// The request every default thumbnail is sealed with; Current changes one field of a copy at a
// time to see which fields count.
contract::Request PhotoRequest() {
    contract::Request request;
    request.width = 320;
    request.height = 240;
    request.quality = 80;
    request.output = "/out/IMG_0001.jpg";
    request.input = std::string(kSource);
    request.replace_own = true;
    return request;
}

// Default source state; the "size" and "mtime" cases raise it by exactly one byte or one
// nanosecond.
const contract::SourceState kState{.size = 4'812'345, .mtime_ns = 1'700'000'000'123'456'789};

// With default arguments this gives the head that the "nothing" case expects IsUpToDate to accept.
std::string Thumbnail(const contract::SourceState& state = kState,
                      const contract::Request& request = PhotoRequest()) {
    return contract::WithSealedMark(TinyJpeg(), contract::SourceMark(kSource), state,
                                    contract::RequestDigestOf(request));
}

// A thumbnail as the previous version sealed it: the source digest and the content digest only.
std::string RecordlessThumbnail() {
    // Twenty-two dots stand where the content digest will go: 16 bytes in unpadded base64url take
    // ceil(16 * 4 / 3) = 22 characters.
    const std::string comment = contract::SourceMark(kSource) + ' ' + std::string(22, '.');
    // A comment segment goes right after the two start bytes: the marker, then a big-endian length
    // that counts its own two bytes, so a 100-byte comment gets length bytes 0x00 and 0x66.
    std::string jpeg = TinyJpeg().insert(
        2, std::string("\xFF\xFE", 2) + static_cast<char>((comment.size() + 2) >> 8) +
               static_cast<char>((comment.size() + 2) & 0xFF) + comment);
    // The digest is taken over the whole file with the dots still in place: the first 16 bytes of
    // SHA-256, as 22 base64url characters.
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(jpeg), QCryptographicHash::Sha256)
            .left(16)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // 2 start bytes plus 4 marker and length bytes puts the comment at offset 6; its last 22 bytes
    // are the dots.
    jpeg.replace(2 + 4 + comment.size() - 22, 22, digest.toStdString());
    return jpeg;
}

}  // namespace

class UpToDateTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row names one change that Current applies to the default head, source state or request;
    // the bool is the expected answer of IsUpToDate.
    void Current_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("current");
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("threads, names and replacement rules") << "unshaping" << true;
        QTest::newRow("a side of 0, read as 1") << "side 0" << true;
        QTest::newRow("quality over 100, read as 100") << "quality 150" << true;
        QTest::newRow("only the head up to the mark") << "head" << true;
        QTest::newRow("the source one byte larger") << "size" << false;
        QTest::newRow("the source one nanosecond newer") << "mtime" << false;
        QTest::newRow("another source") << "source" << false;
        QTest::newRow("another quality") << "quality" << false;
        QTest::newRow("another width") << "width" << false;
        QTest::newRow("a box instead of exact sides") << "fit" << false;
        QTest::newRow("other metadata") << "metadata" << false;
        QTest::newRow("-keep-date") << "keep date" << false;
        QTest::newRow("head cut inside the mark") << "cut" << false;
        QTest::newRow("the content digest not sealed yet") << "unsealed" << false;
        QTest::newRow("the previous version's mark") << "recordless" << false;
        QTest::newRow("a foreign file") << "foreign" << false;
    }
    void Current() {
        QFETCH(QString, change);
        QFETCH(bool, current);
        contract::Request asked = PhotoRequest();
        contract::SourceState state = kState;
        std::string source_mark = contract::SourceMark(kSource);
        std::string head = Thumbnail();
        // The mark is taken to sit right after the start bytes; "head" keeps exactly this many
        // bytes and stays current, while "cut" keeps one byte fewer and does not.
        const std::size_t mark_end = 2 + 4 + contract::kMarkSize;
        if (change == "unshaping") {
            asked.threads = 1;
            asked.output = "/elsewhere/x.jpg";
            asked.replace_own = false;
            asked.never_replace = true;
            asked.skip_current = true;
            asked.sweep = true;
        } else if (change == "side 0") {
            // The thumbnail is sealed for height 1 and then asked for with height 0; the row
            // expects these to count as the same request.
            contract::Request made = PhotoRequest();
            made.height = 1;
            head = Thumbnail(kState, made);
            asked.height = 0;
        } else if (change == "quality 150") {
            // Likewise a thumbnail sealed at quality 100 must satisfy a request for 150.
            contract::Request made = PhotoRequest();
            made.quality = 100;
            head = Thumbnail(kState, made);
            asked.quality = 150;
        } else if (change == "head") {
            head.resize(mark_end);
        } else if (change == "size") {
            state.size += 1;
        } else if (change == "mtime") {
            state.mtime_ns += 1;
        } else if (change == "source") {
            source_mark = contract::SourceMark("/photos/2024/IMG_0002.jpg");
        } else if (change == "quality") {
            asked.quality = 81;
        } else if (change == "width") {
            asked.width = 321;
        } else if (change == "fit") {
            asked.fit = true;
        } else if (change == "metadata") {
            asked.metadata = contract::MetadataMode::kNoLocation;
        } else if (change == "keep date") {
            asked.keep_date = true;
        } else if (change == "cut") {
            head.resize(mark_end - 1);
        } else if (change == "unsealed") {
            head = TinyJpeg();
            // A mark that has not been sealed: it carries the record but no content digest.
            const std::string comment = contract::UnsealedMark(
                source_mark, kState, contract::RequestDigestOf(PhotoRequest()));
            // The high length byte is written as zero, so this relies on the comment plus two
            // fitting in one byte; the 110-byte bound checked below keeps that true.
            head.insert(2, std::string("\xFF\xFE", 2) + char(0) +
                               static_cast<char>(comment.size() + 2) + comment);
        } else if (change == "recordless") {
            head = RecordlessThumbnail();
        } else if (change == "foreign") {
            head = TinyJpeg();
        }
        // The same question is asked in every case; only the inputs differ.
        QCOMPARE(contract::IsUpToDate(head, source_mark, state, asked), current);
    }

    // The record holds what it was given, to the byte and the nanosecond, before 1970 too.
    void RecordKeepsTheSourceState_data() {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<qint64>("mtime_ns");
        // The rows cover the ends of both ranges: zero, a negative time, the largest size and the
        // most negative time.
        QTest::newRow("empty, at the epoch") << quint64(0) << qint64(0);
        QTest::newRow("a photo") << quint64(kState.size) << qint64(kState.mtime_ns);
        QTest::newRow("before 1970") << quint64(1) << qint64(-1);
        QTest::newRow("the largest")
            << std::numeric_limits<quint64>::max() << std::numeric_limits<qint64>::min();
    }
    void RecordKeepsTheSourceState() {
        QFETCH(quint64, size);
        QFETCH(qint64, mtime_ns);
        const contract::SourceState state{.size = size, .mtime_ns = mtime_ns};
        const std::string jpeg = Thumbnail(state);
        // The record comes back as an optional, empty when the mark holds no record.
        const auto record = contract::ReadMarkRecord(jpeg);
        QVERIFY(record.has_value());
        QVERIFY(record->source == state);
        QCOMPARE(record->source_mark, contract::SourceMark(kSource));
        QCOMPARE(record->request_digest, contract::RequestDigestOf(PhotoRequest()));
        // One short comment, sealed over the whole file as before.
        QCOMPARE(contract::VerifiedMark(jpeg)->size(), contract::kMarkSize);
        // A bound on the comment's length, so the mark stays one short segment.
        QVERIFY(contract::kMarkSize <= 110);
        QVERIFY(contract::CarriesMark(jpeg, contract::SourceMark(kSource)));
    }

    // A thumbnail of the previous version is still ours: it vouches for its content, and the
    // converter replaces it as a thumbnail of its source.
    void PreviousMarkStaysOurs() {
        const std::string jpeg = RecordlessThumbnail();
        // The previous version's digest still checks out, so the mark is verified and recognised,
        // yet it holds no record to compare.
        QVERIFY(contract::IsThumbnailMark(*contract::VerifiedMark(jpeg)));
        QVERIFY(contract::CarriesMark(jpeg, contract::SourceMark(kSource)));
        QVERIFY(!contract::ReadMarkRecord(jpeg).has_value());
        std::string changed = jpeg;
        // Flipping one bit in the scan bytes, three from the end, breaks the content digest, so
        // the file no longer carries the mark.
        changed[changed.size() - 3] ^= 1;
        QVERIFY(!contract::CarriesMark(changed, contract::SourceMark(kSource)));
    }
};

QTEST_GUILESS_MAIN(UpToDateTest)
#include "up_to_date_test.moc"
