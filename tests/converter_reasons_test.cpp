// Tests of the converter's failures in plain words, and of the limits the window checks before
// it starts the converter.
#include <QTest>

#include <set>
#include <string>

#include "base/translations.h"
#include "contract/failure_reasons.h"
#include "convert/converter_reasons.h"

using namespace marrowlake;

// Registers the enum with Qt's meta-type system so that addColumn<PictureFormat> and QFETCH can
// carry it in a QVariant; the data columns below do not compile without it.
Q_DECLARE_METATYPE(PictureFormat)

class ConverterReasonsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives a line the converter prints, its exit code and the format the window
    // detected, with the reason expected in plain words; the program name before the first ": "
    // differs between rows, yet the reason never depends on it.
    void PlainWords_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QString>("reason");
        const auto jpeg = PictureFormat::kJpeg;
        // The library's own message after "while decoding: " is kept in parentheses, and "JPEG"
        // comes from the format column.
        QTest::newRow("truncated JPEG")
            << "thumbnailer: /in/a b.jpg: while decoding: Premature end of input file" << 1 << jpeg
            << "damaged or incomplete JPEG (Premature end of input file)";
        QTest::newRow("installed name, header damage")
            << "marrowlake-thumbnailer: /in/a b.jpg: while reading the header: Bogus marker length"
            << 1 << jpeg << "damaged or incomplete JPEG (Bogus marker length)";
        // The file ends in .jpg but the format column says PNG, and the reason names PNG: the
        // format comes from the caller, not from the path or the message.
        QTest::newRow("any program name, truncated PNG")
            << "thumb-old: /in/a b.jpg: while decoding: IDAT: CRC error" << 1 << PictureFormat::kPng
            << "damaged or incomplete PNG (IDAT: CRC error)";
        // A message that already names the damage adds nothing in parentheses.
        QTest::newRow("corrupt WebP") << "thumbnailer: /in/a b.jpg: while decoding: truncated or "
                                         "corrupt WebP"
                                      << 1 << PictureFormat::kWebp << "damaged or incomplete WebP";
        QTest::newRow("animated WebP")
            << "thumbnailer: /in/a b.jpg: animated WebP is not supported" << 1
            << PictureFormat::kWebp << "animated WebP is not supported";
        // With kUnknown the reason lists the formats the converter reads instead of naming one.
        QTest::newRow("not a picture")
            << "thumbnailer: /in/a b.jpg: not a picture we read" << 1 << PictureFormat::kUnknown
            << "not a JPEG, PNG or WebP picture";
        QTest::newRow("empty") << "thumbnailer: /in/a b.jpg: empty file" << 1
                               << PictureFormat::kUnknown << "the file is empty";
        QTest::newRow("cannot open")
            << "thumbnailer: /in/a b.jpg: cannot open: Permission denied" << 1
            << PictureFormat::kUnknown << "the file cannot be opened (Permission denied)";
        // Exit code 2 with the converter's "x" between the sides turns into "×" in the plain
        // words; the numbers pass through unchanged.
        QTest::newRow("picture over the pixel limit")
            << "thumbnailer: /in/a b.jpg: 20000 x 20000 pixels is more than the limit of 200 "
               "megapixels"
            << 2 << jpeg
            << "the picture is 20000 × 20000 pixels, more than the converter's limit of 200 "
               "megapixels";
        QTest::newRow("thumbnail over the pixel limit")
            << "thumbnailer: /in/a b.jpg: the thumbnail's 20000 x 20000 pixels is more than the "
               "limit of 200 megapixels"
            << 2 << jpeg
            << "the thumbnail would be 20000 × 20000 pixels, more than the converter's limit of "
               "200 megapixels";
        QTest::newRow("progressive scans")
            << "thumbnailer: /in/a b.jpg: more progressive scans than the limit of 500" << 2 << jpeg
            << "the JPEG has more progressive scans than the converter's limit of 500";
        QTest::newRow("output not written")
            << "thumbnailer: /in/a b.jpg: cannot write /out/a b.jpg: No space left on device" << 3
            << jpeg
            << "the thumbnail could not be written (cannot write /out/a b.jpg: No space left on "
               "device)";
        // A usage error carries no source path after the program name, and the trailing "(see
        // thumbnailer --help)" is dropped from the reason.
        QTest::newRow("usage error, no usage text")
            << "thumbnailer: width and height must be whole numbers from 0 to 65500 (see "
               "thumbnailer --help)"
            << 4 << jpeg
            << "the converter refused its command line (width and height must be whole numbers "
               "from 0 to 65500)";
        // With nothing printed, the exit code alone makes up the reason.
        QTest::newRow("no line") << "" << 9 << jpeg << "the converter ended with exit code 9";
        // A line matching no known form is passed on whole, in parentheses, under a general
        // reason.
        QTest::newRow("a line of another form")
            << "something odd" << 1 << jpeg
            << "the converter could not use the file (something odd)";
        // The input is matched whole: a ": " or an escaped control character in it is no end.
        QTest::newRow("name with a colon and a line break")
            << "thumbnailer: /in/a: b\\nc.jpg: while decoding: Premature end of input file" << 1
            << jpeg << "damaged or incomplete JPEG (Premature end of input file)";
    }
    // Runs PlainReason on one row and checks both the expected wording and that the source path is
    // gone from it.
    void PlainWords() {
        QFETCH(QString, line);
        QFETCH(int, exit_code);
        QFETCH(PictureFormat, format);
        QFETCH(QString, reason);
        // The source path is picked by data tag so that only one row needs a path holding a real
        // colon and line break; in that row's converter line the break appears as the two
        // characters backslash and n, so the prefix must be matched against the escaped path
        // rather than cut at the first ": ".
        const QString source = QTest::currentDataTag() == QLatin1String(
                                                              "name with a colon and a "
                                                              "line break")
                                   ? QStringLiteral("/in/a: b\nc.jpg")
                                   : QStringLiteral("/in/a b.jpg");
        // Designated initializers must follow the declaration order of the request's fields, so a
        // reordered struct breaks this call at compile time.
        const QString plain = PlainReason(
            {.error_line = line, .source_path = source, .exit_code = exit_code, .format = format});
        QCOMPARE(plain, reason);
        QVERIFY(!plain.contains(source));
    }

    // Every reason the converter prints is one the window tells in its own words: the line is
    // made from the converter's table, so a reworded reason is still recognised, and a reason
    // added to the table without words here fails.
    void EveryReasonOfTheConverterIsTold() {
        using contract::Reason;
        using contract::ReasonWords;
        // id records which table entry a case covers; reason is built with contract::ReasonWords
        // so the converter's own table supplies the wording.
        struct Case {
            Reason id;
            int exit_code;
            std::string reason;  // as the converter prints it
            QString plain;
        };
        // Built once because the expected plain text quotes these two strings word for word.
        const std::string header = ReasonWords(Reason::kHeaderOverLimit, {"64"});
        const std::string declared = ReasonWords(Reason::kDeclaredSize, {"123"});
        // The exit code decides between readings of the same reason: kWhile with 1 is damage, but
        // kWhile with 2 and "Insufficient memory" is told as a memory limit. kCorruptWebp, nested
        // inside kWhile and given kJpeg, is told as a damaged JPEG, because the format comes from
        // the caller.
        const Case cases[] = {
            {Reason::kNotAPicture, 1, ReasonWords(Reason::kNotAPicture),
             "not a JPEG, PNG or WebP picture"},
            {Reason::kEmptyFile, 1, ReasonWords(Reason::kEmptyFile), "the file is empty"},
            {Reason::kNotRegularFile, 1, ReasonWords(Reason::kNotRegularFile),
             "not a regular file"},
            {Reason::kAnimatedWebp, 1, ReasonWords(Reason::kAnimatedWebp),
             "animated WebP is not supported"},
            {Reason::kNoPixels, 1, ReasonWords(Reason::kNoPixels), "the picture has no pixels"},
            {Reason::kCannotOpen, 1, ReasonWords(Reason::kCannotOpen, {"Permission denied"}),
             "the file cannot be opened (Permission denied)"},
            {Reason::kReadError, 1, ReasonWords(Reason::kReadError),
             "the file could not be read to its end (read error)"},
            {Reason::kWhile, 1, ReasonWords(Reason::kWhile, {"decoding", "Bogus marker"}),
             "damaged or incomplete JPEG (Bogus marker)"},
            {Reason::kWhile, 2, ReasonWords(Reason::kWhile, {"decoding", "Insufficient memory"}),
             "the picture needs more memory than the converter may use (Insufficient memory)"},
            {Reason::kCorruptWebp, 1,
             ReasonWords(Reason::kWhile, {"decoding", ReasonWords(Reason::kCorruptWebp)}),
             "damaged or incomplete JPEG"},
            {Reason::kPixelsOverLimit, 2,
             ReasonWords(Reason::kPixelsOverLimit, {"20000", "10001", "200"}),
             "the picture is 20000 × 10001 pixels, more than the converter's limit of 200 "
             "megapixels"},
            {Reason::kThumbnailOverLimit, 2,
             ReasonWords(Reason::kThumbnailOverLimit, {"20000", "10001", "200"}),
             "the thumbnail would be 20000 × 10001 pixels, more than the converter's limit of 200 "
             "megapixels"},
            {Reason::kScansOverLimit, 2, ReasonWords(Reason::kScansOverLimit, {"500"}),
             "the JPEG has more progressive scans than the converter's limit of 500"},
            // Told in the converter's words, as before.
            {Reason::kHeaderOverLimit, 2, header,
             "the picture is over the converter's limits (" + QString::fromStdString(header) + ")"},
            {Reason::kDeclaredSize, 2, declared,
             "damaged WebP (" + QString::fromStdString(declared) + ")"},
            {Reason::kOutOfMemory, 2, ReasonWords(Reason::kOutOfMemory),
             "the picture needs more memory than the converter may use"},
            {Reason::kNotAFolderBelow, 3, ReasonWords(Reason::kNotAFolderBelow, {"/out/roll1"}),
             "the sub-folder /out/roll1 is a symbolic link or not a folder, so the thumbnail is "
             "not saved through it"},
            {Reason::kNameTooLong, 3, ReasonWords(Reason::kNameTooLong, {"/out/a.jpg"}),
             "the thumbnail's name is too long for the file system"},
        };
        // Collects the ids of every case checked, for the coverage check after the loop.
        std::set<Reason> told;
        for (const Case& each : cases) {
            // Prefixes the program name and source path as the converter prints them, so
            // PlainReason must strip both.
            const QString line =
                QStringLiteral("thumbnailer: /in/a.jpg: ") + QString::fromStdString(each.reason);
            QCOMPARE(PlainReason({.error_line = line,
                                  .source_path = QStringLiteral("/in/a.jpg"),
                                  .exit_code = each.exit_code,
                                  .format = PictureFormat::kJpeg}),
                     each.plain);
            told.insert(each.id);
        }
        // Each entry of the converter's table must have a case above; a failure prints the entry's
        // text, showing which reason lacks words.
        for (const contract::ReasonEntry& entry : contract::Reasons()) {
            QVERIFY2(told.contains(entry.id), entry.text.data());
        }
    }

    // Source and thumbnail sizes with the reason expected from BeyondConverterLimits; an empty
    // reason means the converter is started.
    void Limits_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<QString>("reason");
        // A thumbnail height of 0 is told as 1, and the 100000-pixel width is refused because it
        // is longer than 65500.
        QTest::newRow("a wide strip at 50 %")
            << QSize(200000, 1) << QSize(100000, 0)
            << "the thumbnail would be 100000 × 1 pixels, and the converter makes no side longer "
               "than 65500 pixels";
        // 65500 is the longest side allowed; the 131000-wide source is not refused because the
        // side limit applies only to the thumbnail, and 131000 × 10 is 1,310,000 pixels, far under
        // 200 megapixels.
        QTest::newRow("the longest side") << QSize(131000, 10) << QSize(65500, 5) << "";
        // 65501 is the first side refused, even when source and thumbnail are the same size.
        QTest::newRow("one past it") << QSize(65501, 10) << QSize(65501, 10)
                                     << "the thumbnail would be 65501 × 10 pixels, and the "
                                        "converter makes no side longer than 65500 pixels";
        // The side limit applies to height as well as width.
        QTest::newRow("a tall one") << QSize(4, 70000) << QSize(4, 70000)
                                    << "the thumbnail would be 4 × 70000 pixels, and the "
                                       "converter makes no side longer than 65500 pixels";
        // 20000 × 10000 is exactly 200,000,000 pixels and passes, so the megapixel limit is
        // inclusive.
        QTest::newRow("the most pixels") << QSize(20000, 10000) << QSize(200, 100) << "";
        // 20000 × 10001 is 200,020,000 pixels, 20,000 over, so the source is refused.
        QTest::newRow("a picture over them")
            << QSize(20000, 10001) << QSize(200, 100)
            << "the picture is 20000 × 10001 pixels, more than the converter's limit of 200 "
               "megapixels";
        // The same count on the thumbnail side is refused even though the 100 × 100 source is
        // small, so enlargements are checked too.
        QTest::newRow("an enlargement over them")
            << QSize(100, 100) << QSize(20000, 10001)
            << "the thumbnail would be 20000 × 10001 pixels, more than the converter's limit of "
               "200 megapixels";
    }
    // Compares the limit check's reason with the row's, including the empty reason for sizes
    // within the limits.
    void Limits() {
        QFETCH(QSize, source);
        QFETCH(QSize, thumbnail);
        QFETCH(QString, reason);
        QCOMPARE(BeyondConverterLimits(source, thumbnail), reason);
    }

    // In German each reason is one German sentence; the numbers, the format's name and the
    // library's own message (in parentheses) come through as they are.
    void ReasonsInGerman_data() {
        // Same columns as in PlainWords_data, with the expected reason in German.
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<PictureFormat>("format");
        QTest::addColumn<QString>("reason");
        QTest::newRow("truncated JPEG")
            << "thumbnailer: /in/a b.jpg: while decoding: Premature end of input file" << 1
            << PictureFormat::kJpeg
            << "beschädigte oder unvollständige JPEG-Datei (Premature end of input file)";
        // Damage in a file of no known format is told with the generic word for a picture, and no
        // message follows in parentheses.
        QTest::newRow("damage of no known format")
            << "thumbnailer: /in/a b.jpg: while decoding: truncated or corrupt WebP" << 1
            << PictureFormat::kUnknown << "beschädigtes oder unvollständiges Bild";
        // A reason the converter states in plain words is translated, not quoted.
        QTest::newRow("passed on in plain words")
            << "thumbnailer: /in/a b.jpg: animated WebP is not supported" << 1
            << PictureFormat::kWebp << "animiertes WebP wird nicht unterstützt";
        QTest::newRow("thumbnail over the pixel limit")
            << "thumbnailer: /in/a b.jpg: the thumbnail's 20000 x 20000 pixels is more than the "
               "limit of 200 megapixels"
            << 2 << PictureFormat::kJpeg
            << "das Vorschaubild hätte 20000 × 20000 Pixel, mehr als die Obergrenze des "
               "Konverters von 200 Megapixel";
        // Exit code 7 with an unrecognised line also falls back to the exit-code sentence, with
        // the line in parentheses and its "%1" left unsubstituted.
        QTest::newRow("no line") << "" << 9 << PictureFormat::kJpeg
                                 << "der Konverter wurde mit dem Exit-Code 9 beendet";
        // A line the converter does not write in these words is shown as it is, in German words.
        QTest::newRow("a line of another form") << "odd %1 line" << 7 << PictureFormat::kJpeg
                                                << "der Konverter wurde mit dem Exit-Code 7 "
                                                   "beendet (odd %1 line)";
    }
    // german is kept alive across the PlainReason call; the comparison with German texts relies on
    // it.
    void ReasonsInGerman() {
        QFETCH(QString, line);
        QFETCH(int, exit_code);
        QFETCH(PictureFormat, format);
        QFETCH(QString, reason);
        const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
        // Checks the language before any text, so a missing German translation fails here instead
        // of as a text mismatch.
        QCOMPARE(german.Language(), QStringLiteral("de"));
        QCOMPARE(PlainReason({.error_line = line,
                              .source_path = QStringLiteral("/in/a b.jpg"),
                              .exit_code = exit_code,
                              .format = format}),
                 reason);
    }
    // The one-past row of Limits_data, told in German, with the numbers unchanged.
    void LimitInGerman() {
        const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
        QCOMPARE(BeyondConverterLimits(QSize(65501, 10), QSize(65501, 10)),
                 QStringLiteral("das Vorschaubild hätte 65501 × 10 Pixel, und der Konverter "
                                "erstellt keine Seite, die länger als 65500 Pixel ist"));
    }
};

// Provides main with a QCoreApplication and no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(ConverterReasonsTest)
#include "converter_reasons_test.moc"
