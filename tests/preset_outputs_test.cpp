// The output a preset plans for one photo: its size by the window's own rules, its quality,
// and its name in a folder or in a sub-folder beside the original, in the preset's format.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "convert/output_names.h"
#include "convert/preset_outputs.h"
#include "tests/support/files.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(marrowlake::SizeMode)
Q_DECLARE_METATYPE(marrowlake::OutputPlace)
Q_DECLARE_METATYPE(marrowlake::OutputFormat)

namespace {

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
        QTest::newRow("box, portrait as shown")
            << Sized(SizeMode::Box, 200, 200) << QSize(4000, 3000) << 8 << true << QSize(200, 200)
            << QSize(150, 200);
        QTest::newRow("box meets the height first")
            << Sized(SizeMode::Box, 1920, 1080) << QSize(3000, 2000) << 1 << true
            << QSize(1920, 1080) << QSize(1620, 1080);
    }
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
        QTest::newRow("folder of the original") << "/p/a.jpg" << folder << "/p" << jpeg << ""
                                                << "/p/a_thumb.jpg"
                                                << "/p"
                                                << "";
        QTest::newRow("folder of a WebP original") << "/p/a.webp" << folder << "/p/" << webp << ""
                                                   << "/p/a_thumb.webp"
                                                   << "/p/"
                                                   << "";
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
        Preset preset = Sized(SizeMode::LongEdge, 100);
        preset.place = place;
        (place == OutputPlace::Folder ? preset.folder : preset.subfolder) = where;
        preset.format = format;
        PhotoFacts photo = Photo(QSize(400, 300));
        photo.source_path = source;
        photo.subfolder = kept_subfolder;
        const PresetOutput output = PlanPresetOutput(preset, photo);
        QTEST(output.planned_path, "planned");
        QTEST(output.base_folder, "base_folder");
        QTEST(output.subfolder_to_make, "to_make");
        QCOMPARE(output.format, format);
    }

    // The folder is another name of the original's: the free name is still a WebP one.
    void LinkedFolderOfTheOriginalKeepsTheFormat() {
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
        const PresetOutput output = PlanPresetOutput(preset, Photo(QSize(20000, 8000)));
        QCOMPARE(!output.reason.isEmpty(), refused);
    }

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
};

QTEST_GUILESS_MAIN(PresetOutputsTest)
#include "preset_outputs_test.moc"
