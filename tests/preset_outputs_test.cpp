// The output a preset plans for one photo: its size by the window's own rules, its quality,
// and its name in a folder or in a sub-folder beside the original, in the preset's format.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/translations.h"
#include "convert/output_names.h"
#include "convert/preset_outputs.h"
#include "convert/run_report.h"
#include "tests/support/files.h"
#include "tests/support/picture_fixtures.h"

using namespace marrowlake;

// Registers the three enums so they can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(marrowlake::SizeMode)
Q_DECLARE_METATYPE(marrowlake::OutputPlace)
Q_DECLARE_METATYPE(marrowlake::OutputFormat)

namespace {

// Puts the same value a into the percent, the long edge and the box width, so one helper builds a
// preset for any size mode; b is read only as the box height. The name and sub-folder are fixed,
// and tests overwrite them where it matters.
Preset Sized(SizeMode mode, int a, int b = 0) {
    Preset preset;
    preset.name = QStringLiteral("P");
    preset.subfolder = QStringLiteral("p");
    preset.size_mode = mode;
    preset.size_percent = a;
    preset.long_edge = a;
    preset.box_width = a;
    preset.box_height = b;
    return preset;
}

// A photo at a fixed source path with the given stored size; orientation 1 unless a row asks for a
// turned one.
PhotoFacts Photo(QSize stored, int orientation = 1) {
    PhotoFacts photo;
    photo.source_path = QStringLiteral("/photos/a.jpg");
    photo.source_size = stored;
    photo.orientation = orientation;
    return photo;
}

}  // namespace

class PresetOutputsTest : public QObject {
    Q_OBJECT

  private slots:
    // asked is the size handed to the converter, in stored terms; expected is the size it writes,
    // upright. Worked rows: 33% of 1000 × 750 gives 330 × 247.5, rounded to 248. Orientation 6
    // swaps 2000 × 1500 to 1500 × 2000. 1% of 40 × 30 asks 0 × 0 yet expects 1 × 1. Long edge and
    // box set fit and ask a box; 4000 × 3000 fit into 1600 gives 1600 × 1200, and 800 × 600 stays
    // as is.
    void Size_data() {
        QTest::addColumn<Preset>("preset");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSize>("asked");     // as the converter takes it
        QTest::addColumn<QSize>("expected");  // as it writes it, upright
        QTest::newRow("percent") << Sized(SizeMode::Percent, 33) << QSize(1000, 750) << 1 << false
                                 << QSize(330, 248) << QSize(330, 248);
        QTest::newRow("percent turned") << Sized(SizeMode::Percent, 50) << QSize(4000, 3000) << 6
                                        << false << QSize(2000, 1500) << QSize(1500, 2000);
        QTest::newRow("percent to nothing") << Sized(SizeMode::Percent, 1) << QSize(40, 30) << 1
                                            << false << QSize(0, 0) << QSize(1, 1);
        QTest::newRow("long edge") << Sized(SizeMode::LongEdge, 1600) << QSize(4000, 3000) << 1
                                   << true << QSize(1600, 1600) << QSize(1600, 1200);
        QTest::newRow("long edge never enlarges")
            << Sized(SizeMode::LongEdge, 1600) << QSize(800, 600) << 1 << true << QSize(1600, 1600)
            << QSize(800, 600);
        // Orientation 8 shows 4000 × 3000 as 3000 × 4000, so within 200 × 200 the height binds:
        // 150 × 200.
        QTest::newRow("box, portrait as shown")
            << Sized(SizeMode::Box, 200, 200) << QSize(4000, 3000) << 8 << true << QSize(200, 200)
            << QSize(150, 200);
        // 3000 × 2000 scaled to the width 1920 would be 1280 high, over 1080, so the height binds:
        // 2000 × 0.54 = 1080 and 3000 × 0.54 = 1620.
        QTest::newRow("box meets the height first")
            << Sized(SizeMode::Box, 1920, 1080) << QSize(3000, 2000) << 1 << true
            << QSize(1920, 1080) << QSize(1620, 1080);
    }
    // A row must plan without a refusal reason before its sizes mean anything.
    void Size() {
        QFETCH(Preset, preset);
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        QFETCH(bool, fit);
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        const PresetOutput output = PlanPresetOutput(preset, Photo(stored, orientation));
        QVERIFY2(output.reason.isEmpty(), qPrintable(output.reason));
        QCOMPARE(output.fit, fit);
        QCOMPARE(QSize(output.width, output.height), asked);
        QCOMPARE(output.expected, expected);
    }

    // planned_path is the name before any free-name choice; base_folder is where it starts, and
    // to_make is the part below it that may have to be made. Beside the original, the base is the
    // source's folder and to_make is the sub-folder with a closing slash. The extension changes
    // only when the format differs, so a.JPG kept as JPEG stays a.JPG, while a.png becomes a.jpg.
    // A folder keeps its closing slash or lack of one as given.
    void Names_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<OutputPlace>("place");
        QTest::addColumn<QString>("where");  // the folder or the sub-folder's name
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<QString>("kept_subfolder");  // Keep sub-folders
        QTest::addColumn<QString>("planned");
        QTest::addColumn<QString>("base_folder");
        QTest::addColumn<QString>("to_make");
        const auto jpeg = OutputFormat::kJpeg;
        const auto webp = OutputFormat::kWebp;
        const auto beside = OutputPlace::Subfolder;
        const auto folder = OutputPlace::Folder;
        QTest::newRow("beside, name kept") << "/p/a.JPG" << beside << "Web" << jpeg << ""
                                           << "/p/Web/a.JPG"
                                           << "/p/"
                                           << "Web/";
        QTest::newRow("beside, WebP") << "/p/a.JPG" << beside << "Web" << webp << ""
                                      << "/p/Web/a.webp"
                                      << "/p/"
                                      << "Web/";
        QTest::newRow("beside, PNG source") << "/p/a.png" << beside << "Mail" << jpeg << ""
                                            << "/p/Mail/a.jpg"
                                            << "/p/"
                                            << "Mail/";
        QTest::newRow("folder") << "/p/a.jpg" << folder << "/out/" << jpeg << ""
                                << "/out/a.jpg"
                                << "/out/"
                                << "";
        QTest::newRow("folder, WebP source kept in case")
            << "/p/a.WebP" << folder << "/out" << webp << ""
            << "/out/a.WebP"
            << "/out"
            << "";
        // When the folder is the original's own, _thumb is added to the name, with or without a
        // closing slash.
        QTest::newRow("folder of the original") << "/p/a.jpg" << folder << "/p" << jpeg << ""
                                                << "/p/a_thumb.jpg"
                                                << "/p"
                                                << "";
        QTest::newRow("folder of a WebP original") << "/p/a.webp" << folder << "/p/" << webp << ""
                                                   << "/p/a_thumb.webp"
                                                   << "/p/"
                                                   << "";
        // In folder mode a kept sub-folder goes below the folder and into to_make; beside the
        // original it is not added again, as the source's own folder already holds it.
        QTest::newRow("folder, sub-folder kept")
            << "/p/2024/roll1/a.jpg" << folder << "/out/" << jpeg << "2024/roll1/"
            << "/out/2024/roll1/a.jpg"
            << "/out/"
            << "2024/roll1/";
        QTest::newRow("beside ignores kept sub-folders")
            << "/p/roll1/a.jpg" << beside << "Web" << jpeg << "roll1/"
            << "/p/roll1/Web/a.jpg"
            << "/p/roll1/"
            << "Web/";
    }
    void Names() {
        QFETCH(QString, source);
        QFETCH(OutputPlace, place);
        QFETCH(QString, where);
        QFETCH(OutputFormat, format);
        QFETCH(QString, kept_subfolder);
        // The size mode and size do not bear on names; only place, folder, format and kept
        // sub-folder vary.
        Preset preset = Sized(SizeMode::LongEdge, 100);
        preset.place = place;
        (place == OutputPlace::Folder ? preset.folder : preset.subfolder) = where;
        preset.format = format;
        PhotoFacts photo = Photo(QSize(400, 300));
        photo.source_path = source;
        photo.subfolder = kept_subfolder;
        const PresetOutput output = PlanPresetOutput(preset, photo);
        // QTEST compares against the named column of the current data row.
        QTEST(output.planned_path, "planned");
        QTEST(output.base_folder, "base_folder");
        QTEST(output.subfolder_to_make, "to_make");
        QCOMPARE(output.format, format);
    }

    // The folder is another name of the original's: the free name is still a WebP one.
    void LinkedFolderOfTheOriginalKeepsTheFormat() {
        // The chosen folder reaches the original's folder through a link. Planning sees only the
        // text, so it plans linked/a.webp; ChooseOutput with no earlier outputs must still tell
        // that this is the original and pick a_thumb.webp, keeping the WebP extension.
        const QTemporaryDir dir;
        const QString source = dir.filePath("photos/a.webp");
        MakeFile(source);
        QVERIFY(QFile::link(dir.filePath("photos"), dir.filePath("linked")));
        Preset preset = Sized(SizeMode::LongEdge, 100);
        preset.place = OutputPlace::Folder;
        preset.folder = dir.filePath("linked");
        preset.format = OutputFormat::kWebp;
        PhotoFacts photo = Photo(QSize(400, 300));
        photo.source_path = source;
        const PresetOutput output = PlanPresetOutput(preset, photo);
        QCOMPARE(output.planned_path, dir.filePath("linked/a.webp"));
        const std::optional<OutputChoice> choice =
            ChooseOutput(output.planned_path, source, WrittenFiles());
        QVERIFY(choice);
        QCOMPARE(choice->path, dir.filePath("linked/a_thumb.webp"));
    }

    // A fixed quality wins over a detected one. With smart_detect the detected 91 is taken, and
    // with no detected value the plan carries a reason rather than any quality.
    void QualityAndWhatIsPassedOn() {
        Preset preset = Sized(SizeMode::LongEdge, 100);
        preset.quality = 64;
        preset.max_kb = 300;
        preset.metadata = MetadataMode::kNoLocation;
        preset.keep_file_dates = true;
        PhotoFacts photo = Photo(QSize(400, 300));
        photo.detected_quality = 91;
        PresetOutput output = PlanPresetOutput(preset, photo);
        QCOMPARE(output.quality, 64);  // fixed: whatever was detected
        QCOMPARE(output.max_kb, 300);
        QCOMPARE(output.metadata, MetadataMode::kNoLocation);
        QVERIFY(output.keep_date);
        preset.smart_detect = true;
        QCOMPARE(PlanPresetOutput(preset, photo).quality, 91);
        photo.detected_quality.reset();
        output = PlanPresetOutput(preset, photo);
        QVERIFY(!output.reason.isEmpty());  // never a made-up quality
    }

    // WebP takes a long edge up to 16383 and refuses 16384; JPEG takes 16384.
    void OutputsBeyondTheFormatAreRefused_data() {
        QTest::addColumn<OutputFormat>("format");
        QTest::addColumn<int>("long_edge");
        QTest::addColumn<bool>("refused");
        QTest::newRow("WebP at its largest") << OutputFormat::kWebp << 16383 << false;
        QTest::newRow("WebP past it") << OutputFormat::kWebp << 16384 << true;
        QTest::newRow("JPEG past WebP's") << OutputFormat::kJpeg << 16384 << false;
    }
    void OutputsBeyondTheFormatAreRefused() {
        QFETCH(OutputFormat, format);
        QFETCH(int, long_edge);
        QFETCH(bool, refused);
        Preset preset = Sized(SizeMode::LongEdge, long_edge);
        preset.format = format;
        // The 20000 × 8000 photo is larger than every asked edge, so the long edge is never held
        // back by the no-enlarging rule.
        const PresetOutput output = PlanPresetOutput(preset, Photo(QSize(20000, 8000)));
        QCOMPARE(!output.reason.isEmpty(), refused);
    }

    // No starting preset is ticked, so nothing is planned at first. Ticking the first and third
    // gives two outputs in preset order. NeedsDetectedQuality turns true only once a ticked preset
    // has smart_detect, and the second preset counts only after it is ticked as well.
    void OnlyTickedPresetsPlanOutputs() {
        QList<Preset> presets = StartingPresets();
        QVERIFY(PlanPresetOutputs(presets, Photo(QSize(4000, 3000))).isEmpty());
        presets[0].ticked = true;
        presets[2].ticked = true;
        QVERIFY(!NeedsDetectedQuality(presets));
        const QList<PresetOutput> outputs = PlanPresetOutputs(presets, Photo(QSize(4000, 3000)));
        QCOMPARE(outputs.size(), 2);
        QCOMPARE(outputs[0].preset_name, presets[0].name);
        QCOMPARE(outputs[1].preset_name, presets[2].name);
        presets[1].smart_detect = true;
        QVERIFY(!NeedsDetectedQuality(presets));  // not ticked
        presets[1].ticked = true;
        QVERIFY(NeedsDetectedQuality(presets));
    }

    // Each output takes its own free name, in folders made as needed, and never a user's file
    // or a name an earlier output of the run took.
    void SettlingChoosesFreeNamesInMadeFolders() {
        // Worked through in preset order: Web has no file in its way; Mail finds a user's a.jpg
        // and takes a (2).jpg; Out takes a.jpg in the made folder; Out again finds that name in
        // written and takes a (2).jpg; Thumbs is refused, as a file stands where its folder must
        // be; Gone is refused because its folder does not exist, and that folder is not made.
        const QTemporaryDir dir;
        const QString source = dir.filePath("p/a.jpg");
        MakeFile(source);
        MakeFile(dir.filePath("p/Mail/a.jpg"));  // a user's file
        MakeFile(dir.filePath("p/Thumbs"));      // a file where a folder must be
        const auto preset = [&](const QString& name, OutputPlace place, const QString& where) {
            Preset each = Sized(SizeMode::LongEdge, 100);
            each.name = name;
            each.place = place;
            (place == OutputPlace::Folder ? each.folder : each.subfolder) = where;
            return each;
        };
        const QList<Preset> presets = {
            preset("Web", OutputPlace::Subfolder, "Web"),
            preset("Mail", OutputPlace::Subfolder, "Mail"),
            preset("Out", OutputPlace::Folder, dir.filePath("out")),
            preset("Out again", OutputPlace::Folder, dir.filePath("out")),
            preset("Thumbs", OutputPlace::Subfolder, "Thumbs"),
            preset("Gone", OutputPlace::Folder, dir.filePath("unplugged")),
        };
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        PhotoFacts photo = Photo(QSize(400, 300));
        photo.source_path = source;
        WrittenFiles written;
        QStringList chosen;
        for (const Preset& each : presets) {
            PresetOutput output = PlanPresetOutput(each, photo);
            SettlePresetOutput(output, source, written);
            chosen << (output.reason.isEmpty() ? output.output_path : QStringLiteral("refused"));
            // output_absent is set for every output here, the refused ones among them.
            QCOMPARE(output.output_absent, true);
        }
        QCOMPARE(chosen, QStringList({dir.filePath("p/Web/a.jpg"), dir.filePath("p/Mail/a (2).jpg"),
                                      dir.filePath("out/a.jpg"), dir.filePath("out/a (2).jpg"),
                                      "refused", "refused"}));
        // A folder preset's missing folder stays missing, while a sub-folder beside the original
        // is made.
        QVERIFY(!QFileInfo::exists(dir.filePath("unplugged")));
        QVERIFY(QFileInfo(dir.filePath("p/Web")).isDir());
        // The user's file still holds its bytes: taking a (2).jpg left it untouched.
        QCOMPARE(ReadFile(dir.filePath("p/Mail/a.jpg")), QByteArray("x"));
    }

    // A preset's output is judged as every thumbnail is, and counted in the closing box.
    void JudgedAndReportedAsEveryThumbnail() {
        // One file with three outputs per file: its own thumbnail counts as converted, then two
        // presets of edge 200 and 100 each get a 200 × 150 file. From 400 × 300 the 100 edge
        // should give 100 × 75, so that output alone fails, and the box reads 1 of 3.
        const QTemporaryDir dir;
        const QString source = dir.filePath("a.jpg");
        QVERIFY(WriteFile(source, MakeJpeg(400, 300)));
        WrittenFiles written;
        RunReport report;
        report.files = 1;
        report.outputs_per_file = 3;
        FileResult own;
        own.state = FileState::Converted;
        AddToReport(own, report);
        for (const int long_edge : {200, 100}) {
            Preset preset = Sized(SizeMode::LongEdge, long_edge);
            preset.name = QStringLiteral("Edge %1").arg(long_edge);
            PhotoFacts photo = Photo(QSize(400, 300));
            photo.source_path = source;
            PresetOutput output = PlanPresetOutput(preset, photo);
            SettlePresetOutput(output, source, written);
            QVERIFY(WriteFile(output.output_path, MakeJpeg(200, 150)));  // right for 200 only
            ProcessOutcome outcome;
            // The only field set; the result then rests on the header of the file written at
            // output_path.
            outcome.started = true;
            const FileResult result =
                JudgeEnd(PresetConversion(output, source, PictureFormat::kJpeg), outcome,
                         ReadPictureHeader(output.output_path));
            AddPresetOutputToReport(preset.name, result, report);
        }
        // The English translations object must exist while OutcomeMessage builds its text, so the
        // comparisons are in English.
        const Translations english(QStringLiteral(MARROWLAKE_PROGRAM_DIR),
                                   QLocale(QLocale::English));
        const Toolkit::Message message = OutcomeMessage(report);
        QCOMPARE(message.text, QStringLiteral("Done.\n1 of 3 outputs could not be written."));
        QCOMPARE(message.icon, Toolkit::Icon::Exclamation);
        QCOMPARE(message.details,
                 source + QStringLiteral(" (Edge 100) — the thumbnail is 200 × 150 pixels instead "
                                         "of 100 × 75"));
    }

    // reached is 0 for a run that was not stopped. With one output per file, the box counts files
    // only, as before. With three per file, 10 files give 30 outputs, and 27 written means 3 not
    // written. Stopped after 4 files with two each gives 8 outputs, all written, so the box reads
    // only that count.
    void ClosingBoxCountsOutputs_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("per_file");
        QTest::addColumn<int>("reached");  // 0: not stopped
        QTest::addColumn<int>("files_failed");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("text");
        QTest::newRow("no preset: as before") << 10 << 1 << 0 << 0 << 10 << "Done.";
        QTest::newRow("no preset, a file failed")
            << 10 << 1 << 0 << 1 << 9 << "Done.\n1 of 10 files could not be converted.";
        QTest::newRow("all written")
            << 10 << 3 << 0 << 0 << 30 << "Done.\n30 outputs were written.";
        QTest::newRow("a preset's output not written")
            << 10 << 3 << 0 << 0 << 29 << "Done.\n1 of 30 outputs could not be written.";
        QTest::newRow("a file failed, and its outputs")
            << 10 << 3 << 0 << 1 << 27
            << "Done.\n1 of 10 files could not be converted.\n3 of 30 outputs could not be "
               "written.";
        QTest::newRow("stopped: outputs of the files reached")
            << 10 << 2 << 4 << 0 << 8 << "Stopped after 4 of 10 files.\n8 outputs were written.";
        QTest::newRow("one file, one of its outputs not written")
            << 1 << 2 << 0 << 0 << 1 << "Done.\n1 of 2 outputs could not be written.";
    }
    void ClosingBoxCountsOutputs() {
        QFETCH(int, files);
        QFETCH(int, per_file);
        QFETCH(int, reached);
        QFETCH(int, files_failed);
        QFETCH(int, written);
        QFETCH(QString, text);
        const Translations english(QStringLiteral(MARROWLAKE_PROGRAM_DIR),
                                   QLocale(QLocale::English));
        RunReport report;
        report.files = files;
        // The report is marked stopped only for rows that name a file reached.
        report.stopped = reached != 0;
        report.reached = reached;
        report.outputs_per_file = per_file;
        report.outputs_written = written;
        // Every failure has the same path and reason, since only the count of failed files enters
        // the text.
        for (int i = 0; i < files_failed; ++i) {
            report.failures.append(
                {QStringLiteral("/in/a.jpg"), QStringLiteral("Invalid picture")});
        }
        QCOMPARE(OutcomeMessage(report).text, text);
    }
};

// Builds the application object and runs every private slot of the test class in order.
QTEST_MAIN(PresetOutputsTest)
#include "preset_outputs_test.moc"
