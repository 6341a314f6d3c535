// Tests of the folder scan: sub-folder order and exclusions, file listing, the found-file test.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/thumbnail_mark.h"
#include "base/translations.h"
#include "filelist/file_attributes.h"
#include "filelist/folder_scan.h"
#include "filelist/natural_order.h"
#include "filelist/wildcard.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/files.h"
#include "tests/support/mounted_share.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/pump_gaps.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

namespace {

// On failure, QVERIFY2 returns from this helper only, so the calling test goes on, with the
// failure and the path recorded.
void MakeFolder(const QString& path) {
    QVERIFY2(QDir().mkpath(path), qPrintable(path));
}

// The set after a scan of start, as paths relative to start ("" for start itself).
QStringList ScanRelative(Toolkit& toolkit, const QString& start) {
    // The set starts with the start folder ending in a separator, and the scan appends each folder
    // it finds to the same list.
    QStringList set = {start + QLatin1Char('/')};
    // true scans the whole tree, while false, as used in SubFoldersComeInLevelOrder, adds only the
    // start's direct sub-folders.
    GetSubDirectories2016(toolkit, set, true);
    QStringList relative;
    for (const QString& folder : set) {
        // Cutting start.size()+1 characters turns the start itself into "" and leaves the others
        // with a trailing separator, such as "a/a1/".
        relative.append(folder.mid(start.size() + 1));
    }
    return relative;
}

QStringList Collect(Toolkit& toolkit, const QString& folder, const QString& pattern) {
    QStringList added;
    // Each path handed to the callback is collected in the order the tree adds it.
    AddFolderTree(toolkit, folder, {pattern}, [&](const QString& path) { added.append(path); });
    return added;
}

}  // namespace

// These tests build real folder trees in temporary folders and check what the scan enters, what it
// lists and in what order.
class FolderScanTest : public QObject {
    Q_OBJECT

  private slots:
    void SubFoldersComeInLevelOrder();
    void ProtectedFoldersAreLeftOutOddNamesEntered();
    void ProtectedStartFolderStaysButIsNotLookedInto();
    void LinksAreFollowedButNoFolderIsEnteredTwice();
    void VirtualFileSystemsAreNeverEntered();
    void DeepTreesAndLongPaths();
    void UnreadableFolderIsLeftOutAndNoted();
    void NamesThatAreNotUtf8AreNoted();
    void LeftOutSentence_data();
    void LeftOutSentence();
    void ScanStopsWhenTheProgramEnds();
    void Wildcards_data();
    void Wildcards();
    void ExtensionPatterns_data();
    void ExtensionPatterns();
    void NaturalOrder_data();
    void NaturalOrder();
    void ListFilesKeepsOnlyRegularFilesSorted();
    void ListFilesOnLargeFolder();
    void IsExistingFileRefusesAllButRegularFiles();
    void UnsafeChars_data();
    void UnsafeChars();
    void FoundFileTest_data();
    void FoundFileTest();
    void TreeIsAddedInScanOrderWithUnicodeNames();
    void OurThumbnailsAreLeftOutOfATree();
    void StalledShareKeepsTheWindowAnswering_data();
    void StalledShareKeepsTheWindowAnswering();
};

void FolderScanTest::SubFoldersComeInLevelOrder() {
    QTemporaryDir dir;
    const QString start = dir.path();
    // The folders are created out of order, so the order in the result comes from the scan.
    for (const char* folder : {"b/b1", "a/a1/a11", "a/a10", "a/a2", "C"}) {
        MakeFolder(start + QLatin1Char('/') + QLatin1String(folder));
    }
    ScriptedToolkit toolkit;
    // Folders come level by level: first the start, then its sub-folders in natural,
    // case-insensitive order (a, b, C), then the second level (a1, a2, a10 before b1), then a11.
    QCOMPARE(ScanRelative(toolkit, start),
             QStringList({"", "a/", "b/", "C/", "a/a1/", "a/a2/", "a/a10/", "b/b1/", "a/a1/a11/"}));
    // The scan lets events run while it works.
    QVERIFY(toolkit.pumps > 0);

    QStringList one_level = {start + QLatin1Char('/')};
    GetSubDirectories2016(toolkit, one_level, false);
    // A one-level scan gives the start plus a, b and C, which is 4.
    QCOMPARE(one_level.size(), 4);
}

void FolderScanTest::ProtectedFoldersAreLeftOutOddNamesEntered() {
    QTemporaryDir dir;
    const QString start = dir.path();
    // Hidden folders are left out whatever follows the dot, as file managers hide them.
    for (const char* hidden : {"/.hidden/inner", "/..a/inner", "/.../inner", "/. ./inner"}) {
        MakeFolder(start + QLatin1String(hidden));
    }
    // The trash folder's name also starts with a dot, so it is left out like the others.
    MakeFolder(start + "/.Trash-0/files");
    MakeFolder(start +
               "/bad\x7f"
               "name/inner");
    // U+0085 is a control character outside ASCII.
    MakeFolder(start + QStringLiteral("/bad\u0085name"));
    MakeFolder(start + "/what?/inner");
    // keep is entered, but its hidden child is not.
    MakeFolder(start + "/keep/.deeper");
    // A folder whose name starts with a tilde is entered.
    MakeFolder(start + "/~tilde");
    // A link inside keep that leads to a hidden folder is left out as well.
    QVERIFY(QFile::link(start + "/.hidden", start + "/keep/.link-to-hidden"));
    ScriptedToolkit toolkit;
    // Control characters and "?" are ordinary in names here: those folders are entered. The
    // listing's "." and ".." never are, and a start reached through them is no hidden folder.
    const QStringList expected = {"",
                                  "bad\x7fname/",
                                  QStringLiteral("bad\u0085name/"),
                                  "keep/",
                                  "what?/",
                                  "~tilde/",
                                  "bad\x7fname/inner/",
                                  "what?/inner/"};
    QCOMPARE(ScanRelative(toolkit, start), expected);
    // Starting through "." or ".." gives the same set, and the paths keep the start exactly as it
    // was given, since the relative names still cut cleanly.
    QCOMPARE(ScanRelative(toolkit, start + "/."), expected);
    QCOMPARE(ScanRelative(toolkit, start + "/keep/.."), expected);
    // The attributes mark a hidden folder as protected, and a link to one as a protected folder
    // link.
    QCOMPARE(PathAttributes(start + "/.hidden/"), attribute::kProtectedFolder);
    QCOMPARE(PathAttributes(start + "/keep/.link-to-hidden/"), attribute::kProtectedFolderLink);
}

void FolderScanTest::ProtectedStartFolderStaysButIsNotLookedInto() {
    QTemporaryDir dir;
    const QString start = dir.path() + "/.photos";
    MakeFolder(start + "/sub");
    MakeFile(start + "/a.jpg");
    MakeFile(start + "/sub/b.jpg");
    ScriptedToolkit toolkit;
    // A hidden start folder stays in the set, but none of its sub-folders are added.
    QCOMPARE(ScanRelative(toolkit, start), QStringList({""}));
    // Only the start's own files are added; sub/b.jpg is not.
    QCOMPARE(Collect(toolkit, start, "*.jpg"), QStringList({start + "/a.jpg"}));
}

void FolderScanTest::LinksAreFollowedButNoFolderIsEnteredTwice() {
    QTemporaryDir dir;
    const QString start = dir.path() + "/start";
    MakeFolder(start + "/a");
    MakeFolder(dir.path() + "/outside");
    MakeFile(start + "/a/x.jpg");
    MakeFile(dir.path() + "/outside/y.jpg");
    // This link leads from inside the tree back to the start.
    QVERIFY(QFile::link(start, start + "/a/loop"));                    // back to the start
    QVERIFY(QFile::link(start + "/a", start + "/b-second-way-to-a"));  // same folder twice
    QVERIFY(QFile::link(dir.path() + "/outside", start + "/c-out"));   // a real elsewhere
    // This link points nowhere.
    QVERIFY(QFile::link(dir.path() + "/missing", start + "/dangling"));
    ScriptedToolkit toolkit;
    // Folder a is entered once by its real name and not again through the second link. The link
    // outside is entered, while the loop and the dangling link are not.
    QCOMPARE(ScanRelative(toolkit, start), QStringList({"", "a/", "c-out/"}));
    // x.jpg comes once, and y.jpg is added under the link's path.
    QCOMPARE(Collect(toolkit, start, "*"),
             QStringList({start + "/a/x.jpg", start + "/c-out/y.jpg"}));
}

void FolderScanTest::VirtualFileSystemsAreNeverEntered() {
    // Systems without /proc skip this test.
    if (!QFileInfo(QStringLiteral("/proc/self")).exists()) {
        QSKIP("no /proc on this system");
    }
    QTemporaryDir dir;
    QVERIFY(QFile::link(QStringLiteral("/proc"), dir.path() + "/proc-link"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self"), dir.path() + "/self-link"));
    // /proc counts as virtual, while the temporary folder does not.
    QVERIFY(IsOnVirtualFileSystem(QStringLiteral("/proc")));
    QVERIFY(!IsOnVirtualFileSystem(dir.path()));
    ScriptedToolkit toolkit;
    // Neither link into /proc is entered, so only the start is found.
    QCOMPARE(ScanRelative(toolkit, dir.path()), QStringList({""}));
}

void FolderScanTest::DeepTreesAndLongPaths() {
    QTemporaryDir dir;
    // 30 levels with short names: every level is found, deepest last.
    QString deep = dir.path() + "/deep";
    // Thirty levels of "d" go beneath "deep".
    for (int level = 0; level < 30; ++level) {
        deep += "/d";
    }
    MakeFolder(deep);
    MakeFile(deep + "/bottom.jpg");
    ScriptedToolkit toolkit;
    const QStringList found = ScanRelative(toolkit, dir.path() + "/deep");
    // The start plus 30 levels gives 31.
    QCOMPARE(found.size(), 31);
    // A pattern must match the whole name: "jpg*" needs names starting with "jpg", so bottom.jpg
    // is not added.
    QCOMPARE(Collect(toolkit, dir.path() + "/deep", "jpg*"), QStringList());
    QCOMPARE(Collect(toolkit, dir.path() + "/deep", "*.jpg"), QStringList({deep + "/bottom.jpg"}));

    // Paths far past another platform's 260 characters are entered like any other.
    QString long_path = dir.path() + "/long";
    // Sixty-character segments are added until the path has at least 400 characters.
    const QString segment = QString(60, QLatin1Char('n'));
    while (long_path.size() < 400) {
        long_path += QLatin1Char('/') + segment;
    }
    MakeFile(long_path + "/beyond/far.jpg");
    QCOMPARE(Collect(toolkit, dir.path() + "/long", "*.jpg"),
             QStringList({long_path + "/beyond/far.jpg"}));
}

// Permissions do not bind the superuser, so as root the scan runs in a child process that
// has given up its rights.
void FolderScanTest::UnreadableFolderIsLeftOutAndNoted() {
    QTemporaryDir dir;
    MakeFolder(dir.path() + "/locked/inner");
    MakeFolder(dir.path() + "/open/inner");
    // These permissions let an ordinary user read and enter the folders.
    const QFileDevice::Permissions everyone_may_enter =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
        QFileDevice::ReadOther | QFileDevice::ExeOther;
    // The empty name stands for the temporary folder itself.
    for (const char* folder : {"", "/open", "/open/inner"}) {
        QVERIFY(QFile::setPermissions(dir.path() + QLatin1String(folder), everyone_may_enter));
    }
    // With no permissions at all, locked can be neither read nor entered.
    QVERIFY(QFile::setPermissions(dir.path() + "/locked", QFileDevice::Permissions()));

    // The work runs in a child process, which reports its result as bytes. An empty result means
    // the child could not deliver one.
    const std::optional<QByteArray> found = RunAsOrdinaryUser([&] {
        ScriptedToolkit toolkit;
        QStringList set = {dir.path() + QLatin1Char('/')};
        LeftOut left_out;
        GetSubDirectories2016(toolkit, set, true, &left_out);
        QStringList relative;
        for (const QString& folder : set) {
            relative.append(folder.mid(dir.path().size() + 1));
        }
        // Something is noted only when exactly one entry was left out and it is a folder; anything
        // else shows "?".
        const QString noted =
            left_out.size() == 1 && left_out.at(0).folder
                ? left_out.at(0).path.mid(dir.path().size() + 1) + " " + left_out.at(0).reason
                : QStringLiteral("?");
        // The three results are joined by bars: the folders found (comma-separated), the number of
        // message boxes, and the note.
        return relative.join(QLatin1Char(',')).toUtf8() + "|" +
               QByteArray::number(toolkit.messages.size()) + "|" + noted.toUtf8();
    });
    // The permissions are restored before any check can end the test early, so the temporary
    // folder can still be deleted.
    QFile::setPermissions(dir.path() + "/locked", everyone_may_enter);
    QVERIFY(found);
    QCOMPARE(QString::fromUtf8(*found),
             QStringLiteral(",open/,open/inner/|0|locked/ the folder cannot be read"));
}

// A Latin-1 name cannot be carried as text: it is noted, with the rest listed, and the box that
// ends the add counts it and shows its path.
void FolderScanTest::NamesThatAreNotUtf8AreNoted() {
    QTemporaryDir dir;
    const QByteArray root = QFile::encodeName(dir.path());
    MakeFile(dir.path() + "/good.jpg");
    MakeFolder(dir.path() + "/Who is this?");
    MakeFile(dir.path() + "/Who is this?/face.jpg");
    // A tab in a folder name is valid UTF-8, so this folder is entered and its file added.
    MakeFolder(dir.path() + "/tab\there");
    MakeFile(dir.path() + "/tab\there/t.jpg");
    // The name is created through the POSIX call with a raw byte, because a QString could not
    // spell it.
    const int latin1 = ::open((root + "/caf\xe9.jpg").constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(latin1 >= 0);
    ::close(latin1);
    // This is also a folder whose name is not valid UTF-8.
    QVERIFY(::mkdir((root + "/f\xf6to").constData(), 0755) == 0);
    ScriptedToolkit toolkit;
    LeftOut left_out;
    QStringList added;
    AddFolderTree(
        toolkit, dir.path(), {"*.jpg"}, [&](const QString& path) { added.append(path); }, nullptr,
        &left_out);
    // The start's own file comes first, then sub-folders in natural order: "tab" before "Who",
    // case-insensitively.
    QCOMPARE(added, QStringList({dir.path() + "/good.jpg", dir.path() + "/tab\there/t.jpg",
                                 dir.path() + "/Who is this?/face.jpg"}));
    // Two entries are left out: the file and the folder.
    QCOMPARE(left_out.size(), 2);
    // The English plural forms come from the program's English file.
    const Translations english(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::English));
    const LeftOutMessage message = DescribeLeftOut(left_out);
    QVERIFY2(message.text.startsWith("1 file and 1 folder were left out"),
             qPrintable(message.text));
    // The details hold one line per entry, so the two entries are joined by one line break.
    QCOMPARE(message.details.count('\n'), 1);
    // Only the part of the path before the invalid byte is checked.
    QVERIFY(message.details.contains(dir.path() + "/caf"));
    QVERIFY(message.details.contains("the name is not valid UTF-8"));
    // An empty list gives no message text.
    QVERIFY(DescribeLeftOut({}).text.isEmpty());
}

void FolderScanTest::LeftOutSentence_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("folders");
    QTest::addColumn<QString>("begins");
    const QLocale en(QLocale::English);
    const QLocale de(QLocale::German);
    QTest::newRow("en 1 file") << en << 1 << 0 << "1 file was left out: a folder";
    QTest::newRow("en 2 files") << en << 2 << 0 << "2 files were left out: a folder";
    QTest::newRow("en 1 folder") << en << 0 << 1 << "1 folder was left out: a folder";
    QTest::newRow("en 2 folders") << en << 0 << 2 << "2 folders were left out: a folder";
    QTest::newRow("en 1 and 2") << en << 1 << 2 << "1 file and 2 folders were left out: a folder";
    QTest::newRow("en 2 and 1") << en << 2 << 1 << "2 files and 1 folder were left out: a folder";
    QTest::newRow("de 1 file") << de << 1 << 0 << "1 Datei wurde ausgelassen: ein Ordner";
    QTest::newRow("de 2 files") << de << 2 << 0 << "2 Dateien wurden ausgelassen: ein Ordner";
    QTest::newRow("de 1 folder") << de << 0 << 1 << "1 Ordner wurde ausgelassen: ein Ordner";
    QTest::newRow("de 2 folders") << de << 0 << 2 << "2 Ordner wurden ausgelassen: ein Ordner";
    QTest::newRow("de 1 and 2") << de << 1 << 2 << "1 Datei und 2 Ordner wurden ausgelassen:";
    QTest::newRow("de 2 and 1") << de << 2 << 1 << "2 Dateien und 1 Ordner wurden ausgelassen:";
}

// The left-out message is one sentence whose verb agrees with its counts, in each language.
void FolderScanTest::LeftOutSentence() {
    QFETCH(QLocale, locale);
    QFETCH(int, files);
    QFETCH(int, folders);
    QFETCH(QString, begins);
    const Translations translations(QStringLiteral(MARROWLAKE_PROGRAM_DIR), locale);
    LeftOut left_out;
    for (int i = 0; i < files; ++i) {
        // Each entry holds a path, a reason and whether it is a folder; false makes it a file.
        left_out.append({QStringLiteral("/p/file%1.jpg").arg(i), QStringLiteral("why"), false});
    }
    for (int i = 0; i < folders; ++i) {
        left_out.append({QStringLiteral("/p/folder%1/").arg(i), QStringLiteral("why"), true});
    }
    // Only the counts decide which sentence is chosen; paths and reasons play no part here.
    const QString text = DescribeLeftOut(left_out).text;
    QVERIFY2(text.startsWith(begins), qPrintable(text));
    // The ending of the sentence is checked only in English.
    if (locale.language() == QLocale::English) {
        QVERIFY2(text.endsWith(" left out: a folder that cannot be read, or a name that is not "
                               "valid UTF-8. The details list each."),
                 qPrintable(text));
    }
}

void FolderScanTest::ScanStopsWhenTheProgramEnds() {
    QTemporaryDir dir;
    for (int i = 0; i < 50; ++i) {
        // Fifty folders, each with one child, give 101 folders including the start.
        MakeFolder(dir.path() + QStringLiteral("/f%1/g").arg(i));
    }
    // The window is closed as soon as the scan first lets events run.
    ScriptedToolkit toolkit;
    // An end is requested at the first point where events run.
    toolkit.on_pump = [&] { toolkit.RequestEnd(); };
    // Fewer than 10 of the 101 folders are found, so the scan stops soon after the request instead
    // of finishing.
    QVERIFY(ScanRelative(toolkit, dir.path()).size() < 10);
}

void FolderScanTest::Wildcards_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    // "*.*" also matches a name that has no dot at all.
    QTest::newRow("star dot star without dot") << "README"
                                               << "*.*" << true;
    QTest::newRow("star without dot") << "README"
                                      << "*" << true;
    QTest::newRow("extension any case") << "A.JPG"
                                        << "*.jpg" << true;
    QTest::newRow("pattern any case") << "a.jpg"
                                      << "*.JpG" << true;
    QTest::newRow("other extension") << "a.jpeg"
                                     << "*.jpg" << false;
    // The extension must end the name.
    QTest::newRow("extension must end the name") << "a.jpg.txt"
                                                 << "*.jpg" << false;
    QTest::newRow("double extension") << "a.tar.jpg"
                                      << "*.jpg" << true;
    // A pattern with two dots matches only a name with two dots before "jpg".
    QTest::newRow("leading dot reply") << "a..jpg"
                                       << "*..jpg" << true;
    QTest::newRow("leading dot reply, one dot") << "a.jpg"
                                                << "*..jpg" << false;
    QTest::newRow("question mark") << "a1.jpg"
                                   << "a?.jpg" << true;
    // Brackets are plain characters, not a character class.
    QTest::newRow("brackets are plain") << "[1].jpg"
                                        << "[1].*" << true;
    QTest::newRow("brackets are no class") << "1.jpg"
                                           << "[1].*" << false;
    // Case is ignored beyond ASCII as well.
    QTest::newRow("unicode case") << "ÄRGER.JPG"
                                  << "ärger.*" << true;
    // The star has to give back characters: it takes "a.jpg" so that ".jpg" can match the end of
    // the name.
    QTest::newRow("star then text backtracks") << "a.jpg.jpg"
                                               << "*.jpg" << true;
}

void FolderScanTest::Wildcards() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    QCOMPARE(MatchesWildcard(name, pattern), matches);
}

void FolderScanTest::ExtensionPatterns_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("patterns");
    // Each word of the reply becomes "*." followed by the word, and "*" alone becomes "*.*".
    QTest::newRow("one") << "jpg" << QStringList{"*.jpg"};
    QTest::newRow("star") << "*" << QStringList{"*.*"};
    QTest::newRow("leading dot as typed") << ".jpg" << QStringList{"*..jpg"};
    // When the reply holds only one word, it is used whole as typed, including its space or comma.
    QTest::newRow("one with a space, as typed") << "jpg " << QStringList{"*.jpg "};
    QTest::newRow("one with a comma, as typed") << ",jpg" << QStringList{"*.,jpg"};
    QTest::newRow("spaces") << "jpg png webp" << QStringList{"*.jpg", "*.png", "*.webp"};
    // With several words, runs of spaces and commas separate them, and empty pieces are dropped.
    QTest::newRow("commas and runs")
        << " jpg,, png ,webp " << QStringList{"*.jpg", "*.png", "*.webp"};
    QTest::newRow("star among others") << "* jpg" << QStringList{"*.*", "*.jpg"};
    QTest::newRow("leading dots among others") << ".jpg .png" << QStringList{"*..jpg", "*..png"};
}

void FolderScanTest::ExtensionPatterns() {
    QFETCH(QString, reply);
    QFETCH(QStringList, patterns);
    QCOMPARE(::ExtensionPatterns(reply), patterns);
}

void FolderScanTest::NaturalOrder_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("numbers by value") << "a2.jpg"
                                      << "a10.jpg";
    QTest::newRow("letters without case") << "a.jpg"
                                          << "B.jpg";
    // Numbers compare by value: 01 is 1, and 1 is less than 2.
    QTest::newRow("leading zeros add no value") << "a01.jpg"
                                                << "a2.jpg";
    // A name starting with a digit comes before one starting with a letter.
    QTest::newRow("numbers before letters") << "2023"
                                            << "Downloads";
    // When one name ends where the other goes on, the shorter name comes first.
    QTest::newRow("end of the name first") << "a.jpg"
                                           << "a1.jpg";
    // The first number decides here: 2 is less than 10, whatever follows.
    QTest::newRow("each number in turn") << "img 2 (10)"
                                         << "img 10 (2)";
    // The 20-digit and 21-digit numbers still compare by value, even though neither fits in 64
    // bits.
    QTest::newRow("beyond 64 bits") << "p99999999999999999999"
                                    << "p100000000000000000000";
    // "0" and "00" have equal value, so the one with fewer zeros comes first.
    QTest::newRow("zero and zeros") << "0"
                                    << "00";
    QTest::newRow("tie: fewer zeros first") << "a1.jpg"
                                            << "a01.jpg";
    // The count of zeros is settled before letter case, so "b1" comes first even though capitals
    // otherwise lead.
    QTest::newRow("tie: zeros before case") << "b1"
                                            << "B01";
    QTest::newRow("tie: capitals first") << "A.jpg"
                                         << "a.jpg";
    QTest::newRow("tie: unicode case") << QStringLiteral("Ärger") << QStringLiteral("ärger");
    // Case is folded before comparing: "b" before "c" decides, so "äb" comes before "ÄC".
    QTest::newRow("unicode case folded") << QStringLiteral("äb") << QStringLiteral("ÄC");
    // In UTF-16 the emoji begins with the unit 0xD83D, which is below 0xFFFD, but by code point
    // 0xFFFD is below 0x1F4F7, so it comes first.
    QTest::newRow("code points, not UTF-16 units")
        << QStringLiteral("\uFFFD") << QStringLiteral("\U0001F4F7");
}

// Each pair is ordered both ways round, and sorting puts every list of them in one order.
void FolderScanTest::NaturalOrder() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QVERIFY(NaturalCompare(before, after) < 0);
    QVERIFY(NaturalCompare(after, before) > 0);
    // Comparing with a separate, equal string must give 0.
    QCOMPARE(NaturalCompare(before, QString(before)), 0);
    // The pair is put in reverse so that sorting has to move it.
    QStringList names = {after, before};
    SortNaturally(names);
    QCOMPARE(names, QStringList({before, after}));
}

void FolderScanTest::ListFilesKeepsOnlyRegularFilesSorted() {
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name :
         {"b.jpg", "a10.jpg", "A.JPG", "a2.jpg", "c.Jpg", ".hidden.jpg", "notes.txt"}) {
        MakeFile(d + QLatin1Char('/') + QLatin1String(name));
    }
    // This folder has a picture's extension but must not be listed.
    MakeFolder(d + "/folder.jpg");
    // The FIFO, the link to it and the dangling link must all be left out.
    QCOMPARE(mkfifo(QFile::encodeName(d + "/fifo.jpg").constData(), 0600), 0);
    QVERIFY(QFile::link(d + "/fifo.jpg", d + "/link-to-fifo.jpg"));
    QVERIFY(QFile::link(d + "/b.jpg", d + "/link-to-b.jpg"));
    QVERIFY(QFile::link(d + "/gone.jpg", d + "/dangling.jpg"));

    // Bare names are returned in natural order. Hidden files are listed here, and a link to a
    // regular file counts as a file.
    QCOMPARE(ListFiles(d, {"*.jpg"}), QStringList({".hidden.jpg", "A.JPG", "a2.jpg", "a10.jpg",
                                                   "b.jpg", "c.Jpg", "link-to-b.jpg"}));
    // A trailing separator is accepted, and "*.*" gives the 7 regular files plus the link to
    // b.jpg, which makes 8.
    QCOMPARE(ListFiles(d + QLatin1Char('/'), {"*.*"}).size(), 8);
    // notes.txt matches two patterns but comes once.
    QCOMPARE(ListFiles(d, {"*.txt", "b.*", "*.TXT"}), QStringList({"b.jpg", "notes.txt"}));
    // A missing folder, or a path that names no folder, gives an empty list.
    QCOMPARE(ListFiles(d + "/missing", {"*.*"}), QStringList());
    QCOMPARE(ListFiles(d + "/folder.jpg", {"*.*"}), QStringList());
}

void FolderScanTest::ListFilesOnLargeFolder() {
    QTemporaryDir dir;
    // The files are created in reverse order, so sorting has to do all the work.
    for (int i = 9999; i >= 0; --i) {
        // Numbers are padded to five digits, so name order and number order agree.
        QFile file(dir.filePath(QStringLiteral("p%1.jpg").arg(i, 5, 10, QLatin1Char('0'))));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An upper-case pattern still matches the lower-case extensions.
    const QStringList names = ListFiles(dir.path(), {"*.JPG"});
    QCOMPARE(names.size(), 10000);
    QCOMPARE(names.first(), QStringLiteral("p00000.jpg"));
    QCOMPARE(names.last(), QStringLiteral("p09999.jpg"));
}

void FolderScanTest::IsExistingFileRefusesAllButRegularFiles() {
    QTemporaryDir dir;
    MakeFile(dir.path() + "/a.jpg");
    QCOMPARE(mkfifo(QFile::encodeName(dir.path() + "/fifo.jpg").constData(), 0600), 0);
    QVERIFY(QFile::link(dir.path() + "/fifo.jpg", dir.path() + "/link.jpg"));
    // Only a regular file is accepted. A folder, a FIFO, a link to a FIFO, a missing path, an
    // empty string and a device file are all refused.
    QVERIFY(IsExistingFile(dir.path() + "/a.jpg"));
    QVERIFY(!IsExistingFile(dir.path()));
    QVERIFY(!IsExistingFile(dir.path() + "/fifo.jpg"));
    QVERIFY(!IsExistingFile(dir.path() + "/link.jpg"));
    QVERIFY(!IsExistingFile(dir.path() + "/missing.jpg"));
    QVERIFY(!IsExistingFile(QString()));
    QVERIFY(!IsExistingFile(QStringLiteral("/dev/null")));
}

void FolderScanTest::UnsafeChars_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unsafe");
    // The rows place the unsafe codes at 0 to 31 and 127 to 159, together with "?"; 160 and
    // letters beyond ASCII are safe.
    QTest::newRow("plain") << "Holiday 2021" << false;
    // An empty name is not unsafe.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("tab") << "a\tb" << true;
    QTest::newRow("code 31") << "a\x1f" << true;
    QTest::newRow("code 127") << "a\x7f" << true;
    QTest::newRow("code 159") << QStringLiteral("a\u009f") << true;
    QTest::newRow("code 160") << QStringLiteral("a\u00a0") << false;
    QTest::newRow("question mark") << "why?" << true;
    QTest::newRow("cyrillic") << QStringLiteral("фото") << false;
    QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F4F7") << false;
}

void FolderScanTest::UnsafeChars() {
    QFETCH(QString, name);
    QFETCH(bool, unsafe);
    QCOMPARE(HasUnsafeChars(name), unsafe);
}

void FolderScanTest::FoundFileTest_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("read_only");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "photo.jpg" << false << true;
    // A tilde refuses a file only as the first character.
    QTest::newRow("tilde first") << "~photo.jpg" << false << false;
    QTest::newRow("tilde later") << "photo~.jpg" << false << true;
    // A name starting with a dot is refused unless the file is read-only.
    QTest::newRow("hidden archive (34)") << ".photo.jpg" << false << false;
    QTest::newRow("companion file (34)") << "._photo.jpg" << false << false;
    QTest::newRow("read-only hidden archive (35)") << ".ro.jpg" << true << true;
    QTest::newRow("read-only") << "ro.jpg" << true << true;
    // No extension is checked here, so a text file is accepted.
    QTest::newRow("text file") << "notes.txt" << false << true;
    // No file is made for this row, so the name looked up, "gone.jpg", does not exist.
    QTest::newRow("missing") << "" << false << false;
}

void FolderScanTest::FoundFileTest() {
    QFETCH(QString, name);
    QFETCH(bool, read_only);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    if (!name.isEmpty()) {
        MakeFile(dir.path() + QLatin1Char('/') + name,
                 read_only ? QFileDevice::ReadOwner : QFileDevice::Permissions());
    }
    const QString listed_name = name.isEmpty() ? QStringLiteral("gone.jpg") : name;
    QStringList added;
    // The folder comes with a doubled separator, as from a scan started at a root.
    const bool result = AddFoundFile(dir.path() + QLatin1Char('/'), listed_name,
                                     [&](const QString& path) { added.append(path); });
    QCOMPARE(result, accepted);
    // The added path has a single separator between folder and name, even though the folder passed
    // in already ended with one.
    QCOMPARE(added, accepted ? QStringList{dir.path() + QLatin1Char('/') + name} : QStringList{});
}

void FolderScanTest::TreeIsAddedInScanOrderWithUnicodeNames() {
    QTemporaryDir dir;
    const QString d = dir.path();
    MakeFile(d + QStringLiteral("/фото/写真.jpg"));
    MakeFile(d + QStringLiteral("/фото/glück \U0001F4F7.JPG"));
    MakeFile(d + "/z.jpg");
    MakeFile(d + "/a/deeper/b.jpg");
    MakeFile(d + "/a/readme.txt");
    ScriptedToolkit toolkit;
    // Without a star, "jpg" matches only a file named exactly "jpg".
    QCOMPARE(Collect(toolkit, d, "jpg"), QStringList());
    // The start's own file comes first. Then the first level (фото; a has only a text file), then
    // the second level (a/deeper). Inside фото, "g" comes before "写" by code point.
    QCOMPARE(Collect(toolkit, d, "*.jpg"),
             QStringList({d + "/z.jpg", d + QStringLiteral("/фото/glück \U0001F4F7.JPG"),
                          d + QStringLiteral("/фото/写真.jpg"), d + "/a/deeper/b.jpg"}));
}

// A folder added again after a run brings its photos, not the thumbnails made from them (old
// and new marks alike); a photo that merely has a comment stays.
void FolderScanTest::OurThumbnailsAreLeftOutOfATree() {
    QTemporaryDir dir;
    const QString d = dir.path();
    // This is a real photo with no comment.
    QVERIFY(WriteFile(d + "/a.jpg", MakeJpeg(20, 10)));
    // This thumbnail carries a sealed mark for a.jpg, so it must be left out.
    QVERIFY(WriteFile(d + "/a_thumb.jpg", WithSealedMark(MakeJpeg(8, 4), d + "/a.jpg")));
    // Changed after it was written (the comment kept): the user's file now, so it is listed.
    QVERIFY(WriteFile(d + "/old/e_thumb.jpg", WithSealedMark(MakeJpeg(8, 4), d + "/e.jpg") + '!'));
    // The mark stored as a plain comment is left out too.
    QVERIFY(WriteFile(d + "/old/b_thumb.jpg", WithComment(MakeJpeg(8, 4), kThumbnailMark)));
    // A comment other than the mark does not keep a file out.
    QVERIFY(WriteFile(d + "/old/c.jpg", WithComment(MakeJpeg(8, 4), "Made by a camera")));
    // A link to a thumbnail is left out like the thumbnail it points to.
    QVERIFY(QFile::link(d + "/a_thumb.jpg", d + "/old/link_thumb.jpg"));
    ScriptedToolkit toolkit;
    QCOMPARE(Collect(toolkit, d, "*.jpg"),
             QStringList({d + "/a.jpg", d + "/old/c.jpg", d + "/old/e_thumb.jpg"}));
}

// A tree on a share that stalls 2 s: on the first look-up of each name in one folder, or on
// every read of one file (the mark check reads each file). Every call of the scan runs off the
// window thread, so the window's events keep running throughout, and every file is added.
void FolderScanTest::StalledShareKeepsTheWindowAnswering_data() {
    QTest::addColumn<QStringList>("stall");
    QTest::newRow("look-ups in a folder") << QStringList{"deep", "2", "folder"};
    QTest::newRow("reads of a file") << QStringList{"slow.jpg", "2"};
}
void FolderScanTest::StalledShareKeepsTheWindowAnswering() {
    QFETCH(QStringList, stall);
    QTemporaryDir work;
    // The files are written to backing, and MountedShare shows them under share with the stall
    // applied.
    const QString backing = work.filePath(QStringLiteral("backing"));
    const QString share = work.filePath(QStringLiteral("share"));
    MakeFolder(share);
    for (const char* name : {"a.jpg", "slow.jpg", "deep/b.jpg", "deep/er/c.jpg"}) {
        QVERIFY(WriteFile(backing + QLatin1Char('/') + QLatin1String(name), MakeJpeg(8, 4)));
    }
    const MountedShare mounted(backing, share, stall);
    // When the share cannot be mounted, the test is skipped with the reason.
    if (!mounted.Why().isEmpty()) {
        QSKIP(qPrintable(mounted.Why()));
    }
    ScriptedToolkit toolkit;
    // This times the gaps between the moments when the scan lets events run.
    const PumpGaps gaps(toolkit);
    const QStringList added = Collect(toolkit, share, "*.jpg");
    // At least 2000 ms in total shows that the stall really happened during the scan.
    QVERIFY2(gaps.ElapsedMs() >= 2000, "the share did not stall");
    // No single gap reached 1000 ms, so the window kept answering during the 2 s stall.
    QVERIFY2(gaps.LongestMs() < 1000,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(gaps.LongestMs())));
    // Every file is added in scan order, including the file that stalls.
    QCOMPARE(added, QStringList({share + "/a.jpg", share + "/slow.jpg", share + "/deep/b.jpg",
                                 share + "/deep/er/c.jpg"}));
}

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(FolderScanTest)
#include "filelist_scan_test.moc"
