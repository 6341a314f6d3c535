// The common error report: its exact text and the rules for carrying on after a failure.
#include <QTest>

#include "base/step_trap.h"
#include "base/translations.h"
#include "tests/support/scripted_toolkit.h"

using namespace marrowlake;

class StepTrapTest : public QObject {
    Q_OBJECT

  private slots:
    // The text is the description, a line naming the location and step, an empty line, and the
    // request ending in the support address; here the description is "Type mismatch" at step 132
    // of the Form_Load location.
    void ReportText() {
        const QString expected =
            QStringLiteral(
                "Type mismatch\nin Corvandel2021/08/31.Form1.Form_Load at line 132\n\n"
                "Please email screenshot of this message to ") +
            QLatin1String(MARROWLAKE_SUPPORT_EMAIL_FOR_TESTS);
        QCOMPARE(ErrorReportText(QStringLiteral("Type mismatch"),
                                 QLatin1String(trap_location::kFormLoad), 132),
                 expected);
    }

    void ReportBox() {
        ScriptedToolkit toolkit;
        StepTrap trap(toolkit, QLatin1String(trap_location::kSubDirectories));
        // Step runs the callable and returns false when it throws, with one box shown for the
        // failure.
        QVERIFY(!trap.Step(104, [] { throw StepFailure(QStringLiteral("Path not found")); }));
        QCOMPARE(toolkit.messages.size(), 1);
        const Toolkit::Message& box = toolkit.messages.first();
        QCOMPARE(box.title, QStringLiteral("Application Error"));
        QCOMPARE(box.icon, Toolkit::Icon::Exclamation);
        QCOMPARE(box.buttons, Toolkit::Buttons::Ok);
        // With a one-line description the location is the second line of the text.
        QCOMPARE(box.text.split('\n').at(1),
                 QStringLiteral("in OrvelleTitle2021/08/31.AddFolder.GetSubDirectories2016 "
                                "at line 104"));
    }

    // Each failing step gets its own box; the steps after it still run.
    void CarriesOnAfterEachFailure() {
        ScriptedToolkit toolkit;
        StepTrap trap(toolkit, QLatin1String(trap_location::kFormLoad));
        QStringList ran;
        trap.Step(100, [&] { ran << "100"; });
        trap.Step(132, [&] { throw StepFailure(QStringLiteral("first")); });
        trap.Step(134, [&] { ran << "134"; });
        // A std::runtime_error is caught like a StepFailure, its message opening the box's text.
        trap.Step(140, [&] { throw std::runtime_error("second"); });
        trap.Step(142, [&] { ran << "142"; });
        QCOMPARE(ran, QStringList({"100", "134", "142"}));
        QCOMPARE(toolkit.messages.size(), 2);
        QVERIFY(toolkit.messages[0].text.startsWith("first\n"));
        QVERIFY(toolkit.messages[0].text.contains("at line 132\n"));
        QVERIFY(toolkit.messages[1].text.startsWith("second\n"));
        QVERIFY(toolkit.messages[1].text.contains("at line 140\n"));
        // failures() counts the failing steps over the trap's life, not the steps run.
        QCOMPARE(trap.failures(), 2);
    }

    // The step after a failed test is the first step of the branch it guards.
    void FailedConditionRunsItsBranch_data() {
        // The test callable either returns a value or, for 2, throws.
        QTest::addColumn<int>("outcome");  // 0 false, 1 true, 2 the test fails
        QTest::addColumn<bool>("branch_runs");
        QTest::addColumn<int>("reports");
        QTest::newRow("false") << 0 << false << 0;
        QTest::newRow("true") << 1 << true << 0;
        // A test that throws is reported and counts as true, so the guarded branch still runs.
        QTest::newRow("test fails") << 2 << true << 1;
    }
    void FailedConditionRunsItsBranch() {
        QFETCH(int, outcome);
        QFETCH(bool, branch_runs);
        QFETCH(int, reports);
        ScriptedToolkit toolkit;
        StepTrap trap(toolkit, QLatin1String(trap_location::kFormLoad));
        // Condition returns the callable's result, or true after a reported failure.
        const bool taken = trap.Condition(108, [&] {
            if (outcome == 2) {
                throw StepFailure(QStringLiteral("The store cannot be read."));
            }
            return outcome == 1;
        });
        QCOMPARE(taken, branch_runs);
        QCOMPARE(toolkit.messages.size(), reports);
    }

    // In German the frame and the request are German; the description comes as the step gave it,
    // and the location line with its step number is data for support, unchanged.
    void ReportInGerman() {
        // The trap is never handed this object, yet its box comes out German, so constructing it
        // sets the language for the reports; it must live until the box is checked.
        const Translations german(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::German));
        // Checked first, so a missing German translation fails here rather than in the comparisons
        // of the box.
        QCOMPARE(german.Language(), QStringLiteral("de"));
        ScriptedToolkit toolkit;
        StepTrap trap(toolkit, QLatin1String(trap_location::kStartConverting));
        trap.Step(156, [] { throw StepFailure(QStringLiteral("Ungültiges Bild")); });
        QCOMPARE(toolkit.messages.size(), 1);
        const Toolkit::Message& box = toolkit.messages.first();
        QCOMPARE(box.title, QStringLiteral("Anwendungsfehler"));
        // Only the frame is translated: the step's description and the location line keep their
        // given text.
        QCOMPARE(box.text,
                 QStringLiteral("Ungültiges Bild\nin Corvandel2021/08/31.Form1.PushButton2_Click "
                                "at line 156\n\nBitte senden Sie ein Bildschirmfoto dieser "
                                "Meldung per E-Mail an ") +
                     QLatin1String(MARROWLAKE_SUPPORT_EMAIL_FOR_TESTS));
    }

    void NoBoxOnceTheProgramEnds() {
        ScriptedToolkit toolkit;
        // Once an end is requested on the toolkit, a failing step shows no box.
        toolkit.RequestEnd();
        StepTrap trap(toolkit, QLatin1String(trap_location::kStartConverting));
        trap.Step(164, [] { throw StepFailure(QStringLiteral("late")); });
        QVERIFY(toolkit.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(StepTrapTest)
#include "step_trap_test.moc"
