// Tests of each row's plan before Start: what it says the run will do with a file, by the run's
// own rules, and the planning thread that works the plans out for a whole list.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "base/thumbnail_mark.h"
#include "convert/row_plan.h"
#include "convert/row_planner.h"
#include "tests/support/files.h"
#include "tests/support/picture_fixtures.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(RowOutcome)

namespace {

// What lies at the thumbnail's planned name (and beside it) before the plan.
enum class AtName { kNothing, kUsersFile, OursOfSource, OursOfAnother, UsersThenOurs };

// The JPEG with its frame header declaring another size (the pixels are not read).
QByteArray DeclaringSize(QByteArray jpeg, int width, int height) {
    const qsizetype frame = jpeg.indexOf(QByteArray::fromHex("FFC0"));
    if (frame < 0) {
        return {};
    }
    const auto put = [&jpeg](qsizetype at, int value) {
        jpeg[at] = static_cast<char>(value >> 8);
        jpeg[at + 1] = static_cast<char>(value & 0xFF);
    };
    put(frame + 5, height);
    put(frame + 7, width);
    return jpeg;
}

}  // namespace

Q_DECLARE_METATYPE(AtName)

class RowPlanTest : public QObject {
    Q_OBJECT

  private slots:
    void Plans_data();
    void Plans();
    void SourceNotConverted_data();
    void SourceNotConverted();
    void PlannerCountsEveryRowAndFollowsOptions();
};

void RowPlanTest::Plans_data() {
    QTest::addColumn<AtName>("at_name");
    QTest::addColumn<bool>("into_chosen_folder");
    QTest::addColumn<bool>("keep_subfolders");
    QTest::addColumn<RowOutcome>("outcome");
    QTest::addColumn<QString>("saved_as");  // below the output folder
    QTest::addColumn<QString>("says");

    QTest::newRow("nothing there")
        << AtName::kNothing << true << false << RowOutcome::kNew << "roll/a.jpg"
        << "New thumbnail";
    QTest::newRow("user's file at the name: kept as (2)")
        << AtName::kUsersFile << true << false << RowOutcome::kBesideUsers << "roll/a (2).jpg"
        << "Kept as \"(2)\" beside a file of yours";
    QTest::newRow("our earlier thumbnail")
        << AtName::OursOfSource << true << false << RowOutcome::kReplacesOurs << "roll/a.jpg"
        << "Replaces our earlier thumbnail";
    // Another source's thumbnail is the user's to keep, as the run treats it.
    QTest::newRow("our thumbnail of another source")
        << AtName::OursOfAnother << true << false << RowOutcome::kBesideUsers << "roll/a (2).jpg"
        << "Kept as \"(2)\"";
    QTest::newRow("user's file, then our earlier thumbnail at (2)")
        << AtName::UsersThenOurs << true << false << RowOutcome::kBesideUsers << "roll/a (2).jpg"
        << "Kept as \"(2)\"";
    QTest::newRow("beside the original")
        << AtName::kNothing << false << false << RowOutcome::kNew << "a_thumb.jpg"
        << "saved as a_thumb.jpg";
    QTest::newRow("kept sub-folder")
        << AtName::kNothing << true << true << RowOutcome::kNew << "roll/a.jpg"
        << "saved as roll/a.jpg";
}

// The source lies in <dir>/in/roll/, the chosen folder is <dir>/out/; the names looked at are
// those in the folder the plan chooses.
void RowPlanTest::Plans() {
    QFETCH(AtName, at_name);
    QFETCH(bool, into_chosen_folder);
    QFETCH(bool, keep_subfolders);
    QFETCH(RowOutcome, outcome);
    QFETCH(QString, saved_as);
    QFETCH(QString, says);

    const QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("in/roll")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out/roll")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("in/other")));
    const QString source = dir.filePath(QStringLiteral("in/roll/a.jpg"));
    QVERIFY(WriteFile(source, MakeJpeg(40, 30)));
    QVERIFY(WriteFile(dir.filePath(QStringLiteral("in/other/b.jpg")), MakeJpeg(8, 8)));

    RowPlanOptions options;
    options.into_chosen_folder = into_chosen_folder;
    options.folder_text = dir.filePath(QStringLiteral("out"));
    options.size_percent = 50;
    options.library.keep_subfolders = keep_subfolders;
    options.common_folder = dir.path() + QStringLiteral("/in/");
    // Without kept sub-folders the chosen folder is out/roll, so that every row names the
    // same file below it.
    if (!keep_subfolders) {
        options.folder_text = dir.filePath(QStringLiteral("out/roll"));
    }
    const QString name = into_chosen_folder ? dir.filePath(QStringLiteral("out/roll/a.jpg"))
                                            : dir.filePath(QStringLiteral("in/roll/a_thumb.jpg"));
    const QString second = name.chopped(4) + QStringLiteral(" (2).jpg");
    const QByteArray users = QByteArrayLiteral("the user's own notes");
    switch (at_name) {
        case AtName::kNothing:
            break;
        case AtName::kUsersFile:
            QVERIFY(WriteFile(name, users));
            break;
        case AtName::OursOfSource:
            QVERIFY(WriteFile(name, WithSealedMark(MakeJpeg(20, 15), source)));
            break;
        case AtName::OursOfAnother:
            QVERIFY(WriteFile(
                name,
                WithSealedMark(MakeJpeg(20, 15), dir.filePath(QStringLiteral("in/other/b.jpg")))));
            break;
        case AtName::UsersThenOurs:
            QVERIFY(WriteFile(name, users));
            QVERIFY(WriteFile(second, WithSealedMark(MakeJpeg(20, 15), source)));
            break;
    }
    if (!keep_subfolders && into_chosen_folder) {
        saved_as = saved_as.mid(QStringLiteral("roll/").size());
    }

    const RowPlan plan = PlanRow(source, options);
    QCOMPARE(plan.outcome, outcome);
    QCOMPARE(plan.format, PictureFormat::kJpeg);
    QCOMPARE(plan.source_size, QSize(40, 30));
    QCOMPARE(plan.thumbnail_size, QSize(20, 15));
    QCOMPARE(PathInOutputFolder(OutputPath(plan, source, options), source, options), saved_as);
    const QString text = RowPlanText(plan, source, options);
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("JPEG, 40 × 30 px")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Thumbnail: 20 × 15 px, saved as ") + saved_as),
             qPrintable(text));
    // Planning writes nothing: the user's file is as it was, and no other name was made.
    if (at_name == AtName::kUsersFile || at_name == AtName::UsersThenOurs) {
        QCOMPARE(ReadFile(name), users);
    }
    if (at_name != AtName::UsersThenOurs) {
        QVERIFY(!QFile::exists(second));
    }
}

void RowPlanTest::SourceNotConverted_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("knows_size");

    QTest::newRow("not a picture") << QByteArrayLiteral("plain text, no picture") << 50 << false;
    QTest::newRow("truncated header") << MakeJpeg(40, 30).left(20) << 50 << false;
    // A side of 0 is made 1 by the converter, so only a size beyond the limits fails; the header
    // says 65500 x 65500 here, far past the pixel limit.
    QTest::newRow("beyond the converter's limits")
        << DeclaringSize(MakeJpeg(8, 8), 65500, 65500) << 100 << true;
}

void RowPlanTest::SourceNotConverted() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, percent);
    QFETCH(bool, knows_size);
    const QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("a.jpg"));
    QVERIFY(WriteFile(source, bytes));
    RowPlanOptions options;
    options.folder_text = dir.path();
    options.size_percent = percent;

    const RowPlan plan = PlanRow(source, options);
    QCOMPARE(plan.outcome, RowOutcome::kNotConverted);
    QVERIFY(!plan.reason.isEmpty());
    QCOMPARE(plan.source_size.isValid(), knows_size);
    QVERIFY(!plan.Converts(false));
    const QString text = RowPlanText(plan, source, options);
    QVERIFY2(text.contains(QStringLiteral("Will not be converted: ") + plan.reason),
             qPrintable(text));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a_thumb.jpg"))));
}

// Every listed row is counted, a path listed twice twice; new options drop every plan and the
// plans then follow them.
void RowPlanTest::PlannerCountsEveryRowAndFollowsOptions() {
    const QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.jpg"));
    const QString b = dir.filePath(QStringLiteral("b.jpg"));
    const QString broken = dir.filePath(QStringLiteral("c.jpg"));
    QVERIFY(WriteFile(a, MakeJpeg(40, 30)));
    QVERIFY(WriteFile(b, MakeJpeg(20, 10)));
    QVERIFY(WriteFile(broken, QByteArrayLiteral("no picture")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));

    RowPlanner planner;
    QSignalSpy changed(&planner, &RowPlanner::PlansChanged);
    RowPlanOptions options;
    options.folder_text = dir.filePath(QStringLiteral("out"));
    options.size_percent = 50;
    planner.SetOptions(options);
    planner.SetRows({a, b, broken, a});
    QTRY_COMPARE(planner.Counts(),
                 (PlanCounts{.files = 4, .planned = 4, .up_to_date = 0, .to_convert = 3}));
    QVERIFY(!planner.Working());
    QVERIFY(changed.count() > 0);
    QCOMPARE(planner.Find(b)->thumbnail_size, QSize(10, 5));

    options.size_percent = 10;
    planner.SetOptions(options);
    QTRY_VERIFY(planner.Find(b).has_value());
    QCOMPARE(planner.Find(b)->thumbnail_size, QSize(2, 1));
    QTRY_COMPARE(planner.Counts().planned, 4);

    // Rows in sight go first; a list that shrank is counted afresh.
    planner.Prefer({broken});
    planner.SetRows({broken});
    QTRY_COMPARE(planner.Counts(),
                 (PlanCounts{.files = 1, .planned = 1, .up_to_date = 0, .to_convert = 0}));
    QVERIFY(!planner.Find(QStringLiteral("/no/such/file.jpg")).has_value());
}

QTEST_GUILESS_MAIN(RowPlanTest)
#include "row_plan_test.moc"
