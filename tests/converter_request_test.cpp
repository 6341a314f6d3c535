// The converter's request between the window and the converter: every request the window can
// build reaches the converter's parser as the window meant it, and every switch of the table is
// in the usage text and the man page.
#include <QFile>
#include <QTest>

#include <string>
#include <string_view>
#include <vector>

#include "contract/converter_request.h"
#include "contract/limits.h"
#include "contract/metadata_mode.h"
#include "convert/converter.h"

using namespace marrowlake;

namespace {

// The request the converter parses from the arguments the window starts it with.
contract::ParsedCommandLine ParsedByConverter(const ConverterCall& call) {
    std::vector<std::string> arguments;
    for (const QString& argument : ConverterArguments(call)) {
        arguments.push_back(QFile::encodeName(argument).toStdString());
    }
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return contract::ParseCommandLine(views);
}

}  // namespace

class ConverterRequestTest : public QObject {
    Q_OBJECT

  private slots:
    // Every combination of what the run sets, with names that look like options, hold spaces,
    // control characters or other scripts, and sides at the edges.
    void EveryRequestOfTheWindowParsesBackEqual() {
        const QStringList names = {QStringLiteral("/in/a.jpg"),
                                   QStringLiteral("-n"),
                                   QStringLiteral("--"),
                                   QStringLiteral("-dash.jpg"),
                                   QStringLiteral("/in/a b\nc.jpg"),
                                   QStringLiteral("/in/é 写真.JPG")};
        const QStringList metadata = {QString(), QStringLiteral("no-location"),
                                      QStringLiteral("all")};
        struct Size {
            int width;
            int height;
        };
        const Size sizes[] = {{0, 0}, {1, 65500}, {320, 240}};
        int checked = 0;
        for (int bits = 0; bits < 32; ++bits) {
            for (const QString& mode : metadata) {
                for (const Size size : sizes) {
                    for (const QString& name : names) {
                        // Every field of the call is set here; a field added to ConverterCall
                        // breaks the line after this one until it is.
                        ConverterCall call{.converter_path = QStringLiteral("/c/thumbnailer"),
                                           .width = size.width,
                                           .height = size.height,
                                           .quality = 1 + bits * 3,
                                           .output_path = name + QStringLiteral(".out.jpg"),
                                           .source_path = name,
                                           .never_replace = (bits & 1) != 0,
                                           .threads = (bits & 2) != 0 ? 1 : 2,
                                           .sweep = (bits & 4) != 0,
                                           .fit = (bits & 8) != 0,
                                           .metadata = mode,
                                           .keep_date = (bits & 16) != 0,
                                           .within = (bits & 8) != 0 ? name : QString()};
                        [[maybe_unused]] const auto& [converter_path, width, height, quality,
                                                      output_path, source_path, never_replace,
                                                      threads, sweep, fit, metadata_word, keep_date,
                                                      within] = call;
                        const contract::ParsedCommandLine parsed = ParsedByConverter(call);
                        QCOMPARE(parsed.error, std::string());
                        QCOMPARE(parsed.action, contract::ParsedCommandLine::Action::kConvert);
                        contract::Request expected = ConverterRequest(call);
                        // The converter makes a side of 0 into 1 (a tiny source at 1 %).
                        expected.width = std::max(expected.width, 1U);
                        expected.height = std::max(expected.height, 1U);
                        QVERIFY2(parsed.request == expected,
                                 qPrintable(ConverterArguments(call).join(QLatin1Char(' '))));
                        ++checked;
                    }
                }
            }
        }
        QCOMPARE(checked, 32 * 3 * 3 * 6);
    }

    // The request's fields reach the command line: a builder that dropped one would still parse.
    void EachSettingChangesTheArguments() {
        const ConverterCall plain{QStringLiteral("/c/t"), 10, 10, 85, "/o.jpg", "/i.jpg"};
        const QStringList base = ConverterArguments(plain);
        const auto differs = [&base](const ConverterCall& call) {
            return ConverterArguments(call) != base;
        };
        ConverterCall call = plain;
        call.never_replace = true;
        QVERIFY(differs(call));
        call = plain;
        call.threads = 1;
        QVERIFY(differs(call));
        call = plain;
        call.sweep = true;
        QVERIFY(differs(call));
        call = plain;
        call.fit = true;
        QVERIFY(differs(call));
        call = plain;
        call.metadata = QStringLiteral("all");
        QVERIFY(differs(call));
        call = plain;
        call.keep_date = true;
        QVERIFY(differs(call));
        call = plain;
        call.within = QStringLiteral("/");
        QVERIFY(differs(call));
    }

    // A request with every field away from its default parses back equal, the converter's own
    // -mark-source included, which the window never gives; -n and -replace-own with
    // -skip-current exclude each other, so each is away from its default in one of two passes.
    void EveryFieldParsesBack() {
        contract::Request request;
        // Names every field: a field added to the request breaks this line until it is set
        // below, so a new switch cannot stay out of the round trip.
        auto& [width, height, quality, output, input, never_replace, replace_own, threads,
               mark_source, sweep, fit, metadata, keep_date, within, max_kb, format, more_outputs,
               skip_current] = request;
        width = 65500;
        height = 1;
        quality = 100;
        output = "-o";
        input = "-";
        never_replace = true;
        replace_own = false;
        threads = 1;
        mark_source = "/a/-b.jpg";
        sweep = true;
        fit = true;
        metadata = contract::MetadataMode::kNoLocation;
        keep_date = true;
        within = "-";
        max_kb = contract::kMaxKb;
        format = contract::OutputFormat::kWebp;
        // Every field of a further group too, with names that look like the options around it.
        more_outputs = {
            {.width = 1, .height = 2, .fit = true, .quality = 1, .max_kb = 1, .output = "-thumb"},
            {.width = 7,
             .height = 65500,
             .fit = false,
             .quality = 50,
             .max_kb = 0,
             .output = "--"}};
        for (const bool skipping : {false, true}) {
            never_replace = !skipping;
            replace_own = skipping;
            skip_current = skipping;
            const std::vector<std::string> arguments = contract::ToArguments(request);
            const std::vector<std::string_view> views(arguments.begin(), arguments.end());
            const contract::ParsedCommandLine parsed = contract::ParseCommandLine(views);
            QCOMPARE(parsed.error, std::string());
            QVERIFY(parsed.request == request);
            QVERIFY(parsed.request != contract::Request());
        }
    }

    // Further output groups: what is taken, and what is refused with which words.
    void SeveralGroups_data() {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("error");  // empty: parsed
        QTest::addColumn<int>("outputs");
        QTest::newRow("one") << "-thumb 2 3 -q 9 -o a i"
                             << "" << 1;
        QTest::newRow("three, switches between")
            << "-thumb 2 3 -q 9 -o a -sweep -fit 4 5 -q 1 -max-kb 7 -o b -n "
               "-thumb 1 1 -q 100 -o c -- i"
            << "" << 3;
        QTest::newRow("capped alone") << "-fit 9 9 -q 80 -max-kb 1 -o a i"
                                      << "" << 1;
        QTest::newRow("same output twice") << "-thumb 2 3 -q 9 -o a -thumb 1 1 -q 9 -o a i"
                                           << "the same OUTPUT given twice" << 0;
        QTest::newRow("cap of 0") << "-thumb 2 3 -q 9 -max-kb 0 -o a i"
                                  << "-max-kb takes a whole number from 1 to 262144" << 0;
        QTest::newRow("cap too large") << "-thumb 2 3 -q 9 -max-kb 262145 -o a i"
                                       << "-max-kb takes a whole number from 1 to 262144" << 0;
        QTest::newRow("cap before quality") << "-thumb 2 3 -max-kb 5 -q 9 -o a i"
                                            << "expected -q QUALITY after the size" << 0;
        QTest::newRow("webp, capped") << "-fit 9 9 -q 80 -format webp -max-kb 3 -o a i"
                                      << "" << 1;
        QTest::newRow("an unknown format") << "-fit 9 9 -q 80 -format png -o a i"
                                           << "-format takes jpeg or webp" << 0;
        QTest::newRow("format after the cap") << "-fit 9 9 -q 80 -max-kb 3 -format webp -o a i"
                                              << "expected -o OUTPUT after the quality" << 0;
        QTest::newRow("cap twice") << "-thumb 2 3 -q 9 -max-kb 5 -max-kb 5 -o a i"
                                   << "expected -o OUTPUT after the quality" << 0;
        QTest::newRow("second group cut short") << "-thumb 2 3 -q 9 -o a -thumb 1 1 -q 9 i"
                                                << "expected -o OUTPUT after the quality" << 0;
        QTest::newRow("second group empty output") << "-thumb 2 3 -q 9 -o a -thumb 1 1 -q 9 -o  i"
                                                   << "empty file name" << 0;
    }

    void SeveralGroups() {
        QFETCH(QString, arguments);
        QFETCH(QString, error);
        QFETCH(int, outputs);
        // Split on single spaces, so that two in a row give an empty argument.
        std::vector<std::string> words;
        for (const QString& word : arguments.split(QLatin1Char(' '))) {
            words.push_back(word.toStdString());
        }
        const std::vector<std::string_view> views(words.begin(), words.end());
        const contract::ParsedCommandLine parsed = contract::ParseCommandLine(views);
        QCOMPARE(QString::fromStdString(parsed.error), error);
        if (error.isEmpty()) {
            QCOMPARE(contract::OutputGroups(parsed.request).size(), std::size_t(outputs));
            // What parsed comes back as the same arguments.
            const std::vector<std::string> again = contract::ToArguments(parsed.request);
            const std::vector<std::string_view> again_views(again.begin(), again.end());
            QVERIFY(contract::ParseCommandLine(again_views).request == parsed.request);
        }
    }

    void EverySwitchIsInTheUsageAndTheManPage() {
        const std::string usage = contract::UsageText("thumbnailer");
        QFile page(QStringLiteral(MARROWLAKE_SOURCE_DIR "/docs/man/marrowlake-thumbnailer.1.in"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // roff writes a minus as "\-".
        const QString man =
            QString::fromUtf8(page.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        QVERIFY(!contract::Switches().empty());
        for (const contract::Switch& each : contract::Switches()) {
            const std::string name(each.name);
            QVERIFY2(usage.find(name + ' ') != std::string::npos ||
                         usage.find(name + ']') != std::string::npos ||
                         usage.find(name + ')') != std::string::npos,
                     name.c_str());
            QVERIFY2(man.contains(QStringLiteral(".B ") + QString::fromStdString(name)) ||
                         man.contains(QStringLiteral(".BI ") + QString::fromStdString(name)) ||
                         man.contains(QStringLiteral(".BR ") + QString::fromStdString(name)),
                     name.c_str());
            // A switch explained in the usage text is explained under its own name.
            QVERIFY2(each.help.empty() || each.help.starts_with(each.name), name.c_str());
        }
        for (const contract::MetadataWord& word : contract::MetadataWords()) {
            QVERIFY(usage.find(word.word) != std::string::npos);
            QVERIFY(man.contains(
                QString::fromUtf8(word.word.data(), static_cast<qsizetype>(word.word.size()))));
        }
        // The largest side the parser takes is the one its error names.
        const std::string side = std::to_string(contract::kMaxSide);
        const std::vector<std::string_view> too_wide = {"-thumb", "65501", "1",     "-q",
                                                        "85",     "-o",    "o.jpg", "i.jpg"};
        QVERIFY(contract::ParseCommandLine(too_wide).error.ends_with(side));
        QVERIFY(man.contains(QString::fromStdString("0 to " + side)));
    }
};

QTEST_GUILESS_MAIN(ConverterRequestTest)
#include "converter_request_test.moc"
