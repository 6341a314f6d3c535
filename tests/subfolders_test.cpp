// Keep sub-folders: the run's common folder, each source's sub-folder below it, the planned
// names there, and sub-folders made without ever replacing what stands in their way.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "convert/subfolders.h"
#include "tests/support/files.h"

using namespace marrowlake;

class SubfoldersTest : public QObject {
    Q_OBJECT

  private slots:
    // CommonFolder gives the deepest folder holding every path, ending in a separator, or an empty
    // string when there is none.
    void CommonFolderOf_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("common");
        // Files at different depths still share the folder above all the rolls.
        QTest::newRow("a tree of rolls")
            << QStringList{"/p/Big/roll1/a.jpg", "/p/Big/roll2/a.jpg", "/p/Big/roll3/x/b.jpg"}
            << "/p/Big/";
        QTest::newRow("one folder") << QStringList{"/p/a.jpg", "/p/b.jpg"} << "/p/";
        // A single file's common folder is its own folder.
        QTest::newRow("one file") << QStringList{"/p/q/a.jpg"} << "/p/q/";
        QTest::newRow("a file beside the rolls")
            << QStringList{"/p/Big/roll1/a.jpg", "/p/Big/c.jpg"} << "/p/Big/";
        // Whole folder names: "/p/roll1" and "/p/roll10" share only "/p".
        QTest::newRow("names sharing a start")
            << QStringList{"/p/roll1/a.jpg", "/p/roll10/a.jpg"} << "/p/";
        // Paths sharing nothing but the root give "/" itself.
        QTest::newRow("only the root") << QStringList{"/a/x.jpg", "/b/x.jpg"} << "/";
        // Doubled separators are ignored: both paths count as /p/Big/ followed by a roll.
        QTest::newRow("doubled separators")
            << QStringList{"/p//Big/roll1/a.jpg", "/p/Big//roll2/a.jpg"} << "/p/Big/";
        // Names compare with letter case, so Big and big part at /p/.
        QTest::newRow("letter case differs")
            << QStringList{"/p/Big/a.jpg", "/p/big/a.jpg"} << "/p/";
        // A bare name, or no paths at all, gives no common folder.
        QTest::newRow("bare names") << QStringList{"a.jpg", "/p/b.jpg"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void CommonFolderOf() {
        QFETCH(QStringList, paths);
        QFETCH(QString, common);
        QCOMPARE(CommonFolder(paths), common);
    }

    // SubfolderBelow gives the source's folder relative to the root, ending in a separator, or
    // empty when the source lies in the root or outside it; PlannedInSubfolder joins the output
    // folder, that sub-folder and the thumbnail name.
    void Subfolder_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("subfolder");
        QTest::addColumn<QString>("planned");  // in the output folder "/out"
        QTest::newRow("a roll") << "/p/Big/"
                                << "/p/Big/roll1/IMG_0001.jpg"
                                << "roll1/"
                                << "/out/roll1/IMG_0001.jpg";
        // The planned name keeps the base name but takes the .jpg suffix, so a.png becomes a.jpg.
        QTest::newRow("two levels") << "/p/"
                                    << "/p/2024/roll1/a.png"
                                    << "2024/roll1/"
                                    << "/out/2024/roll1/a.jpg";
        QTest::newRow("in the root itself") << "/p/"
                                            << "/p/a.jpg"
                                            << ""
                                            << "/out/a.jpg";
        // A source outside the root gets no sub-folder and lands directly in the output folder.
        QTest::newRow("added later, outside") << "/p/Big/"
                                              << "/q/a.jpg"
                                              << ""
                                              << "/out/a.jpg";
    }
    void Subfolder() {
        QFETCH(QString, root);
        QFETCH(QString, source);
        QFETCH(QString, subfolder);
        QFETCH(QString, planned);
        QCOMPARE(SubfolderBelow(root, source), subfolder);
        QCOMPARE(PlannedInSubfolder("/out", subfolder, source), planned);
    }

    // An output folder that is the common one gives the "_thumb" name beside the original.
    void SubfolderOfTheOriginalItself() {
        // Joined plainly, the path would equal the source itself, and the plan adds "_thumb"
        // before the suffix instead.
        QCOMPARE(PlannedInSubfolder("/p", "roll1/", "/p/roll1/a.jpg"), "/p/roll1/a_thumb.jpg");
    }

    // MakeSubfolders returns an empty string on success, accepting a level that already exists and
    // making nested missing levels.
    void MakesWhatIsMissing() {
        QTemporaryDir out;
        QVERIFY(QDir().mkpath(out.filePath("roll1")));
        QCOMPARE(MakeSubfolders(out.path(), "roll1/"), QString());
        QCOMPARE(MakeSubfolders(out.path(), "2024/roll2/"), QString());
        QVERIFY(QFileInfo(out.filePath("2024/roll2")).isDir());
    }

    // Each row puts something other than a folder where the first level, roll1, must go.
    void NeverReplacesWhatStandsInTheWay_data() {
        QTest::addColumn<QString>("standing");
        QTest::newRow("a file") << "file";
        QTest::newRow("a dangling link") << "link";
        // Followed, it would lead the thumbnails out of the output folder.
        QTest::newRow("a link to a folder") << "folder link";
    }
    void NeverReplacesWhatStandsInTheWay() {
        QFETCH(QString, standing);
        QTemporaryDir out;
        QTemporaryDir elsewhere;
        const QString in_the_way = out.filePath("roll1");
        if (standing == "file") {
            QVERIFY(WriteFile(in_the_way, "the user's file"));
        } else if (standing == "folder link") {
            QVERIFY(QFile::link(elsewhere.path(), in_the_way));
        } else {
            // A link to a path that is never made.
            QVERIFY(QFile::link(out.filePath("gone"), in_the_way));
        }
        // Asked for two levels, the call must stop at the first: its result names the blocking
        // path in native separators and says it is not a folder.
        const QString problem = MakeSubfolders(out.path(), "roll1/deeper/");
        QVERIFY(problem.contains(QDir::toNativeSeparators(in_the_way)));
        QVERIFY(problem.contains("not a folder"));
        // An empty folder here shows the folder link was not followed to make the deeper level.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        if (standing == "file") {
            // Whatever stood in the way is left as it was: the file's bytes, the link's target,
            // the dangling link.
            QCOMPARE(ReadFile(in_the_way), QByteArray("the user's file"));
        } else if (standing == "folder link") {
            QCOMPARE(QFileInfo(in_the_way).symLinkTarget(), elsewhere.path());
        } else {
            QVERIFY(QFileInfo(in_the_way).isSymLink());
            QVERIFY(!QFileInfo::exists(out.filePath("gone")));
        }
    }
};

QTEST_GUILESS_MAIN(SubfoldersTest)
#include "subfolders_test.moc"
