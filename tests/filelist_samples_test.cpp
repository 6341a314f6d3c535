// Tests of the scrambled sample list: the scrambling, its trip through the store, and which
// recorded samples are added.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "base/picture_header.h"
#include "base/settings.h"
#include "convert/quality.h"
#include "filelist/samples.h"
#include "filelist/scramble.h"
#include "tests/support/scripted_toolkit.h"
#include "tests/support/store_sandbox.h"

using namespace marrowlake;

namespace {

// A program folder with Samples/ holding the named files.
void MakeSamples(const QString& program_folder, const QStringList& names) {
    // mkpath creates the program folder and its Samples folder together.
    QVERIFY(QDir().mkpath(program_folder + "/Samples"));
    for (const QString& name : names) {
        // Opening for writing creates an empty file, which is enough for a sample that is only
        // listed.
        QFile file(program_folder + "/Samples/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

// This reads the stored list and unscrambles it with the same key the recording used, giving the
// plain bar-separated text.
QString Unscrambled(ScriptedToolkit& toolkit) {
    return UnscrambleText(toolkit, GetSetting(SettingKey::SampleList),
                          QLatin1String(kSampleListKey));
}

}  // namespace

class SamplesTest : public QObject {
    Q_OBJECT

  private slots:
    // Clearing the store before each test keeps one test's recorded sample list out of the next.
    void init() { ClearSettingsStore(); }
    void ScrambleArithmetic_data();
    void ScrambleArithmetic();
    void EveryCodeRoundTripsThroughTheStore();
    void BuildRecordsTheSamplesFolder();
    void LoadAddsEachExistingSampleOnce();
    void AnyProgramFolderNameRoundTrips_data();
    void AnyProgramFolderNameRoundTrips();
    void NothingRecordedAddsNothing();
    void StaleAfterAMove_data();
    void StaleAfterAMove();
    void ShippedPicturesLieBesideTheProgram();
    void ShippedSamplesRateLikePhotographs();
};

// Each scrambled byte is the plain byte plus the matching key byte, brought back into 1 to 255 by
// subtracting 255 when the sum exceeds 255.
void SamplesTest::ScrambleArithmetic_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("scrambled");
    // Empty text gives empty output, whatever the key.
    QTest::newRow("empty text") << QByteArray() << QByteArray("tinplate") << QByteArray();
    // 0x9c is 156 and "d" is 100. Their sum of 256 becomes 1 rather than 0, so no scrambled byte
    // is ever zero.
    QTest::newRow("sum 256 gives 1") << QByteArray("\x9c") << QByteArray("d") << QByteArray("\x01");
    // 155 plus 100 is 255, which is already in range and stays as it is.
    QTest::newRow("sum 255 gives 255")
        << QByteArray("\x9b") << QByteArray("d") << QByteArray("\xff");
    // The key repeats over the text: 1+97=0x62, 1+98=0x63, then "a" again gives 0x62.
    QTest::newRow("key cycles") << QByteArray("\x01\x01\x01") << QByteArray("ab")
                                << QByteArray("\x62\x63\x62");
    // 255 plus 255 is 510, and subtracting 255 gives 255, so a single subtraction always suffices.
    QTest::newRow("largest codes")
        << QByteArray("\xff") << QByteArray("\xff") << QByteArray("\xff");
}

void SamplesTest::ScrambleArithmetic() {
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, scrambled);
    // Every row is checked in both directions, so unscrambling undoes each wrap.
    QCOMPARE(ScrambleBytes(plain, key), scrambled);
    QCOMPARE(UnscrambleBytes(scrambled, key), plain);
}

void SamplesTest::EveryCodeRoundTripsThroughTheStore() {
    QByteArray every_code;
    // The text covers codes 1 to 255 but leaves out the zero byte.
    for (int code = 1; code <= 255; ++code) {
        every_code.append(static_cast<char>(code));
    }
    // Every byte against every key byte, not only the key's letters.
    for (int key = 1; key <= 255; ++key) {
        const QByteArray key_bytes(1, static_cast<char>(key));
        QCOMPARE(UnscrambleBytes(ScrambleBytes(every_code, key_bytes), key_bytes), every_code);
    }

    ScriptedToolkit toolkit;
    // The Cyrillic word and the emoji (two UTF-16 units) check that text beyond Latin-1 also
    // survives the trip.
    const QString text = QString::fromLatin1(every_code) + QStringLiteral("|фото\U0001F4F7");
    const QString scrambled = ScrambleText(toolkit, text, QLatin1String(kSampleListKey));
    // Scrambling lets events run at least once for each UTF-16 unit of the text.
    QVERIFY(toolkit.pumps >= text.size());
    // Every scrambled character is in 1 to 255, so the stored text never holds a zero character.
    for (const QChar c : scrambled) {
        QVERIFY(c.unicode() >= 1 && c.unicode() <= 255);
    }
    // The saved value must read back unchanged and then unscramble to the original text.
    QVERIFY(SaveSetting(SettingKey::SampleList, scrambled));
    QCOMPARE(GetSetting(SettingKey::SampleList), scrambled);
    QCOMPARE(Unscrambled(toolkit), text);
}

void SamplesTest::BuildRecordsTheSamplesFolder() {
    QTemporaryDir dir;
    // The names are created out of order and with a capital letter, so the recording's sorting can
    // be seen.
    MakeSamples(dir.path(), {"c.jpg", "a.jpg", "B.jpg"});
    // A sub-folder of Samples must not show up in the recording.
    QVERIFY(QDir().mkpath(dir.path() + "/Samples/folder"));
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(dir.path());
    BuildSampleList(toolkit);
    const QString samples = dir.path() + "/Samples/";
    // The recording holds full paths in case-insensitive order (a, B, c), joined by bars.
    QCOMPARE(Unscrambled(toolkit), samples + "a.jpg|" + samples + "B.jpg|" + samples + "c.jpg");
    // What is stored differs from the plain list, so the list is saved scrambled.
    QVERIFY(GetSetting(SettingKey::SampleList) != Unscrambled(toolkit));

    // No samples folder: an empty recording, stored all the same.
    toolkit.SetProgramFolder(dir.path() + "/elsewhere");
    BuildSampleList(toolkit);
    // The default "absent" is not returned, so an empty value was written rather than the setting
    // being skipped.
    QCOMPARE(GetSetting(SettingKey::SampleList, QStringLiteral("absent")), QString());
}

void SamplesTest::LoadAddsEachExistingSampleOnce() {
    QTemporaryDir dir;
    MakeSamples(dir.path(), {"a.jpg", "b.jpg", "c.jpg"});
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(dir.path());
    BuildSampleList(toolkit);
    const QString samples = dir.path() + "/Samples/";

    // A recorded sample that has since been deleted must be skipped.
    QVERIFY(QFile::remove(samples + "b.jpg"));
    // c.jpg is already in the list and x.jpg is unrelated, so of the recorded a, b and c only
    // a.jpg is returned: b.jpg no longer exists.
    const QStringList first = SamplesToAdd(toolkit, {samples + "c.jpg", "x.jpg"});
    QCOMPARE(first, QStringList({samples + "a.jpg"}));
    // When every existing sample is already listed, nothing is returned.
    QCOMPARE(SamplesToAdd(toolkit, {"x.jpg", samples + "a.jpg", samples + "c.jpg"}), QStringList());
    // The comparison is exact: another spelling of the same file is not the entry.
    QCOMPARE(SamplesToAdd(toolkit, {samples.toUpper() + "A.JPG"}),
             QStringList({samples + "a.jpg", samples + "c.jpg"}));
}

void SamplesTest::AnyProgramFolderNameRoundTrips_data() {
    QTest::addColumn<QString>("folder_name");
    // Each folder name below holds characters that the bar-joined, scrambled recording must carry
    // unchanged.
    QTest::newRow("spaces") << " program files ";
    QTest::newRow("letters outside legacy code pages")
        << QStringLiteral("программа 写真 \U0001F4F7");
    // Bars in the folder name and in file names are also the recording's separator, yet all three
    // paths must come back whole.
    QTest::newRow("bars") << "a|b||c|";
    // These are quote, equals, semicolon, comma, backslash and hash characters in the name.
    QTest::newRow("quotes and separators of the store") << "x=\"y\";z,\\w#";
}

void SamplesTest::AnyProgramFolderNameRoundTrips() {
    QFETCH(QString, folder_name);
    QTemporaryDir dir;
    const QString program_folder = dir.path() + QLatin1Char('/') + folder_name;
    MakeSamples(program_folder, {"one.jpg", "tw|o.jpg", "|three.jpg"});
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(program_folder);
    BuildSampleList(toolkit);
    const QString samples = program_folder + "/Samples/";
    // An empty current list means every recorded sample is returned, intact and in name order.
    QCOMPARE(SamplesToAdd(toolkit, {}),
             QStringList({samples + "one.jpg", samples + "tw|o.jpg", samples + "|three.jpg"}));
}

void SamplesTest::NothingRecordedAddsNothing() {
    ScriptedToolkit toolkit;
    // With nothing recorded at all, nothing is added.
    QCOMPARE(SamplesToAdd(toolkit, {}), QStringList());
    // Splitting empty text gives one empty element, so the empty recording saved next must still
    // add nothing.
    QCOMPARE(SplitSampleList(QString()), QStringList({QString()}));
    QVERIFY(SaveSetting(SettingKey::SampleList, QString()));
    QCOMPARE(SamplesToAdd(toolkit, {}), QStringList());
}

void SamplesTest::StaleAfterAMove_data() {
    // Each row says whether one recorded file is put back at the old place, whether the new place
    // has samples, and whether the recording then counts as stale.
    QTest::addColumn<bool>("keep_one_recorded");
    QTest::addColumn<bool>("samples_at_new_place");
    QTest::addColumn<bool>("stale");
    QTest::newRow("moved with its samples") << false << true << true;
    QTest::newRow("one recorded sample still there") << true << true << false;
    QTest::newRow("no samples at the new place") << false << false << false;
}

// The program moves from old/ to new/: the recording names old/ and is stale only when none of
// its files is left and new/ has samples of its own.
void SamplesTest::StaleAfterAMove() {
    QFETCH(bool, keep_one_recorded);
    QFETCH(bool, samples_at_new_place);
    QFETCH(bool, stale);
    QTemporaryDir dir;
    const QString old_place = dir.path() + "/old";
    const QString new_place = dir.path() + "/new";
    MakeSamples(old_place, {"a.jpg", "b.jpg"});
    ScriptedToolkit toolkit;
    toolkit.SetProgramFolder(old_place);
    BuildSampleList(toolkit);
    // A recording just made for the current program folder is not stale.
    QVERIFY(!SampleListIsStale(toolkit));

    if (samples_at_new_place) {
        // Renaming moves the program folder and its samples together to the new place.
        QVERIFY(QDir().rename(old_place, new_place));
    } else {
        // Otherwise only the samples are removed, and the new place never exists.
        QVERIFY(QDir(old_place + "/Samples").removeRecursively());
    }
    if (keep_one_recorded) {
        // This recreates one of the recorded paths, so the recording still points at an existing
        // file.
        MakeSamples(old_place, {"b.jpg"});
    }
    // The program now reports the new place as its folder.
    toolkit.SetProgramFolder(new_place);
    QCOMPARE(SampleListIsStale(toolkit), stale);
}

void SamplesTest::ShippedPicturesLieBesideTheProgram() {
    const QString program_folder = QStringLiteral(MARROWLAKE_PROGRAM_DIR);
    const QStringList samples =
        QDir(program_folder + "/Samples").entryList({"*.jpg"}, QDir::Files, QDir::Name);
    // At least four pictures ship beside the program.
    QVERIFY(samples.size() >= 4);
    bool landscape = false;
    bool portrait = false;
    for (const QString& name : samples) {
        QImageReader reader(program_folder + "/Samples/" + name);
        // The content must really be JPEG, not just carry the extension.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QSize size = reader.size();
        landscape = landscape || size.width() > size.height();
        portrait = portrait || size.height() > size.width();
    }
    // Among the samples there is at least one landscape and at least one portrait picture.
    QVERIFY(landscape && portrait);
    for (const char* pointer : {"drag.ico", "HAND-M.CUR"}) {
        QImageReader reader(program_folder + QLatin1Char('/') + QLatin1String(pointer));
        // Both pointer images must load at 32 by 32 pixels.
        QCOMPARE(reader.read().size(), QSize(32, 32));
    }
}

void SamplesTest::ShippedSamplesRateLikePhotographs() {
    // Smooth drawings compress so well that Smart-Detect rates them near 1, and a new user's
    // first run would give blocky thumbnails; photograph-like samples rate 60 to 95.
    const QDir folder(QStringLiteral(MARROWLAKE_SOURCE_DIR "/resources/samples"));
    // These are the source copies of the samples, found by their .jpg extension and sorted by
    // name.
    const QFileInfoList samples = folder.entryInfoList({"*.jpg"}, QDir::Files, QDir::Name);
    QVERIFY(!samples.isEmpty());
    qint64 total = 0;
    for (const QFileInfo& sample : samples) {
        const PictureHeader header = ReadPictureHeader(sample.filePath());
        // A sample whose header cannot be read fails with its name and the reader's error.
        QVERIFY2(header.size, qPrintable(sample.fileName() + ": " + header.error));
        const DetectedQuality detected = DetectQuality(*header.size, sample.filePath());
        QVERIFY2(detected.quality, qPrintable(sample.fileName() + ": " + detected.error));
        // Each rating must lie from 60 to 95 inclusive, and a failure prints the sample's name and
        // rating.
        QVERIFY2(*detected.quality >= 60 && *detected.quality <= 95,
                 qPrintable(
                     QStringLiteral("%1 rates %2").arg(sample.fileName()).arg(*detected.quality)));
        total += sample.size();
    }
    // They ship with every installation.
    QVERIFY2(total < 2'000'000, qPrintable(QStringLiteral("%1 bytes in all").arg(total)));
}

// No window is needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SamplesTest)
#include "filelist_samples_test.moc"
