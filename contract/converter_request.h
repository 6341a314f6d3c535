// What the window asks of the converter, and the converter's command line that carries it:
// thumbnailer [-n | -replace-own [-skip-current]] [-threads N] [-mark-source PATH] [-sweep]
//             [-metadata MODE] [-keep-date] [-within FOLDER] GROUP [GROUP ...] [--] INPUT,
//             where a GROUP is (-thumb W H | -fit W H) -q Q [-format jpeg|webp] [-max-kb N]
//             -o OUTPUT: one output each, all made from one read of INPUT.
// The parser, the usage text and the man page's list of options come from one table of
// switches; ToArguments is the one builder, and a test hands every request the window can build
// to the parser.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "contract/metadata_mode.h"

namespace contract {

// The file format of an output (-format).
enum class OutputFormat { kJpeg, kWebp };

// One output of a call beyond the first: what the first one's fields of Request say for it.
struct OutputGroup {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    bool fit = false;
    int quality = 85;
    std::uint32_t max_kb = 0;  // -max-kb: at most this many KiB; 0: no cap
    std::string output;
    OutputFormat format = OutputFormat::kJpeg;

    friend bool operator==(const OutputGroup&, const OutputGroup&) = default;
};

struct Request {
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    int quality = 85;
    std::string output;
    std::string input;
    bool never_replace = false;  // -n: OUTPUT must not exist, and nothing there is replaced
    // -replace-own: only a thumbnail of the same source (by its mark) at OUTPUT is replaced
    bool replace_own = false;
    int threads = 2;  // -threads: 1 keeps the whole conversion on one thread
    // -mark-source: the source the mark names, when it is not INPUT (a copy of it, say)
    std::string mark_source;
    // -sweep: first remove the temporary files killed converters left in OUTPUT's folder
    bool sweep = false;
    bool fit = false;  // -fit: width x height is a box the picture as shown fits in
    MetadataMode metadata = MetadataMode::kProfile;  // -metadata
    bool keep_date = false;  // -keep-date: the output gets the input's modification time
    // -within: the folder OUTPUT lies below; the folders between them are opened one by one
    // without following a symbolic link, so none swapped for a link leads the output elsewhere
    std::string within;
    // -max-kb of the first output: the highest quality up to `quality` whose file fits in this
    // many KiB; 0: no cap
    std::uint32_t max_kb = 0;
    OutputFormat format = OutputFormat::kJpeg;  // -format of the first output
    // The groups after the first, in the order given; each is written from the same read.
    std::vector<OutputGroup> more_outputs;
    // -skip-current (with -replace-own): nothing is written when OUTPUT already holds a current
    // thumbnail of INPUT for this request (contract/up_to_date.h)
    bool skip_current = false;

    friend bool operator==(const Request&, const Request&) = default;
};

// Every output of the request, the first (Request's own fields) first.
std::vector<OutputGroup> OutputGroups(const Request& request);

// Makes `group` the request's first output (its own fields), leaving the others as they are.
void SetFirstOutput(Request& request, const OutputGroup& group);

// One switch of the command line, as the usage text shows it.
struct Switch {
    std::string_view name;
    // Which line of the usage's synopsis shows it: 0 and 1 for the switches that may stand
    // anywhere before INPUT, 2 for the options of an output group.
    int line = 0;
    // Its part of that line; empty for an alternative shown with the switch before it.
    std::string_view synopsis;
    // Its explanation in the usage text (whole lines); empty when the synopsis says it all.
    std::string_view help;
    // For a switch that may stand anywhere: whether a value follows it, and how the parser
    // takes it into the request (false with the error set when the value is wrong or missing,
    // `value` then null). Null for the options taken in their fixed order.
    bool takes_value = false;
    bool (*take)(Request& request, const std::string_view* value, std::string& error) = nullptr;
};

// Every switch, in the order the usage text explains them.
std::span<const Switch> Switches();

// The arguments that carry `request`, without the program: the switches that differ from the
// converter's defaults, then each output's -thumb (or -fit), -q, -max-kb when set, -o, and "--"
// before INPUT, so that an input whose name starts with "-" is never read as an option.
std::vector<std::string> ToArguments(const Request& request);

// The command line for display: the converter's path and the file names between double
// quotes (never escaped), without "--".
std::string ShownCommandLine(std::string_view converter, const Request& request);

// The largest -max-kb: a thumbnail of ours is never larger (kLargestThumbnail).
inline constexpr std::uint32_t kMaxKb = 256 * 1024;

struct ParsedCommandLine {
    enum class Action { kConvert, kHelp, kVersion, kUsageError };
    Action action = Action::kUsageError;
    Request request;
    std::string error;  // why the command line is wrong, for kUsageError
};

// -thumb (or -fit), -q and -o are taken in this fixed order and never interpreted beyond it: the
// value after an option is data even when it starts with '-', and `--` before INPUT lets INPUT
// start with '-'. W or H of 0 becomes 1; a sign, a non-digit or a side above kMaxSide is an
// error. Q may carry a minus sign and is clamped to 1..100. The switches -n or -replace-own
// (not both), -skip-current (only with -replace-own), -threads N (N = 1 or 2), -mark-source
// PATH, -sweep, -metadata MODE (profile, no-location, all), -keep-date and -within FOLDER may
// stand before, between or after those groups, at most once each, but not after `--`. After the
// first group's OUTPUT more groups may follow, each (-thumb | -fit) W H -q Q [-format jpeg|webp]
// [-max-kb N] -o OUTPUT; -max-kb takes 1 to kMaxKb, and no OUTPUT may be named twice. `--help`
// and `--version` stand alone.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The name the program was started as (the last part of argv[0]): "marrowlake-thumbnailer"
// when installed, "thumbnailer" in the build tree and the window's runs; "thumbnailer" when
// argv[0] is empty or missing. It begins the usage, the version and every error line.
std::string_view ProgramName(const char* argv0);

// The text of --help: the synopsis and the explanations of Switches().
std::string UsageText(std::string_view program);

}  // namespace contract
