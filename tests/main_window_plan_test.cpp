// Each row's plan and the status line through the real window: what the tooltip promises
// before Start is what the run then does, and the line's counts and progress in words.
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/status_line.h"
#include "base/translations.h"
#include "filelist/file_list_view.h"
#include "options/options_panel.h"
#include "tests/support/files.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/started_window.h"

using namespace marrowlake;
using std::chrono::milliseconds;
using std::chrono::seconds;

// These types are used as QFETCH columns, and QTest can only carry types registered with the
// meta-type system.
Q_DECLARE_METATYPE(PlanCounts)
Q_DECLARE_METATYPE(milliseconds)
Q_DECLARE_METATYPE(std::optional<seconds>)

class MainWindowPlanTest : public QObject {
    Q_OBJECT

  private slots:
    // As the program starts: English reads its plural forms from its file.
    void initTestCase() {
        // Loaded once for all tests in this file, before any window exists.
        english_.emplace(QStringLiteral(MARROWLAKE_PROGRAM_DIR), QLocale(QLocale::English));
    }
    // Each test starts a new window. It is not shown, and the scripted toolkit comes with it.
    void init() {
        started_.emplace();
        started_->Start();
    }
    void cleanup() { started_.reset(); }

    // A user's own file at the planned name: the row says the thumbnail is kept as "(2)", the
    // size follows the slider, and the run does what the row said.
    void UsersFileAtThePlannedName() {
        // The user's own a.jpg, 30 × 30, already holds the planned name. The source is 80 × 60, so
        // 50 % gives 40 × 30 and 25 % gives 20 × 15.
        const QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        const QString source = work.filePath(QStringLiteral("in/a.jpg"));
        const QByteArray users = MakeJpeg(30, 30);
        QVERIFY(WriteFile(QDir(out).filePath(QStringLiteral("a.jpg")), users));
        QVERIFY(WriteFile(source, MakeJpeg(80, 60)));
        MainWindow& window = started_->window();
        window.options()->folder_box()->setText(out + QLatin1Char('/'));
        window.options()->size_slider()->setValue(50);
        window.file_list()->Append(source);

        const QModelIndex row = window.file_list()->model()->index(0, 0);
        const auto tip = [&row] { return row.data(Qt::ToolTipRole).toString(); };
        // QTRY_ is used because the row's plan is worked out after Append returns, not within it.
        QTRY_VERIFY2(tip().contains(QStringLiteral("Kept as \"(2)\" beside a file of yours")),
                     qPrintable(tip()));
        QCOMPARE(tip().section(QLatin1Char('\n'), 0, 0), source);
        QVERIFY2(tip().contains(QStringLiteral("Source: JPEG, 80 × 60 px")), qPrintable(tip()));
        QVERIFY2(tip().contains(QStringLiteral("Thumbnail: 40 × 30 px, saved as a (2).jpg")),
                 qPrintable(tip()));
        // The accessible description is the tooltip without its first line, the source path.
        QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(),
                 tip().section(QLatin1Char('\n'), 1));
        QTRY_COMPARE(window.status_line()->text(),
                     QStringLiteral("1 file, 0 up to date, 1 would be converted"));

        // A new size is planned anew once the slider rests.
        window.options()->size_slider()->setValue(25);
        QTRY_VERIFY2(tip().contains(QStringLiteral("Thumbnail: 20 × 15 px")), qPrintable(tip()));

        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("PushButton2")),
                          Qt::LeftButton);
        // A single message, the closing box. Only the "(2)" file was written, and the user's file
        // is byte for byte the same.
        QCOMPARE(started_->toolkit().messages.size(), 1);
        QCOMPARE(ReadFile(QDir(out).filePath(QStringLiteral("a.jpg"))), users);
        QCOMPARE(QImageReader(QDir(out).filePath(QStringLiteral("a (2).jpg"))).size(),
                 QSize(20, 15));
        // Planned again after the run: "(2)" now holds a current thumbnail of the photo, made
        // again all the same while "Only new or changed photos" is off.
        QTRY_COMPARE(window.status_line()->text(),
                     QStringLiteral("1 file, 1 up to date, 1 would be converted"));
        QTRY_VERIFY2(tip().contains(QStringLiteral("Up to date, made again")), qPrintable(tip()));
        QVERIFY2(tip().contains(QStringLiteral("saved as a (2).jpg")), qPrintable(tip()));
    }

    // During a run the line tells how far it has come, then the plans again; a file that
    // cannot be read is counted as such before and after.
    void LineFollowsTheRun() {
        // b.jpg holds text, not a picture. The plan counts it among the 2 files but neither as up
        // to date nor as one that would be converted.
        const QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        QVERIFY(WriteFile(work.filePath(QStringLiteral("a.jpg")), MakeJpeg(80, 60)));
        QVERIFY(WriteFile(work.filePath(QStringLiteral("b.jpg")), QByteArrayLiteral("no picture")));
        MainWindow& window = started_->window();
        window.options()->folder_box()->setText(out + QLatin1Char('/'));
        window.file_list()->Append(work.filePath(QStringLiteral("a.jpg")));
        window.file_list()->Append(work.filePath(QStringLiteral("b.jpg")));
        const QLabel& line = *window.status_line();
        QTRY_COMPARE(line.text(), QStringLiteral("2 files, 0 up to date, 1 would be converted"));

        QStringList seen;
        // on_pump runs each time the run pumps events. Only changes are recorded, so the list
        // holds each distinct text in order.
        started_->toolkit().on_pump = [&] {
            if (seen.isEmpty() || seen.constLast() != line.text()) {
                seen << line.text();
            }
        };
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("PushButton2")),
                          Qt::LeftButton);
        started_->toolkit().on_pump = nullptr;
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.constFirst(), QStringLiteral("0 of 2 done"));
        // During the run up to 2 files may be done. The failure and the time estimate are both
        // optional, because the estimate only appears once a file has ended.
        const QRegularExpression during(
            QStringLiteral("^[0-2] of 2 done(, 1 failed)?(, about \\d+ seconds? left)?$"));
        for (const QString& text : seen) {
            QVERIFY2(during.match(text).hasMatch(), qPrintable(text));
        }
        // The failed b.jpg leaves no thumbnail behind.
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList(QStringLiteral("a.jpg")));
        // The thumbnail just made is current.
        QTRY_COMPARE(line.text(), QStringLiteral("2 files, 1 up to date, 1 would be converted"));
    }

    // While planned is less than files the line says how many are still being checked: 5 − 2 = 3.
    // An empty list gives an empty text.
    void PlanStatusTexts_data() {
        QTest::addColumn<PlanCounts>("counts");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty list") << PlanCounts{} << QString();
        QTest::newRow("still checking")
            << PlanCounts{.files = 5, .planned = 2, .up_to_date = 0, .to_convert = 2}
            << QStringLiteral("5 files, checking 3 more…");
        QTest::newRow("planned, one")
            << PlanCounts{.files = 1, .planned = 1, .up_to_date = 1, .to_convert = 0}
            << QStringLiteral("1 file, 1 up to date, 0 would be converted");
        QTest::newRow("planned, some not convertible")
            << PlanCounts{.files = 4, .planned = 4, .up_to_date = 0, .to_convert = 3}
            << QStringLiteral("4 files, 0 up to date, 3 would be converted");
    }
    void PlanStatusTexts() {
        QFETCH(PlanCounts, counts);
        QFETCH(QString, text);
        QCOMPARE(PlanStatusText(counts), text);
    }

    // TimeLeft takes the average time per ended file and multiplies it by the files not yet ended,
    // rounding up. 3001 ms over 4 ended files is about 750 ms each, and 1 file left rounds up to 1
    // s. 60000 ms over 10 files is 6 s each, and 30 left makes 180 s, shown as 3 minutes. With
    // nothing ended there is no estimate. With 0 s left, no estimate part is written.
    void RunStatusTexts_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("total");
        QTest::addColumn<milliseconds>("elapsed");
        QTest::addColumn<std::optional<seconds>>("left");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing ended: no estimate")
            << 0 << 0 << 10 << milliseconds(5000) << std::optional<seconds>()
            << QStringLiteral("0 of 10 done");
        QTest::newRow("a second left, rounded up")
            << 3 << 1 << 5 << milliseconds(3001) << std::optional(seconds(1))
            << QStringLiteral("3 of 5 done, 1 failed, about 1 second left");
        QTest::newRow("minutes") << 10 << 0 << 40 << milliseconds(60000)
                                 << std::optional(seconds(180))
                                 << QStringLiteral("10 of 40 done, about 3 minutes left");
        QTest::newRow("all ended") << 1 << 1 << 2 << milliseconds(100) << std::optional(seconds(0))
                                   << QStringLiteral("1 of 2 done, 1 failed");
    }
    void RunStatusTexts() {
        QFETCH(int, done);
        QFETCH(int, failed);
        QFETCH(int, total);
        QFETCH(milliseconds, elapsed);
        QFETCH(std::optional<seconds>, left);
        QFETCH(QString, text);
        // Failed files count as ended for the estimate, the same as converted ones.
        QCOMPARE(TimeLeft(elapsed, done + failed, total), left);
        QCOMPARE(RunStatusText(done, failed, total, left), text);
    }

  private:
    // Declared before started_, so members are destroyed in reverse order and the window goes
    // before the translations it uses.
    std::optional<Translations> english_;
    std::optional<StartedWindow> started_;
};

QTEST_MAIN(MainWindowPlanTest)
#include "main_window_plan_test.moc"
