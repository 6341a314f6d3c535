/*
 * Translates between the converter's command line and a Request, in both directions.
 * ParseCommandLine moves one shared cursor over the arguments: free switches, found through the
 * kSwitches table by TakeSwitches, may stand before and between a group's options, while the
 * options of each output group must come in a fixed order. The first output group lives in the
 * Request's own fields and any further groups in more_outputs; OutputGroups and SetFirstOutput
 * convert between that split and a plain list. ToArguments and ShownCommandLine rebuild a command
 * line through SwitchArguments and GroupArguments, and UsageText builds the usage from the same
 * table.
 */
#include "contract/converter_request.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "contract/limits.h"

namespace contract {
namespace {

// Whole decimal number; saturates instead of overflowing so a long digit string stays "too big".
bool ParseDigits(std::string_view text, std::uint64_t& value) {
    // Empty text fails, so a missing value or a bare "-" quality is refused here; the 40-character
    // cap bounds the loop.
    if (text.empty() || text.size() > 40) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        // Clamping at one billion after each digit keeps value * 10 far below the 64-bit limit:
        // "12345678901" reaches 1234567890, then clamps to 1000000000 and stays there, still
        // failing a bound such as -threads' 2 or clamped to 100 as a quality.
        value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(c - '0'), 1'000'000'000);
    }
    return true;
}

bool ParseSide(std::string_view text, std::uint32_t& side) {
    std::uint64_t value = 0;
    // 0 passes this check and becomes 1 below, which is why the error text says "from 0".
    if (!ParseDigits(text, value) || value > kMaxSide) {
        return false;
    }
    // A tiny source at 1 % still gets a picture.
    side = static_cast<std::uint32_t>(std::max<std::uint64_t>(value, 1));
    return true;
}

bool ParseQuality(std::string_view text, int& quality) {
    // A leading '-' counts only before digits: "-5" gives quality 1, while "-" alone leaves empty
    // text and fails.
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t value = 0;
    if (!ParseDigits(negative ? text.substr(1) : text, value)) {
        return false;
    }
    // Out-of-range qualities are clamped, not refused: "0" gives 1 and "250" gives 100.
    quality = negative ? 1 : static_cast<int>(std::clamp<std::uint64_t>(value, 1, 100));
    return true;
}

bool TakeNeverReplace(Request& request, const std::string_view*, std::string&) {
    request.never_replace = true;
    return true;
}

bool TakeReplaceOwn(Request& request, const std::string_view*, std::string&) {
    request.replace_own = true;
    return true;
}

bool TakeSkipCurrent(Request& request, const std::string_view*, std::string&) {
    request.skip_current = true;
    return true;
}

bool TakeThreads(Request& request, const std::string_view* value, std::string& error) {
    std::uint64_t threads = 0;
    // value is null when -threads is the last argument; anything but 1 or 2, such as "0" or "3",
    // is refused with the same message.
    if (value == nullptr || !ParseDigits(*value, threads) || threads < 1 || threads > 2) {
        error = "-threads takes 1 or 2";
        return false;
    }
    request.threads = static_cast<int>(threads);
    return true;
}

bool TakeMarkSource(Request& request, const std::string_view* value, std::string& error) {
    if (value == nullptr || value->empty()) {
        error = "-mark-source takes a file name";
        return false;
    }
    request.mark_source = std::string(*value);
    return true;
}

bool TakeSweep(Request& request, const std::string_view*, std::string&) {
    request.sweep = true;
    return true;
}

bool TakeMetadata(Request& request, const std::string_view* value, std::string& error) {
    // A missing value and a word ParseMetadataMode does not accept end in the same error.
    const std::optional<MetadataMode> mode =
        value != nullptr ? ParseMetadataMode(*value) : std::nullopt;
    if (!mode) {
        error = "-metadata takes profile, no-location or all";
        return false;
    }
    request.metadata = *mode;
    return true;
}

bool TakeKeepDate(Request& request, const std::string_view*, std::string&) {
    request.keep_date = true;
    return true;
}

bool TakeWithin(Request& request, const std::string_view* value, std::string& error) {
    if (value == nullptr || value->empty()) {
        error = "-within takes a folder name";
        return false;
    }
    request.within = std::string(*value);
    return true;
}

// Each entry gives the name, which of the three usage synopsis lines it joins, its synopsis, its
// help, whether it takes a value and its take function. Entries without a take function (-thumb,
// -fit, -q, -format, -max-kb, -o) are read by ParseCommandLine in their fixed places and appear
// here only for the usage text. Array order sets the help order and the index into the seen flags.
constexpr std::array<Switch, 15> kSwitches = {{
    {"-n", 0, "[-n | -replace-own]",
     "-n: never replace anything at OUTPUT (exit 3 when it exists).\n", false, TakeNeverReplace},
    {"-replace-own", 0, "",
     "-replace-own: replace only an unchanged thumbnail of the same source (exit 3\n"
     "otherwise); a file that came in its way meanwhile is kept as \"OUTPUT (n)\".\n",
     false, TakeReplaceOwn},
    {"-skip-current", 1, "[-skip-current]",
     "-skip-current: with -replace-own, write nothing and exit 0 when OUTPUT already holds\n"
     "a thumbnail of INPUT made with the same size, quality, metadata and -keep-date from\n"
     "INPUT at its present size and modification time; says so in one line on stdout.\n",
     false, TakeSkipCurrent},
    {"-threads", 0, "[-threads N]",
     "-threads N: 1 works on one thread, 2 (the default) overlaps decoding and encoding.\n", true,
     TakeThreads},
    {"-mark-source", 0, "[-mark-source PATH]",
     "-mark-source PATH: the source the thumbnail's mark names (default: INPUT); the mark\n"
     "is a comment \"Marrowlake Imaging thumbnail\", a digest of the canonical path and a\n"
     "digest of the thumbnail's own bytes.\n",
     true, TakeMarkSource},
    {"-sweep", 0, "[-sweep]",
     "-sweep: first remove the temporary files (.marrowlake-tmp-*) that killed converters\n"
     "left in OUTPUT's folder.\n",
     false, TakeSweep},
    {"-thumb", 2, "(-thumb | -fit) WIDTH HEIGHT", ""},
    {"-fit", 2, "",
     "-fit WIDTH HEIGHT: as large as fits within WIDTH x HEIGHT as the picture is shown,\n"
     "keeping its proportions and never enlarging it (the other side rounded, at least 1).\n"},
    {"-metadata", 1, "[-metadata profile|no-location|all]",
     "-metadata: profile (the default) keeps the colour profile only; no-location also\n"
     "keeps EXIF less its GPS data, maker notes and preview; all also keeps EXIF less its\n"
     "preview, XMP, IPTC and comments. The orientation is always upright.\n",
     true, TakeMetadata},
    {"-keep-date", 1, "[-keep-date]", "-keep-date: OUTPUT gets INPUT's modification time.\n", false,
     TakeKeepDate},
    {"-within", 1, "[-within FOLDER]",
     "-within FOLDER: OUTPUT lies below FOLDER; each folder between them is opened without\n"
     "following a symbolic link and made when missing, and OUTPUT is written in the folder so\n"
     "opened (exit 3 when one is a link or not a folder).\n",
     true, TakeWithin},
    {"-q", 2, "-q QUALITY", ""},
    {"-format", 2, "[-format jpeg|webp]",
     "-format: jpeg (the default) or webp, a lossy WebP at QUALITY with the same\n"
     "profile, metadata and mark.\n"},
    {"-max-kb", 2, "[-max-kb N]",
     "-max-kb N: the highest quality up to QUALITY whose OUTPUT fits in N x 1024 bytes;\n"
     "when even quality 1 does not fit, that smallest one is written with a warning.\n"},
    {"-o", 2, "-o OUTPUT", ""},
}};

// Takes the switches that may stand anywhere among the options, each at most once; false with
// `error` set when one is wrong. Stops at the first argument that is not one of them.
bool TakeSwitches(std::span<const std::string_view> args, std::size_t& i, Request& request,
                  std::array<bool, kSwitches.size()>& seen, std::string& error) {
    // i belongs to the caller, so on return it points at the first argument that is not a free
    // switch, such as -q or INPUT.
    while (i < args.size()) {
        // Only entries with a take function match, so a group option such as -q ends the loop
        // instead of being taken here.
        const auto* found = std::find_if(kSwitches.begin(), kSwitches.end(), [&](const Switch& s) {
            return s.take != nullptr && s.name == args[i];
        });
        if (found == kSwitches.end()) {
            return true;
        }
        // The flag is indexed by table position and lasts the whole parse, so -keep-date before
        // the first group and again inside a later group is "given twice".
        bool& seen_before = seen[static_cast<std::size_t>(found - kSwitches.begin())];
        if (seen_before) {
            error = std::string(found->name) + " given twice";
            return false;
        }
        seen_before = true;
        // When a value-taking switch is the last argument, value is null and the take function
        // reports its own error.
        const std::string_view* value =
            found->takes_value && i + 1 < args.size() ? &args[i + 1] : nullptr;
        if (!found->take(request, value, error)) {
            return false;
        }
        // A successful take has used the value as well, so the cursor steps over both.
        i += found->takes_value ? 2 : 1;
    }
    return true;
}

// Only the error is set; the request and action stay as a default ParsedCommandLine has them.
ParsedCommandLine UsageError(std::string error) {
    ParsedCommandLine parsed;
    parsed.error = std::move(error);
    return parsed;
}

// The switches that differ from the converter's defaults, in the order the window has always
// given them.
std::vector<std::string> SwitchArguments(const Request& request) {
    // ParseCommandLine accepts these switches anywhere, so this fixed order is one valid spelling
    // of them; default values are left out, and parsing the result gives the defaults back.
    std::vector<std::string> args;
    if (request.sweep) {
        args.emplace_back("-sweep");
    }
    if (request.never_replace) {
        args.emplace_back("-n");
    }
    if (request.replace_own) {
        args.emplace_back("-replace-own");
    }
    if (request.skip_current) {
        args.emplace_back("-skip-current");
    }
    // Compared with a fresh Request, so this follows whatever default Request declares for
    // threads.
    if (request.threads != Request().threads) {
        args.insert(args.end(), {"-threads", std::to_string(request.threads)});
    }
    if (!request.mark_source.empty()) {
        args.insert(args.end(), {"-mark-source", request.mark_source});
    }
    // kProfile is the default named in the help text, so it is never written out.
    if (request.metadata != MetadataMode::kProfile) {
        args.insert(args.end(), {"-metadata", std::string(WordOf(request.metadata))});
    }
    if (request.keep_date) {
        args.emplace_back("-keep-date");
    }
    if (!request.within.empty()) {
        args.insert(args.end(), {"-within", request.within});
    }
    return args;
}

// One group's arguments; `output` as it is to be shown.
std::vector<std::string> GroupArguments(const OutputGroup& group, std::string output) {
    // Emits the group's options in exactly the order the parser's group reader demands: size, -q,
    // the optional -format and -max-kb, then -o.
    std::vector<std::string> args = {group.fit ? "-fit" : "-thumb", std::to_string(group.width),
                                     std::to_string(group.height), "-q",
                                     std::to_string(group.quality)};
    if (group.format == OutputFormat::kWebp) {
        args.insert(args.end(), {"-format", "webp"});
    }
    // 0 stands for no limit; the parser refuses -max-kb 0, so the two cannot be confused.
    if (group.max_kb != 0) {
        args.insert(args.end(), {"-max-kb", std::to_string(group.max_kb)});
    }
    args.insert(args.end(), {"-o", std::move(output)});
    return args;
}

// Every group's arguments, each OUTPUT passed through `shown`.
template <typename Shown>
void AddGroups(const Request& request, Shown shown, std::vector<std::string>& args) {
    // OutputGroups puts the request's own group ahead of more_outputs, so the first -thumb or -fit
    // on the line is the one a parse stores back with SetFirstOutput.
    for (const OutputGroup& group : OutputGroups(request)) {
        const std::vector<std::string> each = GroupArguments(group, shown(group.output));
        args.insert(args.end(), each.begin(), each.end());
    }
}

// Used only for the displayed line; ToArguments passes every name unquoted as its own argument.
std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace

std::span<const Switch> Switches() {
    return kSwitches;
}

// The first group is spread over the request's own fields rather than kept in more_outputs; this
// rebuilds it as element 0 so callers can treat every output alike.
std::vector<OutputGroup> OutputGroups(const Request& request) {
    std::vector<OutputGroup> groups = {{.width = request.width,
                                        .height = request.height,
                                        .fit = request.fit,
                                        .quality = request.quality,
                                        .max_kb = request.max_kb,
                                        .output = request.output,
                                        .format = request.format}};
    groups.insert(groups.end(), request.more_outputs.begin(), request.more_outputs.end());
    return groups;
}

// The reverse of OutputGroups' first element: copies each group field onto the request,
// overwriting whatever first output it held.
void SetFirstOutput(Request& request, const OutputGroup& group) {
    request.width = group.width;
    request.height = group.height;
    request.fit = group.fit;
    request.quality = group.quality;
    request.max_kb = group.max_kb;
    request.format = group.format;
    request.output = group.output;
}

std::vector<std::string> ToArguments(const Request& request) {
    std::vector<std::string> args = SwitchArguments(request);
    AddGroups(
        request, [](const std::string& output) { return output; }, args);
    // "--" ends the options, so an INPUT that begins with '-' is still read as the input.
    args.insert(args.end(), {"--", request.input});
    return args;
}

// Builds a readable line such as "conv" -sweep -thumb 160 120 -q 85 "out.jpg" "in.jpg": the
// converter, each OUTPUT and INPUT are quoted, switch values such as -within's are not, and no
// "--" precedes INPUT.
std::string ShownCommandLine(std::string_view converter, const Request& request) {
    std::string line = Quoted(converter);
    std::vector<std::string> args = SwitchArguments(request);
    AddGroups(request, Quoted, args);
    args.push_back(Quoted(request.input));
    for (const std::string& arg : args) {
        line += ' ' + arg;
    }
    return line;
}

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine parsed;
    // --help and --version count only as the sole argument; anywhere else the group reader refuses
    // them, since a group must come first.
    if (args.size() == 1 && args[0] == "--help") {
        parsed.action = ParsedCommandLine::Action::kHelp;
        return parsed;
    }
    if (args.size() == 1 && args[0] == "--version") {
        parsed.action = ParsedCommandLine::Action::kVersion;
        return parsed;
    }
    std::size_t i = 0;
    Request& request = parsed.request;
    // One flag per table entry, shared by every TakeSwitches call in this parse.
    std::array<bool, kSwitches.size()> seen{};
    std::string switch_error;
    const auto switches = [&] { return TakeSwitches(args, i, request, seen, switch_error); };
    // Checks that args[i] is the option and that at least `values` arguments follow it, then steps
    // past the option only, leaving i on its first value. With "-q" as the last argument, i + 1
    // equals the size, the check fails and the caller reports the missing option instead of
    // reading past the end.
    const auto expect = [&](std::string_view option, std::size_t values) {
        if (i + values >= args.size() || args[i] != option) {
            return false;
        }
        ++i;
        return true;
    };
    // Free switches may stand before the first group.
    if (!switches()) {
        return UsageError(switch_error);
    }
    // One output group: its options in their fixed order, the switches allowed between them.
    const auto group = [&](OutputGroup& out, std::string& error) {
        // -fit is -thumb's other form: the same two sides, read as a box.
        out.fit = i < args.size() && args[i] == "-fit";
        // expect is asked for the form actually seen, so either form at args[i] passes and only a
        // missing one reports this error.
        if (!expect(out.fit ? "-fit" : "-thumb", 2)) {
            error = "expected -thumb or -fit WIDTH HEIGHT first";
            return false;
        }
        // Both sides are present here because expect asked for two values after the option.
        if (!ParseSide(args[i], out.width) || !ParseSide(args[i + 1], out.height)) {
            error = "width and height must be whole numbers from 0 to " + std::to_string(kMaxSide);
            return false;
        }
        i += 2;
        // Free switches may follow each of the group's options, e.g. "-q 85 -keep-date -o
        // out.jpg".
        if (!switches()) {
            error = switch_error;
            return false;
        }
        if (!expect("-q", 1)) {
            error = "expected -q QUALITY after the size";
            return false;
        }
        if (!ParseQuality(args[i], out.quality)) {
            error = "quality must be a whole number";
            return false;
        }
        ++i;
        if (!switches()) {
            error = switch_error;
            return false;
        }
        // -format and -max-kb are optional but only in this order: "-max-kb 50 -format webp"
        // leaves -format where -o is expected and fails with the -o message.
        if (expect("-format", 1)) {
            if (args[i] != "jpeg" && args[i] != "webp") {
                error = "-format takes jpeg or webp";
                return false;
            }
            out.format = args[i] == "webp" ? OutputFormat::kWebp : OutputFormat::kJpeg;
            ++i;
            if (!switches()) {
                error = switch_error;
                return false;
            }
        }
        // Unlike quality, the limit is refused outside 1 to kMaxKb rather than clamped;
        // ParseDigits' saturation keeps an overlong number above the bound.
        if (expect("-max-kb", 1)) {
            std::uint64_t kb = 0;
            if (!ParseDigits(args[i], kb) || kb < 1 || kb > kMaxKb) {
                error = "-max-kb takes a whole number from 1 to " + std::to_string(kMaxKb);
                return false;
            }
            out.max_kb = static_cast<std::uint32_t>(kb);
            ++i;
            if (!switches()) {
                error = switch_error;
                return false;
            }
        }
        // -o ends the group; its value is taken as it stands, and an empty one passes here to be
        // refused by the empty-name check below.
        if (!expect("-o", 1)) {
            error = "expected -o OUTPUT after the quality";
            return false;
        }
        out.output = std::string(args[i]);
        ++i;
        if (!switches()) {
            error = switch_error;
            return false;
        }
        return true;
    };
    std::string group_error;
    OutputGroup first;
    if (!group(first, group_error)) {
        return UsageError(group_error);
    }
    SetFirstOutput(request, first);
    // A further group begins only at -thumb or -fit; anything else ends the groups and is read
    // below as "--" or INPUT.
    while (i < args.size() && (args[i] == "-thumb" || args[i] == "-fit")) {
        OutputGroup more;
        if (!group(more, group_error)) {
            return UsageError(group_error);
        }
        request.more_outputs.push_back(std::move(more));
    }
    // These pairings are checked only after every group is read, since the switches may stand in
    // any order.
    if (request.never_replace && request.replace_own) {
        return UsageError("-n and -replace-own exclude each other");
    }
    if (request.skip_current && !request.replace_own) {
        return UsageError("-skip-current needs -replace-own");
    }
    // "--" is optional; without it an argument such as "-x" is refused, while a bare "-" has size
    // 1 and is accepted as INPUT.
    if (i < args.size() && args[i] == "--") {
        ++i;
    } else if (i < args.size() && args[i].size() > 1 && args[i].front() == '-') {
        return UsageError("unknown option (put -- before an input name that starts with -)");
    }
    // Exactly one argument must remain: none gives "missing INPUT", two or more give "more than
    // one INPUT".
    if (i + 1 != args.size()) {
        return UsageError(i == args.size() ? "missing INPUT" : "more than one INPUT");
    }
    request.input = std::string(args[i]);
    const std::vector<OutputGroup> outputs = OutputGroups(request);
    // The groups are rebuilt through OutputGroups so the first group, held in the request's own
    // fields, is checked along with the rest.
    if (request.input.empty() ||
        std::any_of(outputs.begin(), outputs.end(),
                    [](const OutputGroup& out) { return out.output.empty(); })) {
        return UsageError("empty file name");
    }
    // Each OUTPUT is compared as plain text with those before it, so "a.jpg" twice is refused
    // while "a.jpg" and "./a.jpg" both pass.
    for (auto each = outputs.begin(); each != outputs.end(); ++each) {
        if (std::any_of(outputs.begin(), each,
                        [&each](const OutputGroup& out) { return out.output == each->output; })) {
            return UsageError("the same OUTPUT given twice");
        }
    }
    // The action becomes kConvert only once every check above has passed.
    parsed.action = ParsedCommandLine::Action::kConvert;
    return parsed;
}

// Keeps what follows the last '/': "/usr/bin/conv" gives "conv", while a null argv0 or a path
// ending in '/' gives "thumbnailer". The result points into argv0's own characters.
std::string_view ProgramName(const char* argv0) {
    const std::string_view path = argv0 != nullptr ? argv0 : "";
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string_view("thumbnailer") : name;
}

std::string UsageText(std::string_view program) {
    const std::string lead = "Usage: " + std::string(program) + " ";
    // The synopsis's later lines line up under the first's options.
    const std::string indent(lead.size(), ' ');
    // Each synopsis joins lines[each.line] in table order, separated by single spaces; entries
    // with an empty synopsis, such as -replace-own and -fit, are covered by a neighbour's. Help
    // texts are gathered in the same order.
    std::array<std::string, 3> lines;
    std::string help;
    for (const Switch& each : kSwitches) {
        if (!each.synopsis.empty()) {
            std::string& line = lines[static_cast<std::size_t>(each.line)];
            if (!line.empty()) {
                line += ' ';
            }
            line += each.synopsis;
        }
        help += each.help;
    }
    // With program "thumbnailer" the lead "Usage: thumbnailer " is 19 characters, so the second
    // and third synopsis lines start 19 spaces in; the third, holding the group options, ends with
    // the repeated GROUP and INPUT.
    return lead + lines[0] + "\n" + indent + lines[1] + "\n" + indent + lines[2] +
           " [GROUP ...] [--] INPUT\n" +
           "Writes a JPEG of exactly WIDTH x HEIGHT pixels at QUALITY (1-100) made from INPUT\n"
           "(JPEG, PNG or WebP, judged by content), turned upright by its EXIF orientation\n"
           "(HEIGHT x WIDTH for orientations 5 to 8). OUTPUT is replaced atomically; INPUT is\n"
           "never written; only a regular file or a symbolic link at OUTPUT is ever replaced,\n"
           "never a device, FIFO or socket (exit 3).\n"
           "Each GROUP is another (-thumb | -fit) ... -o OUTPUT: INPUT is read once for all of\n"
           "them, each OUTPUT is written by the rules above and a failure names its OUTPUT;\n"
           "the exit status is then the highest of theirs.\n" +
           help +
           "Exit status: 0 written, 1 unusable input, 2 input over a limit, 3 output cannot be\n"
           "written, 4 wrong command line.\n";
}

}  // namespace contract
