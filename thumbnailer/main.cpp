// The thumbnailer program: parses the command line, converts once, maps the outcome to the
// exit status. Only this file picks exit codes or prints.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "convert_file.h"

#ifndef THUMBNAILER_VERSION
#define THUMBNAILER_VERSION "0"
#endif

namespace {

using thumbnailer::Status;

int ExitCode(Status status) {
    switch (status) {
        case Status::kOk:
            return 0;
        case Status::kBadInput:
            return 1;
        case Status::kOverLimit:
            return 2;
        case Status::kCannotWrite:
            return 3;
        case Status::kUsage:
            return 4;
    }
    return 1;
}

// A name is printed on one line whatever it holds: control characters are escaped.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = thumbnailer::ParseCommandLine(args);
    using Action = thumbnailer::ParsedCommandLine::Action;
    switch (parsed.action) {
        case Action::kHelp:
            std::fputs(thumbnailer::UsageText().data(), stdout);
            return 0;
        case Action::kVersion:
            std::puts("thumbnailer " THUMBNAILER_VERSION);
            return 0;
        case Action::kUsageError:
            std::fprintf(stderr, "thumbnailer: %s (see thumbnailer --help)\n",
                         Escaped(parsed.error).c_str());
            return ExitCode(Status::kUsage);
        case Action::kConvert:
            break;
    }
    const thumbnailer::Outcome outcome = thumbnailer::ConvertFile(parsed.request);
    if (!outcome.kept.empty()) {
        // The program reads this line to report the kept file: the output and the kept name
        // stand in fixed places, escaped like every name.
        std::fprintf(stderr, "thumbnailer: %s: a file found at %s was kept as %s\n",
                     Escaped(parsed.request.input).c_str(), Escaped(parsed.request.output).c_str(),
                     Escaped(outcome.kept).c_str());
    }
    if (!outcome.ok()) {
        std::fprintf(stderr, "thumbnailer: %s: %s\n", Escaped(parsed.request.input).c_str(),
                     Escaped(outcome.reason).c_str());
    }
    return ExitCode(outcome.status);
}
