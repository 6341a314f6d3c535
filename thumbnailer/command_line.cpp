#include "command_line.h"

#include <algorithm>

#include "converter_limits.h"

namespace thumbnailer {
namespace {

// Whole decimal number; saturates instead of overflowing so a long digit string stays "too big".
bool ParseDigits(std::string_view text, std::uint64_t& value) {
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
    if (!ParseDigits(text, value) || value > kMaxSide) {
        return false;
    }
    // A tiny source at 1 % still gets a picture.
    side = static_cast<std::uint32_t>(std::max<std::uint64_t>(value, 1));
    return true;
}

bool ParseQuality(std::string_view text, int& quality) {
    const bool negative = !text.empty() && text.front() == '-';
    std::uint64_t value = 0;
    if (!ParseDigits(negative ? text.substr(1) : text, value)) {
        return false;
    }
    quality = negative ? 1 : static_cast<int>(std::clamp<std::uint64_t>(value, 1, 100));
    return true;
}

ParsedCommandLine UsageError(std::string error) {
    ParsedCommandLine parsed;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    ParsedCommandLine parsed;
    if (args.size() == 1 && args[0] == "--help") {
        parsed.action = ParsedCommandLine::Action::kHelp;
        return parsed;
    }
    if (args.size() == 1 && args[0] == "--version") {
        parsed.action = ParsedCommandLine::Action::kVersion;
        return parsed;
    }
    std::size_t i = 0;
    const auto expect = [&](std::string_view option, std::size_t values) {
        if (i + values >= args.size() || args[i] != option) {
            return false;
        }
        ++i;
        return true;
    };
    Request& request = parsed.request;
    if (!expect("-thumb", 2)) {
        return UsageError("expected -thumb WIDTH HEIGHT first");
    }
    if (!ParseSide(args[i], request.width) || !ParseSide(args[i + 1], request.height)) {
        return UsageError("width and height must be whole numbers from 0 to 65500");
    }
    i += 2;
    if (!expect("-q", 1)) {
        return UsageError("expected -q QUALITY after the size");
    }
    if (!ParseQuality(args[i], request.quality)) {
        return UsageError("quality must be a whole number");
    }
    ++i;
    if (!expect("-o", 1)) {
        return UsageError("expected -o OUTPUT after the quality");
    }
    request.output = std::string(args[i]);
    ++i;
    if (i < args.size() && args[i] == "--") {
        ++i;
    } else if (i < args.size() && args[i].size() > 1 && args[i].front() == '-') {
        return UsageError("unknown option (put -- before an input name that starts with -)");
    }
    if (i + 1 != args.size()) {
        return UsageError(i == args.size() ? "missing INPUT" : "more than one INPUT");
    }
    request.input = std::string(args[i]);
    if (request.input.empty() || request.output.empty()) {
        return UsageError("empty file name");
    }
    parsed.action = ParsedCommandLine::Action::kConvert;
    return parsed;
}

std::string_view UsageText() {
    return "Usage: thumbnailer -thumb WIDTH HEIGHT -q QUALITY -o OUTPUT [--] INPUT\n"
           "Writes a JPEG of exactly WIDTH x HEIGHT pixels at QUALITY (1-100) made from INPUT\n"
           "(JPEG, PNG or WebP, judged by content). OUTPUT is replaced atomically; INPUT is\n"
           "never written. Exit status: 0 written, 1 unusable input, 2 input over a limit,\n"
           "3 output cannot be written, 4 wrong command line.\n";
}

}  // namespace thumbnailer
