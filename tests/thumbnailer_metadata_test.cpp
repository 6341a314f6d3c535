// The metadata a thumbnail keeps, through the real converter, against crafted sources that hide
// the place, a preview or an orientation where a deny-list would miss them: no-location keeps
// no place, all keeps no preview and no orientation but upright, whatever the source's format.
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "tests/support/exif_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/thumbnailer_support.h"

using namespace marrowlake;

namespace {

// Writes value as four big-endian bytes for PNG chunk lengths and CRCs and for the resource sizes;
// 13, for example, becomes 00 00 00 0D.
QByteArray BigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Writes value as four little-endian bytes for RIFF and WebP chunk sizes; 63 becomes 3F 00 00 00.
QByteArray LittleEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The reflected CRC-32 with polynomial 0xEDB88320 that PNG chunks carry. It starts from all ones
// and inverts at the end, so "123456789" gives 0xCBF43926.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in without a branch.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

// The text no thumbnail made with no-location may hold: the place as XMP and IPTC name it.
const QByteArray kCity = "Sentinel City";
// Both strings must be distinctive, because the test searches the whole thumbnail for them as raw
// bytes.
const QByteArray kSubLocation = "Sub-location Old Town";
// A GPS latitude of 48 deg 51' 24" (Intel order), as its value bytes.
const QByteArray kLatitude =
    QByteArray::fromHex("300000000100000033000000010000001800000001000000");
// The explicit length keeps the terminating NUL: 28 characters plus the NUL make the 29-byte
// signature that heads an XMP APP1 segment.
const QByteArray kXmpHeader("http://ns.adobe.com/xap/1.0/\0", 29);

// The orientation text goes in verbatim as an attribute, so callers can vary its prefix, spacing
// and quoting.
QByteArray Xmp(const QByteArray& orientation) {
    return "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF><rdf:Description "
           "photoshop:City=\"" +
           kCity + "\" Iptc4xmpCore:Location=\"" + kSubLocation +
           "\" exif:GPSLatitude=\"48,51.4N\" " + orientation + "/></rdf:RDF></x:xmpmeta>";
}

// IPTC datasets: record 2's city (90) and sub-location (92), and its preview (202).
QByteArray Iptc(const QByteArray& preview) {
    // Each dataset is 1C, record 2, the dataset number and a two-byte length split from
    // value.size(). The 13-byte city therefore gets the length bytes 00 0D.
    const auto dataset = [](int number, const QByteArray& value) {
        return QByteArray("\x1C\x02") + char(number) + char(value.size() >> 8) +
               char(value.size() & 0xFF) + value;
    };
    // An empty preview still yields a dataset 202 of length zero.
    return dataset(90, kCity) + dataset(92, kSubLocation) + dataset(202, preview);
}

// Lays out the resource as the signature, the two-byte id, two zero bytes for the empty name, a
// four-byte size and the data.
QByteArray PhotoshopResource(quint16 id, const QByteArray& data) {
    QByteArray resource = "8BIM" + QByteArray(1, char(id >> 8)) + char(id & 0xFF) +
                          QByteArray(2, '\0') + BigEndian32(quint32(data.size())) + data;
    // Data of odd length gets one zero byte, so the next resource starts on an even offset.
    return data.size() % 2 != 0 ? resource + '\0' : resource;
}

// Photoshop's APP13: the IPTC and the two thumbnail resources (old and new).
QByteArray PhotoshopApp13(const QByteArray& preview) {
    // The 14 bytes include the NUL after the signature. The preview ends up three times in the
    // segment, counting its copy inside the IPTC.
    return QByteArray("Photoshop 3.0\0", 14) + PhotoshopResource(0x0404, Iptc(preview)) +
           PhotoshopResource(0x0409, preview) + PhotoshopResource(0x040C, preview);
}

// A camera's block that also carries XMP (0x02BC) and IPTC (0x83BB) in IFD0, as some editors
// write them, an IFD1 preview, and an orientation of 6. `gps` adds IFD0's GPS pointer;
// `interop_at_gps` aims the EXIF IFD's interoperability pointer at the GPS IFD.
QByteArray EditedExif(const QByteArray& preview, bool gps, bool interop_at_gps) {
    const ExifWriter w(true);
    // The numbers given to Pointer and to next match positions in the list passed to Build: 1 is
    // the EXIF IFD, 2 the place IFD and 3 the preview IFD.
    ExifIfd ifd0;
    ifd0.entries = {
        w.Ascii(exif_tag::kMake, "Quillcam"),
        w.Short(exif_tag::kOrientation, 6),
        {0x02BC, 1, quint32(Xmp("tiff:Orientation=\"6\"").size()), Xmp("tiff:Orientation=\"6\"")},
        w.Undefined(0x83BB, Iptc({})),
        w.Pointer(exif_tag::kExifPointer, 1)};
    if (gps) {
        ifd0.entries.append(w.Pointer(exif_tag::kGpsPointer, 2));
    }
    // Links the preview IFD as IFD1, which the checks below require to be gone.
    ifd0.next = 3;
    ExifIfd exif;
    // The maker note also hides the preview behind a text prefix, so one more JPEG start sits
    // inside the EXIF.
    exif.entries = {w.Ascii(exif_tag::kDateTimeOriginal, "2024:05:06 07:08:09"),
                    w.Undefined(exif_tag::kMakerNote, "QUILLCAM NOTES " + preview)};
    if (interop_at_gps) {
        // Even when IFD0 names no GPS IFD, this pointer still leads to the place.
        exif.entries.append(w.Pointer(0xA005, 2));
    }
    ExifIfd place;
    // The latitude is type 5 with count 3: three rationals of 8 bytes each make 24 bytes, which is
    // the length of kLatitude.
    place.entries = {w.Ascii(0x0001, "N"), {exif_tag::kGpsLatitude, 5, 3, kLatitude}};
    return w.Build({ifd0, exif, place, PreviewIfd(w, preview)});
}

// A PNG with an eXIf chunk (the TIFF block) and XMP in an iTXt chunk, after its header.
QByteArray PngWith(const QByteArray& exif, const QByteArray& xmp) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Quadrants(64, 48).save(&buffer, "PNG");
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        return BigEndian32(quint32(data.size())) + type + data + BigEndian32(Crc32(type + data));
    };
    // The 8-byte PNG signature plus the IHDR chunk (4 + 4 + 13 + 4 = 25 bytes); the new chunks go
    // right after the header.
    constexpr int kAfterHeader = 8 + 25;
    // mid(6) drops the six-byte APP1 header, since eXIf holds the TIFF block alone. The iTXt
    // prefix is the 17-byte keyword followed by five zero bytes (separator, flag, method and two
    // empty strings), 22 bytes in all.
    return png.left(kAfterHeader) + chunk("eXIf", exif.mid(6)) +
           chunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + xmp) +
           png.mid(kAfterHeader);
}

// A WebP in the extended format with EXIF and XMP chunks after the picture's own chunk.
QByteArray WebpWith(const QByteArray& exif, const QByteArray& xmp) {
    QTemporaryDir folder;
    const QString png = folder.filePath("in.png");
    const QString webp = folder.filePath("in.webp");
    if (!Quadrants(64, 48).save(png) ||
        RunProgram("convert", {png, "-define", "webp:lossless=true", webp}).exit_code != 0) {
        // An empty result makes the row fail at the isEmpty check in CraftedSources.
        return {};
    }
    const QByteArray simple = ReadFile(webp);
    QByteArray chunks;
    // Chunks start after the 12 bytes of RIFF, size and WEBP. Each chunk spans an 8-byte header,
    // its data and a pad to an even length, so a size of 101 covers 110 bytes.
    for (qsizetype at = 12; at + 8 <= simple.size();) {
        const auto size = qFromLittleEndian<quint32>(simple.constData() + at + 4);
        const qsizetype whole = 8 + size + (size & 1);
        // Any VP8X the encoder wrote is dropped, so that the rebuilt one is the only one and comes
        // first.
        if (simple.mid(at, 4) != "VP8X") {
            chunks += simple.mid(at, whole);
        }
        at += whole;
    }
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        return type + LittleEndian32(quint32(data.size())) + data +
               (data.size() % 2 != 0 ? QByteArray(1, '\0') : QByteArray());
    };
    const QImage image = Quadrants(64, 48);
    // A canvas side is stored minus one in 24 bits, so 64 becomes 3F 00 00.
    const auto side = [](int pixels) { return LittleEndian32(quint32(pixels - 1)).left(3); };
    // Flag byte 0x0C sets the EXIF (0x08) and XMP (0x04) bits.
    const QByteArray extended = chunk("VP8X", QByteArray(1, '\x0C') + QByteArray(3, '\0') +
                                                  side(image.width()) + side(image.height())) +
                                chunks + chunk("EXIF", exif.mid(6)) + chunk("XMP ", xmp);
    // The RIFF size counts everything after itself: the four bytes of "WEBP" plus the chunks.
    return "RIFF" + LittleEndian32(quint32(4 + extended.size())) + "WEBP" + extended;
}

int Count(const QByteArray& haystack, const QByteArray& needle) {
    int count = 0;
    // The search resumes one byte after each match, so overlapping matches count too.
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        ++count;
    }
    return count;
}

// Every orientation an XMP packet states, attribute, element or structure, whatever its prefix.
QStringList XmpOrientations(const QByteArray& xmp) {
    // There are three alternatives: an attribute whose closing quote must match its opening one
    // (groups 1 and 2), an element's text (group 3), and a structure's inner value element (group
    // 4). For "t:Orientation = '06'" group 2 captures 06.
    static const QRegularExpression kForms(QStringLiteral(
        "(?:[:\\s<]Orientation\\s*=\\s*([\"'])(.*?)\\1)|(?:<[^\\s<>/]*Orientation>([^<]*)<)|"
        "(?:<[^\\s<>/]*Orientation[^<>]*>\\s*<[^<>]*value>([^<]*)<)"));
    QStringList values;
    for (const auto& match : kForms.globalMatch(QString::fromLatin1(xmp))) {
        // Only one of groups 2 to 4 takes part in each match, so the concatenation is that value;
        // trimming turns " 6 " into 6.
        values << (match.captured(2) + match.captured(3) + match.captured(4)).trimmed();
    }
    return values;
}

}  // namespace

// Runs each crafted source through the converter in both metadata modes and checks which text,
// segments and tags survive.
class ThumbnailerMetadataTest : public QObject {
    Q_OBJECT

  private slots:
    // Every row gets a fresh folder, so an output left by an earlier row cannot pass for this
    // row's.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void CraftedSources_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArrayList>("kept");  // text the thumbnail must still hold
        QTest::addColumn<bool>("warns");           // of metadata left out over the cap

        // The preview and the photo differ in size, so each is its own JPEG inside the sources.
        const QByteArray preview = MakeJpeg(16, 12);
        const QByteArray photo = MakeJpeg(64, 48);
        const QByteArray edited = EditedExif(preview, true, true);
        const QByteArray camera_kept = "Quillcam";
        // Turns the six-byte header into Exif, NUL, FF instead of two NULs.
        const QByteArray lax = QByteArray("Exif\0\xFF", 6) + edited.mid(6);
        // Uses an eight-byte header, so two zero bytes come before the TIFF header.
        const QByteArray padded = QByteArray("Exif\0\0\0\0", 8) + edited.mid(6);
        const QByteArray app2 = Segment(0xE2, QByteArray("FPXR\0\x01", 6) + preview) +
                                Segment(0xE2, QByteArray("MPF\0", 4) + preview);
        // Each source is added once per mode, with the mode in the row name.
        for (const QString mode : {"no-location", "all"}) {
            const bool all = mode == "all";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s, %s", name, qPrintable(mode));
            };
            row("XMP and IPTC in IFD0, interoperability IFD at the GPS IFD")
                << WithSegments(photo, Segment(0xE1, edited)) << mode << QByteArrayList{camera_kept}
                << false;
            row("interoperability IFD at a GPS IFD IFD0 does not name")
                << WithSegments(photo, Segment(0xE1, EditedExif(preview, false, true))) << mode
                << QByteArrayList{camera_kept} << false;
            row("EXIF headed Exif\\0\\xff") << WithSegments(photo, Segment(0xE1, lax)) << mode
                                            << QByteArrayList{camera_kept} << false;
            row("EXIF with padding before its TIFF header")
                << WithSegments(photo, Segment(0xE1, padded)) << mode << QByteArrayList{camera_kept}
                << false;
            row("XMP and Photoshop's APP13 with IPTC and thumbnails")
                << WithSegments(photo, Segment(0xE1, kXmpHeader + Xmp("tiff:Orientation=\"6\"")) +
                                           Segment(0xED, PhotoshopApp13(preview)))
                << mode << (all ? QByteArrayList{kCity, kSubLocation} : QByteArrayList{}) << false;
            row("XMP orientation prefixed otherwise, spaced, as '06'")
                << WithSegments(photo, Segment(0xE1, kXmpHeader + Xmp("t:Orientation = '06'")))
                << mode << (all ? QByteArrayList{"t:Orientation = '1'"} : QByteArrayList{})
                << false;
            row("XMP orientation as an element")
                << WithSegments(
                       photo, Segment(0xE1, kXmpHeader + "<x:xmpmeta><rdf:Description>"
                                                         "<tiff:Orientation> 6 </tiff:Orientation>"
                                                         "</rdf:Description></x:xmpmeta>"))
                << mode << (all ? QByteArrayList{"<tiff:Orientation>1<"} : QByteArrayList{})
                << false;
            row("XMP orientation as a structure")
                << WithSegments(photo,
                                Segment(0xE1, kXmpHeader + "<x:xmpmeta><tiff:Orientation "
                                                           "rdf:parseType=\"Resource\">"
                                                           "<rdf:value>6</rdf:value>"
                                                           "</tiff:Orientation></x:xmpmeta>"))
                << mode << QByteArrayList{} << false;
            // The preview appended after the end marker is a second JPEG start, which the Count
            // check at the end forbids.
            row("FlashPix and MPF previews in APP2, a second picture after the end")
                << WithSegments(photo, app2) + preview << mode << QByteArrayList{} << false;
            // 400 times 65,000 bytes is about 26 MB; the thumbnail still has to stay under
            // 1,000,000 bytes.
            row("400 XMP packets of 65 KB")
                << WithSegments(photo,
                                Segment(0xE1, kXmpHeader + QByteArray(65000, ' ')).repeated(400))
                << mode << QByteArrayList{} << false;
            row("400 comments of 65 KB")
                << WithSegments(photo, Segment(0xFE, QByteArray(65000, 'c')).repeated(400)) << mode
                << QByteArrayList{} << all;
            row("PNG with eXIf and XMP")
                << PngWith(EditedExif(preview, true, false), Xmp("tiff:Orientation=\"6\"")) << mode
                << (all ? QByteArrayList{camera_kept, kCity} : QByteArrayList{camera_kept})
                << false;
            row("WebP with EXIF and XMP")
                << WebpWith(EditedExif(preview, true, false), Xmp("tiff:Orientation=\"6\"")) << mode
                << (all ? QByteArrayList{camera_kept, kCity} : QByteArrayList{camera_kept})
                << false;
        }
    }
    void CraftedSources() {
        QFETCH(QByteArray, source);
        QFETCH(QString, mode);
        QFETCH(QByteArrayList, kept);
        QFETCH(bool, warns);
        QVERIFY(!source.isEmpty());
        // The input's name carries no extension, so the converter cannot go by one to tell PNG,
        // WebP and JPEG apart.
        const QString input = folder_->filePath("photo");
        const QString output = folder_->filePath("thumb.jpg");
        QVERIFY(WriteFile(input, source));
        const ProcessResult result = RunThumbnailer(
            {"-metadata", mode, "-thumb", "160", "120", "-q", "85", "-o", output, input});
        QCOMPARE(result.exit_code, 0);
        // The cap is said in one line that is not a failure; nothing else is said.
        QCOMPARE(result.err.startsWith("thumbnailer: " + input.toUtf8() + ": warning: "), warns);
        QCOMPARE(result.err.count('\n'), warns ? 1 : 0);
        const QByteArray thumbnail = ReadFile(output);
        QVERIFY(thumbnail.size() < 1'000'000);
        const QSize size = QImageReader(output).size();
        // Either shape passes: the 64 x 48 photo fills 160 x 120, or 120 x 160 once orientation 6
        // has been applied.
        QVERIFY(size == QSize(160, 120) || size == QSize(120, 160));
        for (const QByteArray& text : kept) {
            QVERIFY2(thumbnail.contains(text), text.constData());
        }

        const QList<QPair<int, QByteArray>> segments = SegmentsBeforeScan(thumbnail);
        QVERIFY(!segments.isEmpty());
        if (mode == "no-location") {
            // The bare words catch any remnant: any GPS text, any resource block, any XMP packet
            // at all.
            for (const QByteArray& place :
                 {kCity, kSubLocation, kLatitude, QByteArray("City"), QByteArray("Sub-location"),
                  QByteArray("GPS"), QByteArray("8BIM"), kXmpHeader}) {
                QVERIFY2(!thumbnail.contains(place), place.constData());
            }
        }
        // No preview anywhere: the thumbnail's own start is the only JPEG start.
        QCOMPARE(Count(thumbnail, "\xFF\xD8\xFF"), 1);
        int exif_blocks = 0;
        for (const auto& [marker, payload] : segments) {
            QVERIFY2(marker != 0xE2 || payload.startsWith("ICC_PROFILE"),
                     "APP2 holds only a colour profile");
            if (marker == 0xE1 && payload.startsWith("Exif")) {
                ++exif_blocks;
                const ExifContents exif = ReadExif(payload);
                QVERIFY(exif.valid);
                QVERIFY(!exif.has_ifd1);
                QVERIFY(exif.gps.isEmpty() || mode == "all");
                QVERIFY(!exif.ifd0.contains(0x02BC) && !exif.ifd0.contains(0x83BB));
                // A missing tag reads as the default bytes, so it counts the same as 1.
                QCOMPARE(exif.Number(exif.ifd0.value(exif_tag::kOrientation, "\1\0")), 1U);
            } else if (marker == 0xE1) {
                QVERIFY(payload.startsWith(kXmpHeader));
                for (const QString& orientation : XmpOrientations(payload)) {
                    QCOMPARE(orientation, "1");
                }
            }
        }
        QVERIFY(exif_blocks <= 1);
        // Shown as stored: nothing left for a viewer to turn.
        QImageReader reader(output);
        // Any orientation other than 1 left in the file would turn the picture here and change its
        // size.
        reader.setAutoTransform(true);
        QCOMPARE(reader.read().size(), size);
    }

  private:
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(ThumbnailerMetadataTest)
#include "thumbnailer_metadata_test.moc"
