// The presets as kept in the real settings store: the ones offered at first, exact round-trips
// under their own keys, and hand-edited entries that cannot be used left out with a message.
#include <QSettings>
#include <QTest>

#include "base/presets.h"
#include "base/settings.h"
#include "base/translations.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

using Fields = QList<std::pair<QString, QString>>;

// Writes one entry by hand, as a user editing the store would.
void WriteEntry(QSettings& store, const QString& label, const Fields& fields) {
    // Each field goes under "Presets/<label>/<key>" as a string, just as text typed into the store
    // would. Labels need not be in order; HandEditedEntriesThatAreFine writes "10" before "9".
    for (const auto& [key, value] : fields) {
        store.setValue(QStringLiteral("Presets/") + label + QLatin1Char('/') + key, value);
    }
}

// Keeps the list order, so comparisons with Names also check the order in which presets are read.
QStringList Names(const QList<Preset>& presets) {
    QStringList names;
    for (const Preset& preset : presets) {
        names << preset.name;
    }
    return names;
}

// Every field away from its default, and texts a store might mangle.
Preset Unusual() {
    // The name and folder contain commas, quotes and a trailing slash. long_edge 65500 sits one
    // below the 65501 that BrokenEntryIsLeftOut rejects, and quality 100 is the highest value
    // accepted beside the rejected 101.
    Preset preset;
    preset.name = QStringLiteral("Print, A4 \"glossy\"");
    preset.ticked = true;
    preset.size_mode = SizeMode::Box;
    preset.size_percent = 7;
    preset.long_edge = 65500;
    preset.box_width = 3508;
    preset.box_height = 2480;
    preset.smart_detect = true;
    preset.quality = 100;
    preset.format = OutputFormat::kWebp;
    preset.max_kb = 250;
    preset.metadata = MetadataMode::kAll;
    preset.keep_file_dates = true;
    preset.place = OutputPlace::Folder;
    preset.folder = QStringLiteral("/home/me/My Prints, 2024/");
    preset.subfolder = QStringLiteral("kept aside");
    return preset;
}

}  // namespace

class PresetsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test starts from an empty store, which ReadPresets answers with the starting presets.
    void init() { ClearSettingsStore(); }

    // With no keys at all, ReadPresets returns Web, E-mail and Thumbnails. None of them is ticked,
    // each passes PresetProblem, and no problems are reported.
    void EmptyStoreOffersTheStartingPresets() {
        const StoredPresets stored = ReadPresets();
        QCOMPARE(Names(stored.presets),
                 QStringList({QStringLiteral("Web"), QStringLiteral("E-mail"),
                              QStringLiteral("Thumbnails")}));
        QVERIFY(stored.problems.isEmpty());
        QVERIFY(TickedPresets(stored.presets).isEmpty());
        for (const Preset& preset : stored.presets) {
            QVERIFY2(PresetProblem(preset).isEmpty(), qPrintable(preset.name));
        }
        const Preset& web = stored.presets[0];
        QCOMPARE(web.size_mode, SizeMode::LongEdge);
        QCOMPARE(web.long_edge, 1600);
        QCOMPARE(web.metadata, MetadataMode::kNoLocation);  // no location given away
        QCOMPARE(stored.presets[2].size_mode, SizeMode::Box);
        // Reading writes nothing: the store stays as the specified program leaves it.
        QVERIFY(QSettings(kSettingsOrganization, kSettingsApplication).allKeys().isEmpty());
    }

    // Inserting Unusual at index 1 makes it stored entry 2, because entries are numbered from 1 in
    // list order. E-mail moves to index 2 and stays ticked, so the ticked names are Unusual's and
    // "E-mail".
    void SavedPresetsReadBackUnderTheirOwnKeys() {
        QList<Preset> presets = StartingPresets();
        presets[1].ticked = true;
        presets.insert(1, Unusual());
        QVERIFY(SavePresets(presets));
        const StoredPresets stored = ReadPresets();
        QVERIFY2(stored.problems.isEmpty(), qPrintable(stored.problems.join('\n')));
        QCOMPARE(stored.presets, presets);
        QCOMPARE(Names(TickedPresets(stored.presets)),
                 QStringList({Unusual().name, QStringLiteral("E-mail")}));
        const QSettings store(kSettingsOrganization, kSettingsApplication);
        QCOMPARE(store.value("Presets/2/Name").toString(), Unusual().name);
        // The format is stored as the lower-case word "webp".
        QCOMPARE(store.value("Presets/2/Format").toString(), QStringLiteral("webp"));
        // Every key the save writes stays under the Presets group.
        for (const QString& key : store.allKeys()) {
            QVERIFY2(key.startsWith(QLatin1String("Presets/")), qPrintable(key));
        }
        // Fewer presets later: nothing of the longer list is left behind.
        QVERIFY(SavePresets(presets.mid(0, 1)));
        QCOMPARE(ReadPresets().presets, presets.mid(0, 1));
    }

    // An empty saved list reads back as empty. Only a store with no preset keys at all falls back
    // to the starting presets.
    void RemovingEveryPresetIsKept() {
        QVERIFY(SavePresets({}));
        const StoredPresets stored = ReadPresets();
        QVERIFY(stored.presets.isEmpty());
        QVERIFY(stored.problems.isEmpty());
    }

    // An entry that cannot be used is left out and named; the entries around it stay.
    void BrokenEntryIsLeftOut_data() {
        // Each row gives the fields of entry 2 and a piece of text the problem must contain. The
        // named lambda puts Name first, so the listed fault is the only thing wrong with the
        // entry, and the name "b" clashes with neither neighbour.
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("named");  // a piece of the problem's text
        const auto named = [](const QString& name, Fields more) {
            more.prepend({QStringLiteral("Name"), name});
            return more;
        };
        QTest::newRow("no name") << Fields{{"Quality", "80"}} << "has no name";
        QTest::newRow("blank name") << named("  ", {}) << "has no name";
        // "FIRST" matches entry 1's "First" when case is ignored, so the later entry is the one
        // left out.
        QTest::newRow("name of an earlier one, other case") << named("FIRST", {}) << "earlier";
        QTest::newRow("quality a word") << named("b", {{"Quality", "good"}}) << "Quality";
        // The quality rows test 0 and 101, just outside the range that Unusual's 100 and the hand
        // edit's 70 fall within.
        QTest::newRow("quality 0") << named("b", {{"Quality", "0"}}) << "Quality";
        QTest::newRow("quality 101") << named("b", {{"Quality", "101"}}) << "Quality";
        QTest::newRow("percent 0") << named("b", {{"SizePercent", "0"}}) << "SizePercent";
        QTest::newRow("long edge past JPEG's") << named("b", {{"LongEdge", "65501"}}) << "LongEdge";
        QTest::newRow("unknown size mode") << named("b", {{"SizeMode", "huge"}}) << "SizeMode";
        QTest::newRow("unknown format") << named("b", {{"Format", "gif"}}) << "Format";
        QTest::newRow("negative cap") << named("b", {{"MaxKb", "-1"}}) << "MaxKb";
        QTest::newRow("unknown metadata") << named("b", {{"Metadata", "some"}}) << "Metadata";
        QTest::newRow("flag a word") << named("b", {{"Ticked", "maybe"}}) << "Ticked";
        QTest::newRow("unknown place") << named("b", {{"Place", "cloud"}}) << "Place";
        QTest::newRow("folder not named")
            << named("b", {{"Place", "folder"}, {"Folder", " "}}) << "No folder";
        QTest::newRow("sub-folder not named")
            << named("b", {{"Place", "subfolder"}, {"Subfolder", ""}}) << "No sub-folder";
        // Sub-folders that climb up or contain a separator of either kind are refused, and the
        // value is quoted back in curly quotes.
        QTest::newRow("sub-folder leading up") << named("b", {{"Subfolder", ".."}}) << "“..”";
        QTest::newRow("sub-folder a path") << named("b", {{"Subfolder", "a/b"}}) << "“a/b”";
        QTest::newRow("sub-folder a Windows path")
            << named("b", {{"Subfolder", "..\\b"}}) << "“..\\b”";
    }
    // Entries 1 and 3 are usable and surround the broken one. The problem starts with "Preset 2",
    // the entry's label, so the user can find it in the store.
    void BrokenEntryIsLeftOut() {
        QFETCH(Fields, fields);
        QFETCH(QString, named);
        {
            QSettings store(kSettingsOrganization, kSettingsApplication);
            WriteEntry(store, "1", {{"Name", "First"}, {"Subfolder", "first"}});
            WriteEntry(store, "2", fields);
            WriteEntry(store, "3", {{"Name", "Third"}, {"Subfolder", "third"}});
        }
        const StoredPresets stored = ReadPresets();
        QCOMPARE(Names(stored.presets), QStringList({"First", "Third"}));
        QCOMPARE(stored.problems.size(), 1);
        QVERIFY2(stored.problems[0].startsWith(QLatin1String("Preset 2")),
                 qPrintable(stored.problems[0]));
        QVERIFY2(stored.problems[0].contains(named), qPrintable(stored.problems[0]));
    }

    // What a hand edit may leave out or write differently is read as meant.
    void HandEditedEntriesThatAreFine() {
        {
            QSettings store(kSettingsOrganization, kSettingsApplication);
            // Entry "10" is written before "9", yet "Ninth" is read first, so labels are ordered
            // as numbers and not as text.
            WriteEntry(store, "10", {{"Name", "Tenth"}, {"Subfolder", "x"}});
            WriteEntry(store, "9",
                       {{"Name", "Ninth"},
                        {"Subfolder", "x"},
                        {"Ticked", "-1"},
                        {"Format", " WEBP "},
                        {"Quality", "70.5"}});
        }
        // "-1" is read as ticked, " WEBP " is read regardless of spaces and case, and "70.5"
        // becomes a whole quality.
        const StoredPresets stored = ReadPresets();
        QVERIFY2(stored.problems.isEmpty(), qPrintable(stored.problems.join('\n')));
        QCOMPARE(Names(stored.presets), QStringList({"Ninth", "Tenth"}));  // by number
        const Preset& ninth = stored.presets[0];
        QVERIFY(ninth.ticked);
        QCOMPARE(ninth.format, OutputFormat::kWebp);
        QCOMPARE(ninth.quality, 70);  // halves to even, as every stored number
        // Tenth names only Name and Subfolder, so every other field must equal a
        // default-constructed Preset's.
        Preset defaults;              // a field not written is the default's
        defaults.name = QStringLiteral("Tenth");
        defaults.subfolder = QStringLiteral("x");
        QCOMPARE(stored.presets[1], defaults);
    }

    // With no problems, the message has an empty first line and nothing after it. One problem and
    // two problems give the singular and the plural wording of the count line.
    void ProblemsMessageCountsEntries_data() {
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QString>("first_line");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList({"Preset 2 has no name."})
                             << "1 preset in the settings could not be read and was left out.";
        QTest::newRow("two") << QStringList({"a", "b"})
                             << "2 presets in the settings could not be read and were left out.";
    }
    void ProblemsMessageCountsEntries() {
        QFETCH(QStringList, problems);
        QFETCH(QString, first_line);
        // english stays alive for the whole test so that PresetProblemsMessage produces the
        // English wording the rows expect.
        const Translations english(QStringLiteral(MARROWLAKE_PROGRAM_DIR),
                                   QLocale(QLocale::English));
        const QString message = PresetProblemsMessage(problems);
        QCOMPARE(message.section(QLatin1Char('\n'), 0, 0), first_line);
        // After the count line, each problem follows on its own line, unchanged and in order.
        QCOMPARE(message.split(QLatin1Char('\n')).mid(1),
                 problems.isEmpty() ? QStringList() : problems);
    }

    // " web " is trimmed and keeps the case it was typed in, then becomes "web (2)". "E-mail (2)"
    // is already taken by "E-MAIL (2)", so the next free name is "E-mail (3)".
    void NamesAreUniqueWhateverTheirCase_data() {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("free");
        QTest::newRow("free already") << "Print"
                                      << "Print";
        QTest::newRow("taken") << "Web"
                               << "Web (2)";
        QTest::newRow("taken in another case, spaces around") << " web "
                                                              << "web (2)";
        QTest::newRow("numbered one taken too") << "E-mail"
                                                << "E-mail (3)";
    }
    void NamesAreUniqueWhateverTheirCase() {
        QFETCH(QString, wanted);
        QFETCH(QString, free);
        // A default-constructed preset named "E-MAIL (2)" is appended so that the first numbered
        // name is taken in another case.
        QList<Preset> presets = StartingPresets();
        Preset numbered;
        numbered.name = QStringLiteral("E-MAIL (2)");
        presets.append(numbered);
        QCOMPARE(FreePresetName(presets, wanted), free);
        // Index -1 stands for a preset not yet in the list, so the name is checked against all of
        // them.
        QVERIFY(PresetNameProblem(presets, -1, free).isEmpty());
        // A preset keeps its own name when renamed to it in another case.
        QVERIFY(PresetNameProblem(presets, 0, QStringLiteral("WEB")).isEmpty());
        // Index 1 is E-mail, so "WEB" clashes with Web there. A name of blanks is refused.
        QVERIFY(!PresetNameProblem(presets, 1, QStringLiteral("WEB")).isEmpty());
        QVERIFY(!PresetNameProblem(presets, 1, QStringLiteral("  ")).isEmpty());
    }
};

// Only QCoreApplication is created, since nothing here needs widgets.
QTEST_GUILESS_MAIN(PresetsTest)
#include "presets_test.moc"
