// The options for photo libraries in the settings store: defaults when absent, the default for
// anything unreadable (never an error), and what the menu stores read back.
#include <QSettings>
#include <QTest>

#include "base/library_options.h"
#include "base/settings.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

// Registering the two enums lets them serve as QTest data columns and be fetched in StoredValues.
Q_DECLARE_METATYPE(marrowlake::SizeMode)
Q_DECLARE_METATYPE(marrowlake::MetadataMode)

class LibraryOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test function and every data row, so each starts from an empty store and
    // sees no value left by the one before.
    void init() { ClearSettingsStore(); }

    // Reads the store that init just emptied, so every field here must be its default.
    void DefaultsWhenAbsent() {
        const LibraryOptions options = ReadLibraryOptions();
        QCOMPARE(options.size_mode, SizeMode::Percent);
        QCOMPARE(options.long_edge, 1600);
        QCOMPARE(options.box_width, 1920);
        QCOMPARE(options.box_height, 1080);
        QCOMPARE(options.keep_subfolders, false);
        QCOMPARE(options.metadata, MetadataMode::kProfile);
        QCOMPARE(options.keep_file_dates, false);
        QCOMPARE(options.skip_up_to_date, false);
    }

    // The four text columns are stored as raw settings text; the flag text goes to both
    // KeepSubfolders and KeepFileDates, so one expected flag checks both.
    void StoredValues_data() {
        QTest::addColumn<QString>("size_mode");
        QTest::addColumn<QString>("long_edge");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<SizeMode>("expected_mode");
        QTest::addColumn<int>("expected_edge");
        QTest::addColumn<bool>("expected_flag");
        QTest::addColumn<MetadataMode>("expected_metadata");
        QTest::newRow("as the menu writes them")
            << "long-edge"
            << "320"
            << "True"
            << "all" << SizeMode::LongEdge << 320 << true << MetadataMode::kAll;
        // Surrounding spaces and letter case are ignored, "1e3" reads as 1000, and "-1" reads as
        // true.
        QTest::newRow("any letter case, spaces")
            << " BOX "
            << "1e3"
            << "-1"
            << "No-Location" << SizeMode::Box << 1000 << true << MetadataMode::kNoLocation;
        QTest::newRow("unknown words are the defaults")
            << "pixels"
            << "many"
            << "sometimes"
            << "gps" << SizeMode::Percent << 1600 << false << MetadataMode::kProfile;
        // A long edge of 0 is refused and gives 1600, "0" reads as false, and empty metadata gives
        // the profile mode.
        QTest::newRow("no side of 0")
            << "box"
            << "0"
            << "0"
            << "" << SizeMode::Box << 1600 << false << MetadataMode::kProfile;
        QTest::newRow("no side beyond JPEG's")
            << "percent"
            << "65501"
            << ""
            << "profile" << SizeMode::Percent << 1600 << false << MetadataMode::kProfile;
        // Together with the rows above, 65500 is kept while 0 and 65501 fall back to 1600.
        QTest::newRow("the largest side")
            << "long-edge"
            << "65500"
            << "False"
            << "profile" << SizeMode::LongEdge << 65500 << false << MetadataMode::kProfile;
    }
    void StoredValues() {
        QFETCH(QString, size_mode);
        QFETCH(QString, long_edge);
        QFETCH(QString, flag);
        QFETCH(QString, metadata);
        QFETCH(SizeMode, expected_mode);
        QFETCH(int, expected_edge);
        QFETCH(bool, expected_flag);
        QFETCH(MetadataMode, expected_metadata);
        // Each save must report success, or the read below would only test the defaults.
        QVERIFY(SaveSetting(SettingKey::SizeMode, size_mode));
        QVERIFY(SaveSetting(SettingKey::SizeLongEdge, long_edge));
        QVERIFY(SaveSetting(SettingKey::KeepSubfolders, flag));
        QVERIFY(SaveSetting(SettingKey::KeepFileDates, flag));
        QVERIFY(SaveSetting(SettingKey::Metadata, metadata));
        const LibraryOptions options = ReadLibraryOptions();
        QCOMPARE(options.size_mode, expected_mode);
        QCOMPARE(options.long_edge, expected_edge);
        QCOMPARE(options.keep_subfolders, expected_flag);
        QCOMPARE(options.keep_file_dates, expected_flag);
        QCOMPARE(options.metadata, expected_metadata);
    }

    // A value of another type (a list, written by hand or by another tool) is not text.
    void ValueOfAnotherTypeIsTheDefault() {
        {
            // The store lives only in this block; its destruction writes the values out before
            // ReadLibraryOptions reads them.
            QSettings store(kSettingsOrganization, kSettingsApplication);
            // Lists stand in place of text for the box width and the size mode; both must read
            // back as their defaults.
            store.setValue(SettingName(SettingKey::SizeBoxWidth), QStringList{"1", "2"});
            store.setValue(SettingName(SettingKey::SizeMode), QStringList{"box", "box"});
        }
        const LibraryOptions options = ReadLibraryOptions();
        QCOMPARE(options.box_width, 1920);
        QCOMPARE(options.size_mode, SizeMode::Percent);
    }

    // Writes through the typed save functions, then checks both the parsed options and the stored
    // text.
    void SavedOptionsReadBack() {
        QVERIFY(SaveSizeMode(SizeMode::Box));
        QVERIFY(SaveBox(320, 240));
        QVERIFY(SaveLongEdge(777));
        QVERIFY(SaveKeepSubfolders(true));
        QVERIFY(SaveMetadataMode(MetadataMode::kNoLocation));
        QVERIFY(SaveKeepFileDates(true));
        const LibraryOptions options = ReadLibraryOptions();
        QCOMPARE(options.size_mode, SizeMode::Box);
        // In Box mode the fit sides are the box that was just saved.
        QCOMPARE(options.FitWidth(), 320);
        QCOMPARE(options.FitHeight(), 240);
        QCOMPARE(options.long_edge, 777);
        QVERIFY(options.keep_subfolders);
        QCOMPARE(options.metadata, MetadataMode::kNoLocation);
        QVERIFY(options.keep_file_dates);
        // The stored spellings: the metadata mode as "no-location" and a true flag as "True", as
        // the first StoredValues row writes it.
        QCOMPARE(GetSetting(SettingKey::Metadata), QStringLiteral("no-location"));
        QCOMPARE(GetSetting(SettingKey::KeepSubfolders), QStringLiteral("True"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(LibraryOptionsTest)
#include "library_options_test.moc"
