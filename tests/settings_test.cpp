// The settings store: conversions of stored text, exact round-trips, and writes that reach
// the disk at once.
#include <algorithm>

#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "base/settings.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

// Qt Test cases for the settings store. They check how stored text converts to whole numbers, to
// four-number lists and to booleans, and the text written back for each. They also check defaults
// for absent keys, exact text round-trips and behaviour at the file level. Each data-driven case
// pairs a _data method, which builds named rows, with a test method that fetches one row per run.
// The store is cleared before every test function. Several tests edit the store's file directly,
// to show that saves reach the disk at once and that reads see outside changes.
class SettingsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before every test function, so no test sees values left by another.
    void init() { ClearSettingsStore(); }

    void WholeNumber_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "85" << true << 85;
        // Halves round to the even neighbour: 70.5 gives 70, 71.5 gives 72, and -2.5 gives -2.
        QTest::newRow("half goes down to even") << "70.5" << true << 70;
        QTest::newRow("half goes up to even") << "71.5" << true << 72;
        QTest::newRow("negative half") << "-2.5" << true << -2;
        QTest::newRow("negative") << "-1" << true << -1;
        QTest::newRow("surrounding spaces") << " 42 " << true << 42;
        QTest::newRow("exponent") << "1e3" << true << 1000;
        QTest::newRow("largest") << "2147483647" << true << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("above 32 bits") << "2147483648" << false << 0;
        // 2147483647 is odd, so the half rounds up to 2147483648, one past the int range, and the
        // conversion fails instead of wrapping.
        QTest::newRow("rounds above 32 bits") << "2147483647.5" << false << 0;
        QTest::newRow("below 32 bits") << "-2147483649" << false << 0;
        QTest::newRow("word") << "abc" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("number and word") << "12abc" << false << 0;
        // Text that parses as a floating value but has no integer, like nan or inf, must still be
        // refused.
        QTest::newRow("not a number") << "nan" << false << 0;
        QTest::newRow("infinite") << "inf" << false << 0;
    }
    void WholeNumber() {
        QFETCH(QString, stored);
        QFETCH(bool, converts);
        QFETCH(int, value);
        const std::optional<int> result = ToWholeNumber(stored);
        // A failed conversion is an empty optional, so only converted rows go on to compare the
        // value.
        QCOMPARE(result.has_value(), converts);
        if (converts) {
            QCOMPARE(*result, value);
        }
    }

    // A list of numbers, each read as one is: the window's size and place.
    void WholeNumbers_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("numbers");  // empty: no conversion
        QTest::newRow("as written") << "-20,30,700,800" << QList<int>{-20, 30, 700, 800};
        QTest::newRow("spaces") << " 1, 2 ,3,4" << QList<int>{1, 2, 3, 4};
        QTest::newRow("halves to even") << "0.5,1.5,700,800" << QList<int>{0, 2, 700, 800};
        // The count passed below is 4, so a list must have exactly four entries; three or five
        // entries fail the whole conversion.
        QTest::newRow("three") << "1,2,3" << QList<int>();
        QTest::newRow("five") << "1,2,3,4,5" << QList<int>();
        QTest::newRow("a word") << "1,2,wide,4" << QList<int>();
        // An empty entry is refused like a word, rather than read as zero.
        QTest::newRow("an empty one") << "1,,3,4" << QList<int>();
        QTest::newRow("above 32 bits") << "1,2,3,2147483648" << QList<int>();
        QTest::newRow("empty") << "" << QList<int>();
    }
    void WholeNumbers() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, numbers);
        const std::optional<QList<int>> result = ToWholeNumbers(stored, 4);
        QCOMPARE(result.has_value(), !numbers.isEmpty());
        // On failure value_or yields an empty list, which equals the row's empty expectation, so
        // one comparison covers both outcomes.
        QCOMPARE(result.value_or(QList<int>()), numbers);
    }

    void Boolean_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<bool>("value");
        QTest::newRow("True") << "True" << true << true;
        QTest::newRow("False") << "False" << true << false;
        QTest::newRow("lower case") << "true" << true << true;
        // Any nonzero number reads as true, including -1 and 0.5; only zero reads as false.
        QTest::newRow("minus one") << "-1" << true << true;
        QTest::newRow("one") << "1" << true << true;
        QTest::newRow("zero") << "0" << true << false;
        QTest::newRow("fraction") << "0.5" << true << true;
        // Words other than true and false, in any case, are refused.
        QTest::newRow("yes") << "yes" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void Boolean() {
        QFETCH(QString, stored);
        QFETCH(bool, converts);
        QFETCH(bool, value);
        const std::optional<bool> result = ToBoolean(stored);
        QCOMPARE(result.has_value(), converts);
        if (converts) {
            QCOMPARE(*result, value);
        }
    }

    // These are the forms the store writes: capitalised True and False, and plain decimal with no
    // grouping separators.
    void WrittenForms() {
        QCOMPARE(BooleanText(true), QStringLiteral("True"));
        QCOMPARE(BooleanText(false), QStringLiteral("False"));
        QCOMPARE(WholeNumberText(-12), QStringLiteral("-12"));
        QCOMPARE(WholeNumberText(1000000), QStringLiteral("1000000"));
    }

    void AbsentKeyGivesDefault() {
        QCOMPARE(GetSetting(SettingKey::SmartDetect, QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(GetSetting(SettingKey::ExtensionAdded, QStringLiteral("jpg")),
                 QStringLiteral("jpg"));
        // With no default given, an absent key reads as an empty string.
        QCOMPARE(GetSetting(SettingKey::LastFolderAdded), QString());
        QVERIFY(SaveSetting(SettingKey::LastFolderAdded, QString()));
        // A saved empty value counts as present, so it wins over the default passed here.
        QCOMPARE(GetSetting(SettingKey::LastFolderAdded, QStringLiteral("default")), QString());
    }

    void TextRoundTrips_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("spaces and trailing separator") << "/home/a user/My Pictures/";
        QTest::newRow("windows path") << "C:\\Users\\a b\\Desktop\\";
        QTest::newRow("network path") << "\\\\srv\\share\\";
        // Separators, quote marks, brackets and a leading at sign must all come back unchanged,
        // whatever quoting the store applies when writing.
        QTest::newRow("punctuation") << "a,b;c=d#e\"f'g[h]i%j@k";
        QTest::newRow("leading at sign") << "@Variant(abc)";
        QTest::newRow("leading and trailing spaces") << "  x  ";
        QTest::newRow("non-ASCII letters") << QStringLiteral("Fotos/Ærø – Kraków/日本");
        QTest::newRow("line breaks and tabs") << "a\nb\r\nc\td";
        QString all_codes;
        // Code 0 is left out; codes 1 to 255 cover every control character and Latin-1 letter in a
        // single value.
        for (int code = 1; code <= 255; ++code) {
            all_codes.append(QChar(code));
        }
        QTest::newRow("every code 1 to 255") << all_codes;
        QString reversed = all_codes;
        // The reversed copy puts the control characters at the end of the value instead of the
        // start.
        std::reverse(reversed.begin(), reversed.end());
        QTest::newRow("every code reversed") << reversed;
    }
    void TextRoundTrips() {
        QFETCH(QString, text);
        QVERIFY(SaveSetting(SettingKey::SampleList, text));
        QCOMPARE(GetSetting(SettingKey::SampleList), text);
    }

    // A write is on disk when SaveSetting returns, and a read sees a change made behind the
    // program's back.
    void WritesAndReadsGoToTheStore() {
        // OutputFolder is written under the name Text1 in the file, as the check below expects.
        QVERIFY(SaveSetting(SettingKey::OutputFolder, QStringLiteral("/first/")));
        const QString file_path =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Quillmoor/Marrowlake Imaging.conf");
        QFile file(file_path);
        // QVERIFY2 prints the path on failure, so a wrong location is easy to see.
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file_path));
        QVERIFY(file.readAll().contains("Text1=/first/"));
        file.close();

        // The file is rewritten by hand. The following read must return the new value, which shows
        // that GetSetting does not serve a copy cached from the earlier save.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nText1=/changed/elsewhere/\n");
        file.close();
        QCOMPARE(GetSetting(SettingKey::OutputFolder), QStringLiteral("/changed/elsewhere/"));
    }

    // A value written by hand with commas and without quotes is read as written, by a single read
    // and by a snapshot alike; quoted, as the program writes it, it is read the same.
    void HandWrittenListIsReadAsWritten() {
        QFile file(SettingsStoreFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            "[General]\nWindowGeometry=100,100,700,800\nSizeMode=\"box\"\n"
            "Text1=\"/a,b/\"\nSizeBoxWidth=640\n");
        file.close();
        QCOMPARE(GetSetting(SettingKey::WindowGeometry), QStringLiteral("100,100,700,800"));
        QCOMPARE(GetSetting(SettingKey::OutputFolder), QStringLiteral("/a,b/"));
        const SettingsSnapshot snapshot;
        QCOMPARE(snapshot.Text(SettingKey::WindowGeometry), QStringLiteral("100,100,700,800"));
        QCOMPARE(snapshot.Text(SettingKey::SizeMode), QStringLiteral("box"));
        QCOMPARE(snapshot.Text(SettingKey::SizeBoxWidth), QStringLiteral("640"));
        // SizeBoxHeight is absent from the file, so the snapshot falls back to its default of
        // 1080.
        QCOMPARE(snapshot.Text(SettingKey::SizeBoxHeight), QStringLiteral("1080"));  // default
    }

    // A store that cannot be written: the save says so.
    void UnwritableStoreFailsTheSave() {
        // The guard is held in a named object, so it stays in scope while the save runs.
        const UnwritableStore unwritable;
        QVERIFY(!SaveSetting(SettingKey::ExtensionAdded, QStringLiteral("tif")));
    }
};

// Creates a main without a GUI application. The moc include is needed because the Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
