// The EXIF block a thumbnail keeps: what each mode keeps and drops, the maker notes left at
// their offsets, and hostile blocks that must give a sound block or none, never a crash; and
// the XMP packet said upright whatever its form, or not kept.
#include <QTest>

#include <cstring>

#include "tests/support/exif_fixtures.h"
#include "thumbnailer/exif_rewrite.h"
#include "thumbnailer/xmp_upright.h"

using namespace marrowlake;
using thumbnailer::ExifKeep;

namespace {

// Runs thumbnailer::RewriteExif on an APP1 payload held in a QByteArray and hands its bytes back
// as a QByteArray, so the tests can compare and search the result with Qt calls. The default 320 ×
// 240 is the thumbnail size written into the block when a test does not care about it.
QByteArray Rewrite(const QByteArray& app1, ExifKeep keep, quint32 width = 320,
                   quint32 height = 240) {
    // The payload goes in as a pointer and byte count viewed as unsigned bytes; the QByteArray
    // stays alive for the whole call, so the view stays valid.
    const auto bytes = thumbnailer::RewriteExif(
        {reinterpret_cast<const std::uint8_t*>(app1.constData()), std::size_t(app1.size())}, keep,
        width, height);
    return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}

// A recognisable run of bytes given to the fixture as the camera's embedded preview, so a test can
// search for it and prove the rewritten TIFF data no longer carries it.
const QByteArray kPreview = QByteArray("\xFF\xD8 a preview picture \xFF\xD9");

}  // namespace

class ExifRewriteTest : public QObject {
    Q_OBJECT

  private slots:
    // Every pairing of byte order and keep mode, so each check below runs on both byte orders in
    // both modes.
    void KeptAndDropped_data() {
        QTest::addColumn<bool>("little");
        QTest::addColumn<bool>("all");
        QTest::newRow("no-location, Intel order") << true << false;
        QTest::newRow("no-location, Motorola order") << false << false;
        QTest::newRow("all, Intel order") << true << true;
        QTest::newRow("all, Motorola order") << false << true;
    }
    void KeptAndDropped() {
        QFETCH(bool, little);
        QFETCH(bool, all);
        // A block a camera might write, carrying IFD0, Exif, GPS and an IFD1 preview; the
        // precondition check below stops the test early if the fixture ever lacks one of them.
        const QByteArray source = CameraExif(little, 6, kPreview);
        const ExifContents before = ReadExif(source);
        QVERIFY(before.valid && before.has_ifd1 && !before.gps.isEmpty());
        const ExifContents after =
            ReadExif(Rewrite(source, all ? ExifKeep::kAll : ExifKeep::kNoLocation, 240, 320));
        QVERIFY(after.valid);
        // The rewrite keeps the source byte order rather than choosing its own.
        QCOMPARE(after.little, little);
        // These descriptive tags survive in both modes, byte for byte.
        for (const quint16 tag :
             {exif_tag::kMake, exif_tag::kModel, exif_tag::kDateTime, exif_tag::kCopyright}) {
            QCOMPARE(after.ifd0.value(tag), before.ifd0.value(tag));
        }
        QCOMPARE(after.exif.value(exif_tag::kDateTimeOriginal),
                 before.exif.value(exif_tag::kDateTimeOriginal));
        // The thumbnail's pixels are already turned upright, so whatever the source orientation
        // was, the rewritten block must say 1.
        QCOMPARE(after.Number(after.ifd0.value(exif_tag::kOrientation)), 1U);
        QCOMPARE(after.Number(after.exif.value(exif_tag::kPixelX)), 240U);
        QCOMPARE(after.Number(after.exif.value(exif_tag::kPixelY)), 320U);
        // IFD1 holds the camera's own preview; it is dropped in both modes, together with the
        // preview bytes themselves.
        QVERIFY(!after.has_ifd1);
        QVERIFY(!after.tiff.contains(kPreview));
        // The GPS pointer and the maker notes are kept only in kAll; in kNoLocation both are
        // missing, so value() gives an empty QByteArray.
        QCOMPARE(after.ifd0.contains(exif_tag::kGpsPointer), all);
        QCOMPARE(after.gps.value(exif_tag::kGpsLatitude),
                 all ? before.gps.value(exif_tag::kGpsLatitude) : QByteArray());
        QCOMPARE(after.exif.value(exif_tag::kMakerNote),
                 all ? before.exif.value(exif_tag::kMakerNote) : QByteArray());
    }

    // Maker notes point into the block by absolute offsets; moved, they would be garbage.
    void MakerNotesKeepTheirOffset() {
        const QByteArray source = CameraExif(true, 1, kPreview);
        // kAll is used because only that mode keeps the maker notes.
        const QByteArray rewritten = Rewrite(source, ExifKeep::kAll);
        const QByteArray notes("QUILLCAM MAKER NOTES");
        QVERIFY(source.indexOf(notes) > 0);
        // The notes must sit at the same byte index in the source and in the rewritten block, not
        // merely be present somewhere.
        QCOMPARE(rewritten.indexOf(notes), source.indexOf(notes));
        QVERIFY(ReadExif(rewritten).valid);
    }

    void OrientationAlwaysUpright_data() {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<bool>("kept");
        // The numbers are the TIFF field types SHORT (3), LONG (4) and ASCII (2); an orientation
        // in a numeric type is rewritten to 1, while one stored as text is dropped.
        QTest::newRow("SHORT 8 becomes 1") << quint16(3) << true;
        QTest::newRow("LONG 8 becomes 1") << quint16(4) << true;
        QTest::newRow("text \"8\" goes") << quint16(2) << false;
    }
    void OrientationAlwaysUpright() {
        QFETCH(quint16, type);
        QFETCH(bool, kept);
        const ExifWriter w(false);
        ExifIfd ifd0;
        // The value is encoded to match its type: a 2-byte or 4-byte number, or the text "8" with
        // its terminating NUL.
        const QByteArray value = type == 3   ? w.Number(8, 2)
                                 : type == 4 ? w.Number(8, 4)
                                             : QByteArray("8\0", 2);
        // The count is 2 for the text form, its character plus the NUL, and 1 for a single number.
        ifd0.entries = {{exif_tag::kOrientation, type, quint32(type == 2 ? 2 : 1), value}};
        const ExifContents after = ReadExif(Rewrite(w.Build({ifd0}), ExifKeep::kNoLocation));
        QVERIFY(after.valid);
        // When the tag is dropped there is no value left to check, so the check that it reads 1
        // runs only for kept rows.
        QCOMPARE(after.ifd0.contains(exif_tag::kOrientation), kept);
        if (kept) {
            QCOMPARE(after.Number(after.ifd0.value(exif_tag::kOrientation)), 1U);
        }
    }

    // Every cut of a real block, and blocks built to mislead: a sound block or none.
    void HostileBlocks_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("gives_exif");
        const ExifWriter w(true);
        const QByteArray camera = CameraExif(true, 6, kPreview);
        // A payload that does not open with the EXIF header at all.
        QTest::newRow("not EXIF") << QByteArray("http://ns.adobe.com/xap/1.0/") << false;
        // A block holding only the 6-byte EXIF header, with no TIFF header after it.
        QTest::newRow("header only") << QByteArray("Exif\0\0", 6) << false;
        // The TIFF header's magic number is not 42.
        QTest::newRow("not 42") << QByteArray("Exif\0\0II\x2B\0\x08\0\0\0\0\0", 16) << false;
        // The offset of IFD0 points far beyond the 16 bytes that are there.
        QTest::newRow("IFD0 past the end")
            << QByteArray("Exif\0\0II*\0\xFF\xFF\0\0\0\0", 16) << false;
        // The entry count claims far more 12-byte entries than the 30 trailing bytes could hold.
        QTest::newRow("entry count past the end")
            << QByteArray("Exif\0\0II*\0\x08\0\0\0\xFF\xFF", 16) + QByteArray(30, '\0') << false;
        // The Exif and GPS pointers both lead back to the start, so a reader that follows every
        // pointer without checking would loop forever; the block is still expected to give EXIF.
        ExifIfd loop;
        loop.entries = {w.Pointer(exif_tag::kExifPointer, 0), w.Pointer(exif_tag::kGpsPointer, 0),
                        w.Short(exif_tag::kOrientation, 6)};
        loop.next = 0;
        QTest::newRow("IFDs pointing at IFD0") << w.Build({loop}) << true;
        ExifIfd overflow;
        // RATIONAL values are 8 bytes each, so a count of 0xFFFFFFFF needs a byte size that wraps
        // around in 32 bits. The ASCII entry points at 0xFFFFFFF0, and the third entry has a type
        // (99) that no reader knows.
        overflow.entries = {{exif_tag::kMake, 5, 0xFFFFFFFF, w.Number(8, 4)},
                            {exif_tag::kModel, 2, 1000, w.Number(0xFFFFFFF0, 4)},
                            {0x1234, 99, 1, w.Number(1, 4)}};
        QTest::newRow("counts and offsets past the end") << w.Build({overflow}) << true;
        // Thousands of entries sharing one large value: the copies must not multiply.
        ExifIfd shared;
        shared.entries.append(w.Undefined(0x9000, QByteArray(60000, 'x')));
        QByteArray block = w.Build({shared});
        // The 6-byte EXIF header and the 8-byte TIFF header come first, then IFD0's 2-byte entry
        // count, so this slice is IFD0's first 12-byte entry.
        const QByteArray entry = block.mid(6 + 8 + 2, 12);
        // The headers are followed by a new entry count of 4000, written as a 2-byte number.
        QByteArray many = block.left(6 + 8) + w.Number(4000, 2);
        for (int i = 0; i < 4000; ++i) {
            // Each copy keeps the first entry's count and offset, so all 4000 name the same
            // 60000-byte value. Copied once per entry, that would be 240,000,000 bytes.
            many += entry;
        }
        QTest::newRow("entries sharing a value") << many + QByteArray(60000, 'x') << true;
        // Cuts at 6, 13, 20 and so on up to the block's end. Only cuts of at least 6 + 8 + 90
        // bytes must still give EXIF; shorter ones may give nothing, but must not give a broken
        // block.
        for (int cut = 6; cut < camera.size(); cut += 7) {
            QTest::addRow("cut at %d", cut) << camera.left(cut) << (cut >= 6 + 8 + 90);
        }
    }
    void HostileBlocks() {
        QFETCH(QByteArray, block);
        QFETCH(bool, gives_exif);
        // Every hostile block is tried in both modes, since each mode follows a different set of
        // pointers.
        for (const ExifKeep keep : {ExifKeep::kNoLocation, ExifKeep::kAll}) {
            const QByteArray rewritten = Rewrite(block, keep);
            // The result must always fit in a JPEG APP1 segment, whose 16-bit length field counts
            // its own two bytes: 65535 − 2 = 65533.
            QVERIFY(rewritten.size() <= 65533);
            if (gives_exif) {
                const ExifContents after = ReadExif(rewritten);
                QVERIFY(after.valid);
                QVERIFY(!after.has_ifd1);
                // If an orientation survives, it must be upright.
                QVERIFY(!after.ifd0.contains(exif_tag::kOrientation) ||
                        after.Number(after.ifd0.value(exif_tag::kOrientation)) == 1U);
            } else if (!rewritten.isEmpty()) {
                QVERIFY(ReadExif(rewritten).valid);
            }
        }
    }

    void XmpUpright_data() {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<QByteArray>("upright");  // empty: not kept
        QTest::newRow("attribute") << QByteArray("<d tiff:Orientation=\"6\" a=\"b\"/>")
                                   << QByteArray("<d tiff:Orientation=\"1\" a=\"b\"/>");
        // Any namespace prefix, whitespace around the equals sign, single quotes and a leading
        // zero all still count; only the value itself is replaced.
        QTest::newRow("other prefix, spaces, quotes, leading zero")
            << QByteArray("<d\n t:Orientation\t= '06'/>")
            << QByteArray("<d\n t:Orientation\t= '1'/>");
        QTest::newRow("no prefix")
            << QByteArray("<d Orientation=\"8\"/>") << QByteArray("<d Orientation=\"1\"/>");
        // The whitespace around the element's text goes with it, so " 6 " becomes "1".
        QTest::newRow("element, closing tag untouched")
            << QByteArray("<tiff:Orientation> 6 </tiff:Orientation> x")
            << QByteArray("<tiff:Orientation>1</tiff:Orientation> x");
        // An element with no value is kept as it is, not refused.
        QTest::newRow("empty element")
            << QByteArray("<tiff:Orientation/>") << QByteArray("<tiff:Orientation/>");
        // Only the exact name Orientation is matched, not names that end with it or the same word
        // in text.
        QTest::newRow("longer names and text untouched")
            << QByteArray("<d cam:LensOrientation=\"6\">Orientation of it</d>")
            << QByteArray("<d cam:LensOrientation=\"6\">Orientation of it</d>");
        // The forms from here on make UprightXmp give no value, so the packet is not kept.
        QTest::newRow("structure") << QByteArray(
                                          "<tiff:Orientation rdf:parseType=\"Resource\">"
                                          "<rdf:value>6</rdf:value></tiff:Orientation>")
                                   << QByteArray();
        QTest::newRow("unquoted") << QByteArray("<d tiff:Orientation=6/>") << QByteArray();
        QTest::newRow("UTF-16") << QByteArray("<\0d\0 \0", 6) << QByteArray();
        QTest::newRow("thumbnails")
            << QByteArray("<xmp:Thumbnails><rdf:Alt/></xmp:Thumbnails>") << QByteArray();
    }
    void XmpUpright() {
        QFETCH(QByteArray, packet);
        QFETCH(QByteArray, upright);
        const auto result = thumbnailer::UprightXmp(packet.toStdString());
        // An empty expected packet means UprightXmp must return nothing; a non-empty one means it
        // must return that exact text.
        QCOMPARE(result.has_value(), !upright.isEmpty());
        if (result) {
            QCOMPARE(QByteArray::fromStdString(*result), upright);
        }
    }
};

QTEST_GUILESS_MAIN(ExifRewriteTest)
#include "exif_rewrite_test.moc"
