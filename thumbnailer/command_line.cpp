/*
 * Parses the converter's arguments in a fixed order: switches, -thumb or -fit with two sides,
 * switches, -q, switches, -o, switches, then an optional -- and exactly one INPUT. Every group of
 * switches goes through TakeSwitches with one shared SeenSwitches record, so a switch repeated in
 * a later group is still caught. Any failure returns a result whose action stays kUsageError with
 * a message, and only a full pass sets kConvert. ProgramName and UsageText build the text shown
 * around those results.
 */
#include "command_line.h"

#include <algorithm>
#include <optional>

#include "converter_limits.h"

namespace thumbnailer {
namespace {

// Whole decimal number; saturates instead of overflowing so a long digit string stays "too big".
bool ParseDigits(std::string_view text, std::uint64_t& value) {
    // More than 40 characters is refused outright; within that, the running value is capped at
    // 1'000'000'000 after each digit, so "99999999999" yields 1'000'000'000 instead of wrapping,
    // and any caller's lower limit still rejects it.
    if (text.empty() || text.size() > 40) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(c - '0'), 1'000'000'000);
    }
    return true;
}

bool ParseSide(std::string_view text, std::uint32_t& side) {
    std::uint64_t value = 0;
    // The limit is kMaxSide from converter_limits.h; "0" passes here and becomes 1 below.
    if (!ParseDigits(text, value) || value > kMaxSide) {
        return false;
    }
    // A tiny source at 1 % still gets a picture.
    side = static_cast<std::uint32_t>(std::max<std::uint64_t>(value, 1));
    return true;
}

bool ParseQuality(std::string_view text, int& quality) {
    // A leading minus makes any digit string mean quality 1, so "-50" gives 1; a bare "-" still
    // fails because ParseDigits refuses the empty rest.
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t value = 0;
    if (!ParseDigits(negative ? text.substr(1) : text, value)) {
        return false;
    }
    // Positive values are clamped, so "0" gives 1 and "250" gives 100.
    quality = negative ? 1 : static_cast<int>(std::clamp<std::uint64_t>(value, 1, 100));
    return true;
}

// Takes the switches that may stand anywhere among the options; false with `error` set when
// one is wrong. Stops at the first argument that is not one of them.
struct SeenSwitches {
    bool n = false;
    bool replace_own = false;
    bool threads = false;
    bool mark_source = false;
    bool sweep = false;
    bool metadata = false;
    bool keep_date = false;
};

// Marks a switch as seen; false with `error` set when it was seen already.
bool FirstTime(bool& seen, std::string_view option, std::string& error) {
    if (seen) {
        error = std::string(option) + " given twice";
        return false;
    }
    seen = true;
    return true;
}

// The photo-library switches (-metadata MODE, -keep-date): kTaken and i moved past it, kNone
// when args[i] is not one of them, kError with `error` set when it is wrong.
enum class Taken { kNone, kTaken, kError };

// Tries -keep-date, then -metadata; for anything else i is left untouched so TakeSwitches can try
// its own switches.
Taken TakeLibrarySwitch(std::span<const std::string_view> args, std::size_t& i, Request& request,
                        SeenSwitches& seen, std::string& error) {
    if (args[i] == "-keep-date") {
        if (!FirstTime(seen.keep_date, "-keep-date", error)) {
            return Taken::kError;
        }
        request.keep_date = true;
        ++i;
        return Taken::kTaken;
    }
    if (args[i] != "-metadata") {
        return Taken::kNone;
    }
    if (!FirstTime(seen.metadata, "-metadata", error)) {
        return Taken::kError;
    }
    // A missing value and an unknown mode both give nullopt and the same message; i moves past
    // both words only once the mode is known.
    const std::optional<MetadataMode> mode =
        i + 1 < args.size() ? ParseMetadataMode(args[i + 1]) : std::nullopt;
    if (!mode) {
        error = "-metadata takes profile, no-location or all";
        return Taken::kError;
    }
    request.metadata = *mode;
    i += 2;
    return Taken::kTaken;
}

bool TakeSwitches(std::span<const std::string_view> args, std::size_t& i, Request& request,
                  SeenSwitches& seen, std::string& error) {
    // Runs until an argument is none of the switches; that argument stays at i for
    // ParseCommandLine, which checks it against the option it expects next.
    while (i < args.size()) {
        if (const Taken taken = TakeLibrarySwitch(args, i, request, seen, error);
            taken != Taken::kNone) {
            if (taken == Taken::kError) {
                return false;
            }
        } else if (args[i] == "-n") {
            if (!FirstTime(seen.n, "-n", error)) {
                return false;
            }
            request.never_replace = true;
            ++i;
        } else if (args[i] == "-threads") {
            std::uint64_t value = 0;
            if (!FirstTime(seen.threads, "-threads", error)) {
                return false;
            }
            // The value must be present and exactly 1 or 2; "3", "0" and "x" all get the same
            // message.
            if (i + 1 >= args.size() || !ParseDigits(args[i + 1], value) || value < 1 ||
                value > 2) {
                error = "-threads takes 1 or 2";
                return false;
            }
            request.threads = static_cast<int>(value);
            i += 2;
        } else if (args[i] == "-replace-own") {
            if (!FirstTime(seen.replace_own, "-replace-own", error)) {
                return false;
            }
            request.replace_own = true;
            ++i;
        } else if (args[i] == "-sweep") {
            if (!FirstTime(seen.sweep, "-sweep", error)) {
                return false;
            }
            request.sweep = true;
            ++i;
        } else if (args[i] == "-mark-source") {
            if (!FirstTime(seen.mark_source, "-mark-source", error)) {
                return false;
            }
            // An empty name counts as missing, so -mark-source "" is refused and
            // request.mark_source stays empty.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "-mark-source takes a file name";
                return false;
            }
            request.mark_source = std::string(args[i + 1]);
            i += 2;
        } else {
            break;
        }
    }
    return true;
}

// Starts from a fresh result so nothing parsed so far, such as sides already read, leaves with the
// error; action keeps its kUsageError default.
ParsedCommandLine UsageError(std::string error) {
    ParsedCommandLine parsed;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine parsed;
    // --help and --version count only as the sole argument; among others they are not recognised
    // and the order checks below reject them.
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
    SeenSwitches seen;
    std::string switch_error;
    // Both lambdas share i, so each step continues where the last stopped; expect(option, n)
    // succeeds only when args[i] is option and n more arguments follow, and then steps past the
    // option alone.
    const auto switches = [&] { return TakeSwitches(args, i, request, seen, switch_error); };
    const auto expect = [&](std::string_view option, std::size_t values) {
        if (i + values >= args.size() || args[i] != option) {
            return false;
        }
        ++i;
        return true;
    };
    if (!switches()) {
        return UsageError(switch_error);
    }
    // -fit is -thumb's other form: the same two sides, read as a box.
    if (i < args.size() && args[i] == "-fit") {
        request.fit = true;
    }
    if (!expect(request.fit ? "-fit" : "-thumb", 2)) {
        return UsageError("expected -thumb or -fit WIDTH HEIGHT first");
    }
    // The sides are read without a check for '-', so "-thumb -5 10" fails here as a non-number
    // rather than as an unknown option.
    if (!ParseSide(args[i], request.width) || !ParseSide(args[i + 1], request.height)) {
        return UsageError("width and height must be whole numbers from 0 to 65500");
    }
    i += 2;
    if (!switches()) {
        return UsageError(switch_error);
    }
    if (!expect("-q", 1)) {
        return UsageError("expected -q QUALITY after the size");
    }
    if (!ParseQuality(args[i], request.quality)) {
        return UsageError("quality must be a whole number");
    }
    ++i;
    if (!switches()) {
        return UsageError(switch_error);
    }
    if (!expect("-o", 1)) {
        return UsageError("expected -o OUTPUT after the quality");
    }
    request.output = std::string(args[i]);
    ++i;
    if (!switches()) {
        return UsageError(switch_error);
    }
    // Checked only after the last switch group, since either switch may appear in any group.
    if (request.never_replace && request.replace_own) {
        return UsageError("-n and -replace-own exclude each other");
    }
    // After -- the next argument is INPUT whatever it is; without it a lone "-" is still taken as
    // INPUT, as only longer words starting with '-' are refused.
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
    // Either name can arrive empty, as -o "" or an empty last argument, since no earlier step
    // checks their contents.
    if (request.input.empty() || request.output.empty()) {
        return UsageError("empty file name");
    }
    parsed.action = ParsedCommandLine::Action::kConvert;
    return parsed;
}

std::string_view ProgramName(const char* argv0) {
    // A null argv0 reads as empty, and a path ending in '/' leaves an empty last part; both fall
    // back to "thumbnailer", while "/usr/bin/x" gives "x".
    const std::string_view path = argv0 != nullptr ? argv0 : "";
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string_view("thumbnailer") : name;
}

std::string UsageText(std::string_view program) {
    const std::string lead = "Usage: " + std::string(program) + " ";
    // The synopsis's later lines line up under the first's options.
    const std::string indent(lead.size(), ' ');
    return lead + "[-n | -replace-own] [-threads N] [-mark-source PATH] [-sweep]\n" + indent +
           "[-metadata profile|no-location|all] [-keep-date]\n" + indent +
           "(-thumb | -fit) WIDTH HEIGHT -q QUALITY -o OUTPUT [--] INPUT\n" +
           "Writes a JPEG of exactly WIDTH x HEIGHT pixels at QUALITY (1-100) made from INPUT\n"
           "(JPEG, PNG or WebP, judged by content), turned upright by its EXIF orientation\n"
           "(HEIGHT x WIDTH for orientations 5 to 8). OUTPUT is replaced atomically; INPUT is\n"
           "never written; only a regular file or a symbolic link at OUTPUT is ever replaced,\n"
           "never a device, FIFO or socket (exit 3).\n"
           "-n: never replace anything at OUTPUT (exit 3 when it exists).\n"
           "-replace-own: replace only an unchanged thumbnail of the same source (exit 3\n"
           "otherwise); a file that came in its way meanwhile is kept as \"OUTPUT (n)\".\n"
           "-threads N: 1 works on one thread, 2 (the default) overlaps decoding and encoding.\n"
           "-mark-source PATH: the source the thumbnail's mark names (default: INPUT); the mark\n"
           "is a comment \"Marrowlake Imaging thumbnail\", a digest of the canonical path and a\n"
           "digest of the thumbnail's own bytes.\n"
           "-sweep: first remove the temporary files (.marrowlake-tmp-*) that killed converters\n"
           "left in OUTPUT's folder.\n"
           "-fit WIDTH HEIGHT: as large as fits within WIDTH x HEIGHT as the picture is shown,\n"
           "keeping its proportions and never enlarging it (the other side rounded, at least 1).\n"
           "-metadata: profile (the default) keeps the colour profile only; no-location also\n"
           "keeps EXIF less its GPS data, maker notes and preview; all also keeps EXIF less its\n"
           "preview, XMP, IPTC and comments. The orientation is always upright.\n"
           "-keep-date: OUTPUT gets INPUT's modification time.\n"
           "Exit status: 0 written, 1 unusable input, 2 input over a limit, 3 output cannot be\n"
           "written, 4 wrong command line.\n";
}

}  // namespace thumbnailer
