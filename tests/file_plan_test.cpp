// One file planned into the converter's request: the percent sides in single precision, the fit
// box of the pixel modes, the size the converter will write, a failed step's values, and the
// files refused before the converter starts.
#include <QTest>

#include "base/library_options.h"
#include "convert/file_plan.h"
#include "convert/run_steps.h"

using namespace marrowlake;

Q_DECLARE_METATYPE(SizeMode)

namespace {

// One source file with quality 80 and orientation 1 unless given, planned at /out/a.jpg but
// written to the second numbered name, /out/a (2).jpg.
FileFacts Facts(QSize source_size, int orientation = 1) {
    FileFacts facts;
    facts.source_path = QStringLiteral("/in/a.jpg");
    facts.quality = 80;
    facts.source_size = source_size;
    facts.orientation = orientation;
    facts.planned_path = QStringLiteral("/out/a.jpg");
    facts.output_path = QStringLiteral("/out/a (2).jpg");
    facts.output_absent = true;
    facts.output_number = 2;
    return facts;
}

// Options with only the size percent set, everything else left at its default.
FileOptions Percent(int percent) {
    FileOptions options;
    options.size_percent = percent;
    return options;
}

}  // namespace

class FilePlanTest : public QObject {
    Q_OBJECT

  private slots:
    void PercentSides_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("sides");
        QTest::addColumn<QSize>("expected");
        // 1 % is 0.0099999998 in single precision: 1.4999999... rounds to 1.
        QTest::newRow("150 at 1 %") << QSize(150, 150) << 1 << 1 << QSize(1, 1) << QSize(1, 1);
        // 50 × 0.25 = 12.5, and a tie rounds to the even neighbour, 12.
        QTest::newRow("50 at 25 %, half to even")
            << QSize(50, 50) << 1 << 25 << QSize(12, 12) << QSize(12, 12);
        // 333 × 0.5 = 166.5, which also rounds to the even 166.
        QTest::newRow("333 at 50 %")
            << QSize(333, 333) << 1 << 50 << QSize(166, 166) << QSize(166, 166);
        // 33 % is 0.33000001: 330.00001 rounds to 330.
        QTest::newRow("1000 at 33 %")
            << QSize(1000, 1000) << 1 << 33 << QSize(330, 330) << QSize(330, 330);
        // With orientation 6 the sides are computed from the stored 4000 × 3000 as 400 × 300, and
        // the converter turns them upright, giving 300 × 400.
        QTest::newRow("turned upright")
            << QSize(4000, 3000) << 6 << 10 << QSize(400, 300) << QSize(300, 400);
        // The converter makes a side of 0 into 1.
        QTest::newRow("tiny at 1 %") << QSize(10, 40) << 1 << 1 << QSize(0, 0) << QSize(1, 1);
    }
    void PercentSides() {
        QFETCH(QSize, source);
        QFETCH(int, orientation);
        QFETCH(int, percent);
        QFETCH(QSize, sides);
        QFETCH(QSize, expected);
        // The third argument is the previous file's plan; an empty one is enough when no step
        // fails.
        const FilePlan plan = PlanFile(Facts(source, orientation), Percent(percent), {});
        QCOMPARE(QSize(plan.call.width, plan.call.height), sides);
        // In percent mode the sides are exact sizes, not a box to fit into.
        QVERIFY(!plan.call.fit);
        QCOMPARE(plan.expected, expected);
        QVERIFY2(plan.reason.isEmpty(), qPrintable(plan.reason));
        QVERIFY(plan.failures.isEmpty());
    }

    void FitModes_data() {
        QTest::addColumn<SizeMode>("mode");
        QTest::addColumn<QSize>("box");  // long-edge: the edge twice
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("expected");
        // 4000 × 3000 scaled by 1600/4000 = 0.4 gives 1600 × 1200.
        QTest::newRow("long edge") << SizeMode::LongEdge << QSize(1600, 1600) << QSize(4000, 3000)
                                   << 1 << QSize(1600, 1200);
        // Turned upright, the source is 3000 × 4000. The scale is min(800/3000, 600/4000) = 0.15,
        // which gives 450 × 600.
        QTest::newRow("box, turned upright")
            << SizeMode::Box << QSize(800, 600) << QSize(4000, 3000) << 6 << QSize(450, 600);
        QTest::newRow("never enlarged")
            << SizeMode::LongEdge << QSize(1600, 1600) << QSize(800, 600) << 1 << QSize(800, 600);
    }
    void FitModes() {
        QFETCH(SizeMode, mode);
        QFETCH(QSize, box);
        QFETCH(QSize, source);
        QFETCH(int, orientation);
        QFETCH(QSize, expected);
        // The percent is set only to show that a pixel mode overrides it; the call's sides are the
        // box itself.
        FileOptions options = Percent(50);
        options.library.size_mode = mode;
        // The long edge is read from the box's width, which is why the long-edge rows give the
        // same edge twice.
        options.library.long_edge = box.width();
        options.library.box_width = box.width();
        options.library.box_height = box.height();
        const FilePlan plan = PlanFile(Facts(source, orientation), options, {});
        QVERIFY(plan.call.fit);
        QCOMPARE(QSize(plan.call.width, plan.call.height), box);
        QCOMPARE(plan.expected, expected);
        QVERIFY2(plan.reason.isEmpty(), qPrintable(plan.reason));
    }

    // The request carries what the steps chose and the options as read for this file.
    void RequestFromFactsAndOptions() {
        FileOptions options = Percent(50);
        options.converter_path = QStringLiteral("/run/x/thumbnailer");
        options.threads = 1;
        options.library.metadata = MetadataMode::kNoLocation;
        options.library.keep_file_dates = true;
        const ConverterCall call = PlanFile(Facts(QSize(100, 80)), options, {}).call;
        QCOMPARE(call.converter_path, options.converter_path);
        QCOMPARE(call.quality, 80);
        QCOMPARE(call.source_path, QStringLiteral("/in/a.jpg"));
        QCOMPARE(call.output_path, QStringLiteral("/out/a (2).jpg"));
        // The converter is told never to replace an existing file.
        QVERIFY(call.never_replace);
        QCOMPARE(call.threads, 1);
        QCOMPARE(call.metadata, MetadataModeText(MetadataMode::kNoLocation));
        QVERIFY(call.keep_date);
        QVERIFY(!call.sweep);  // the run's to decide
    }

    void Reasons_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("reason_part");
        QTest::newRow("within the limits") << QString() << QSize(4000, 3000) << QString();
        // A side of 140000, past the 65500 the reason names.
        QTest::newRow("a side beyond the converter's")
            << QString() << QSize(140000, 10) << QStringLiteral("no side longer than 65500");
        // The area is past the converter's limit while each side is within it, so only the
        // picture-size reason applies.
        QTest::newRow("a picture beyond the converter's")
            << QString() << QSize(20000, 20000) << QStringLiteral("200");
        // The failed step is the file's reason; its values are another file's.
        QTest::newRow("a failed step comes first")
            << QStringLiteral("Invalid list entry") << QSize(140000, 10)
            << QStringLiteral("Invalid list entry");
    }
    void Reasons() {
        QFETCH(QString, failure);
        QFETCH(QSize, source);
        QFETCH(QString, reason_part);
        FileFacts facts = Facts(source);
        facts.failure = failure;
        // At 100 % the sides equal the source, so the converter's limits apply to the source size
        // itself.
        const FilePlan plan = PlanFile(facts, Percent(100), {});
        // These reasons never add numbered step failures; those come only from overflow.
        QVERIFY(plan.failures.isEmpty());
        if (reason_part.isEmpty()) {
            QCOMPARE(plan.reason, QString());
        } else {
            QVERIFY2(plan.reason.contains(reason_part), qPrintable(plan.reason));
        }
        if (!failure.isEmpty()) {
            QCOMPARE(plan.reason, failure);
        }
    }

    // A side that leaves the 32-bit range fails its numbered step and keeps the previous file's
    // side, as a failed step does; the file is not converted.
    void OverflowKeepsThePreviousSide_data() {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("sides");
        QTest::addColumn<QList<int>>("steps");
        // 2,000,000,000 at 200 % is 4,000,000,000, past the 32-bit maximum of 2,147,483,647. The
        // height, 5 at 200 %, is 10, so only the width falls back to the previous 7.
        QTest::newRow("width") << QSize(2'000'000'000, 5) << QSize(7, 10)
                               << QList<int>{start_converting_step::kWidth};
        // Here the width, 5 at 200 %, becomes 10, and the height keeps the previous 9.
        QTest::newRow("height") << QSize(5, 2'000'000'000) << QSize(10, 9)
                                << QList<int>{start_converting_step::kHeight};
        QTest::newRow("both, in step order")
            << QSize(2'000'000'000, 2'000'000'000) << QSize(7, 9)
            << QList<int>{start_converting_step::kWidth, start_converting_step::kHeight};
    }
    void OverflowKeepsThePreviousSide() {
        QFETCH(QSize, source);
        QFETCH(QSize, sides);
        QFETCH(QList<int>, steps);
        FilePlan previous;
        previous.width = 7;
        previous.height = 9;
        // Beyond the slider's 100 %: the one way to leave the range.
        const FilePlan plan = PlanFile(Facts(source), Percent(200), previous);
        QCOMPARE(QSize(plan.width, plan.height), sides);
        QList<int> failed;
        // Each failed step is named "Overflow", and the steps must appear in step order, width
        // before height.
        for (const PlanStepFailure& failure : plan.failures) {
            failed << failure.step;
            QCOMPARE(failure.description, QStringLiteral("Overflow"));
        }
        QCOMPARE(failed, steps);
        // Any failed step makes the file's reason Overflow, so the file is not converted.
        QCOMPARE(plan.reason, QStringLiteral("Overflow"));
    }
};

QTEST_GUILESS_MAIN(FilePlanTest)
#include "file_plan_test.moc"
