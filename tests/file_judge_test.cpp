// A converter's end judged into the file's result: exit codes, a wrong or missing thumbnail, a
// stop, the renamed and kept files, and when a refused name may have been lost.
#include <QTest>

#include "convert/converter_reasons.h"
#include "convert/file_judge.h"

using namespace marrowlake;

namespace {

// The ways a converter run can end, which Outcome turns into the fields JudgeEnd reads.
enum class End { kWritten, kNotStarted, kCrashed, kStoppedCrash, kStoppedExit0, kExit1, kExit3 };

ProcessOutcome Outcome(End end) {
    ProcessOutcome outcome;
    outcome.started = end != End::kNotStarted;
    // kStoppedCrash sets both crashed and stopped, the way a converter killed by a stop ends;
    // kStoppedExit0 is stopped but finished with exit 0.
    outcome.crashed = end == End::kCrashed || end == End::kStoppedCrash;
    outcome.stopped = end == End::kStoppedCrash || end == End::kStoppedExit0;
    outcome.exit_code = end == End::kExit1 ? 1 : end == End::kExit3 ? 3 : 0;
    // Only the exit-1 end carries an error line, used both as the single error_line and as the
    // whole list of error_lines.
    if (end == End::kExit1) {
        outcome.error_line =
            QStringLiteral("thumbnailer: /in/a.jpg: while decoding: Premature end of input file");
        outcome.error_lines = {outcome.error_line};
    }
    return outcome;
}

// The baseline conversion: the output path equals the planned path, so nothing counts as renamed,
// and 40 × 30 is the size the written header must match.
Conversion Converting() {
    Conversion conversion;
    conversion.call.source_path = QStringLiteral("/in/a.jpg");
    conversion.call.output_path = QStringLiteral("/out/a.jpg");
    conversion.planned_path = conversion.call.output_path;
    conversion.number = 1;
    conversion.expected = QSize(40, 30);
    conversion.format = PictureFormat::kJpeg;
    conversion.into_chosen_folder = true;
    // The trailing slash here must be gone from results_folder, which the success check expects to
    // be "/out".
    conversion.chosen_folder = QStringLiteral("/out/");
    return conversion;
}

PictureHeader Header(std::optional<QSize> size, const QString& error = {}) {
    PictureHeader header;
    header.size = size;
    header.error = error;
    return header;
}

}  // namespace

// The custom types must be registered with the meta-type system before QFETCH can carry them.
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(std::optional<PictureHeader>)

class FileJudgeTest : public QObject {
    Q_OBJECT

  private slots:
    void Ends_data() {
        QTest::addColumn<End>("end");
        QTest::addColumn<std::optional<PictureHeader>>("written");
        QTest::addColumn<QString>("reason");  // empty: converted
        // No header: the written file was never read.
        const std::optional<PictureHeader> none;
        QTest::newRow("written at its size")
            << End::kWritten << std::optional(Header(QSize(40, 30))) << QString();
        // A thumbnail with its sides swapped is still a wrong size, and its reason gives both
        // sizes.
        QTest::newRow("written at another size")
            << End::kWritten << std::optional(Header(QSize(30, 40)))
            << QStringLiteral("the thumbnail is 30 × 40 pixels instead of 40 × 30");
        QTest::newRow("exit 0, nothing there")
            << End::kWritten << std::optional(Header(std::nullopt, QStringLiteral("missing")))
            << QStringLiteral("no thumbnail was written: missing");
        // The converter exited 0, but with no header the check of its output never ran.
        QTest::newRow("its check abandoned by a stop") << End::kWritten << none << "stopped";
        QTest::newRow("not started") << End::kNotStarted << none << "could not be started";
        QTest::newRow("crashed") << End::kCrashed << none << "the converter stopped unexpectedly";
        QTest::newRow("stopped by Esc") << End::kStoppedCrash << none << "stopped";
        // A converter that finished before the stop reached it wrote its thumbnail.
        QTest::newRow("stopped after it wrote")
            << End::kStoppedExit0 << std::optional(Header(QSize(40, 30))) << QString();
        // The expected reason is built by PlainReason from the same error line, path, exit code
        // and format that JudgeEnd gets.
        QTest::newRow("its own failure")
            << End::kExit1 << none
            << PlainReason({.error_line = Outcome(End::kExit1).error_line,
                            .source_path = QStringLiteral("/in/a.jpg"),
                            .exit_code = 1,
                            .format = PictureFormat::kJpeg});
    }
    void Ends() {
        QFETCH(End, end);
        QFETCH(std::optional<PictureHeader>, written);
        QFETCH(QString, reason);
        const ProcessOutcome outcome = Outcome(end);
        // SaysWritten is judged from the outcome alone. It must be true exactly for kWritten and
        // kStoppedExit0, the two ends that started, did not crash and exited 0.
        QCOMPARE(SaysWritten(outcome), written.has_value() || end == End::kWritten);
        const FileResult result = JudgeEnd(Converting(), outcome, written);
        if (reason.isEmpty()) {
            QCOMPARE(result.state, FileState::Converted);
            // On success the tip is the output path, and the results folder is the chosen folder
            // without its trailing slash.
            QCOMPARE(result.tip, QStringLiteral("/out/a.jpg"));
            QVERIFY(!result.failure);
            QCOMPARE(result.results_folder, QStringLiteral("/out"));
        } else {
            QCOMPARE(result.state, FileState::NotConverted);
            QCOMPARE(result.tip, reason);
            QVERIFY(result.failure);
            QCOMPARE(result.failure->path, QStringLiteral("/in/a.jpg"));
            QCOMPARE(result.failure->reason, reason);
            QCOMPARE(result.results_folder, QString());
        }
        // None of these rows changes the output path, so none is renamed.
        QVERIFY(!result.renamed);
    }

    // A thumbnail under another name than the planned one is listed, and so is every file its
    // converters kept out of the way; only the chosen folder is one to open.
    void RenamedAndKept() {
        Conversion conversion = Converting();
        // An output path that differs from the planned path is what makes the result renamed.
        conversion.call.output_path = QStringLiteral("/out/a (2).jpg");
        // Not writing into the chosen folder is why results_folder stays empty below.
        conversion.into_chosen_folder = false;
        ProcessOutcome first = Outcome(End::kExit3);
        // KeptBy reads this error line to learn that the file found at the planned path was moved
        // out of the way, and to where.
        first.error_lines = {QStringLiteral(
            "thumbnailer: /in/a.jpg: a file found at /out/a.jpg was kept as /out/a (3).jpg")};
        conversion.kept = KeptBy(first, QStringLiteral("/out/a.jpg"));
        QCOMPARE(conversion.kept.size(), 1);
        const FileResult result =
            JudgeEnd(conversion, Outcome(End::kWritten), Header(QSize(40, 30)));
        QCOMPARE(result.state, FileState::Converted);
        QVERIFY(result.renamed);
        QCOMPARE(result.renamed->source, QStringLiteral("/in/a.jpg"));
        QCOMPARE(result.renamed->output, QStringLiteral("/out/a (2).jpg"));
        QCOMPARE(result.kept.size(), 1);
        QCOMPARE(result.kept.at(0).source, QStringLiteral("/out/a.jpg"));
        QCOMPARE(result.kept.at(0).output, QStringLiteral("/out/a (3).jpg"));
        QCOMPARE(result.results_folder, QString());
        // The kept files are listed whatever became of the thumbnail.
        QCOMPARE(JudgeEnd(conversion, Outcome(End::kCrashed), std::nullopt).kept.size(), 1);
    }

    void MayHaveLostTheName_data() {
        QTest::addColumn<End>("end");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("ended_early");
        QTest::addColumn<bool>("may");
        // Only an exit-3 end, with a chosen name number not 0 and not killed because the program
        // ended, may have lost the name.
        QTest::newRow("output refused") << End::kExit3 << 1 << false << true;
        QTest::newRow("no name was chosen") << End::kExit3 << 0 << false << false;
        QTest::newRow("killed for the program's end") << End::kExit3 << 1 << true << false;
        QTest::newRow("another failure") << End::kExit1 << 1 << false << false;
        QTest::newRow("crashed") << End::kCrashed << 1 << false << false;
        QTest::newRow("written") << End::kWritten << 2 << false << false;
    }
    void MayHaveLostTheName() {
        QFETCH(End, end);
        QFETCH(int, number);
        QFETCH(bool, ended_early);
        QFETCH(bool, may);
        Conversion conversion = Converting();
        conversion.number = number;
        ProcessOutcome outcome = Outcome(end);
        outcome.ended_early = ended_early;
        // Written in full with its namespace, because the test slot has the same name and would
        // hide the free function.
        QCOMPARE(marrowlake::MayHaveLostTheName(outcome, conversion), may);
    }

    void FailedBeforeItsStart() {
        // Used for a file that fails before any converter starts; it gives the same NotConverted
        // shape as a failed end.
        const FileResult result =
            NotConvertedResult(QStringLiteral("/in/b.jpg"), QStringLiteral("Overflow"));
        QCOMPARE(result.state, FileState::NotConverted);
        QCOMPARE(result.tip, QStringLiteral("Overflow"));
        QCOMPARE(result.failure->path, QStringLiteral("/in/b.jpg"));
        QVERIFY(!result.renamed);
    }
};

QTEST_GUILESS_MAIN(FileJudgeTest)
#include "file_judge_test.moc"
