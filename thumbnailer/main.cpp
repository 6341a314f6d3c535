// The thumbnailer program: parses the command line, converts once, maps the outcome to the
// exit status. Only this file picks exit codes or prints.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "convert_file.h"
#include "error_lines.h"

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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Every line names the program as it was started, so a user of the installed command reads
    // the name they typed.
    const std::string program =
        thumbnailer::Escaped(thumbnailer::ProgramName(argc > 0 ? argv[0] : nullptr));
    const auto parsed = thumbnailer::ParseCommandLine(args);
    using Action = thumbnailer::ParsedCommandLine::Action;
    switch (parsed.action) {
        case Action::kHelp:
            std::fputs(thumbnailer::UsageText(program).c_str(), stdout);
            return 0;
        case Action::kVersion:
            std::printf("%s %s\n", program.c_str(), THUMBNAILER_VERSION);
            return 0;
        case Action::kUsageError:
            std::fprintf(stderr, "%s: %s (see %s --help)\n", program.c_str(),
                         thumbnailer::Escaped(parsed.error).c_str(), program.c_str());
            return ExitCode(Status::kUsage);
        case Action::kConvert:
            break;
    }
    const thumbnailer::Outcome outcome = thumbnailer::ConvertFile(parsed.request);
    // Before any failure line: the program reads the last line as the reason.
    if (!outcome.warning.empty()) {
        std::fprintf(stderr, "%s: %s: warning: %s\n", program.c_str(),
                     thumbnailer::Escaped(parsed.request.input).c_str(),
                     thumbnailer::Escaped(outcome.warning).c_str());
    }
    if (!outcome.kept.empty()) {
        std::fputs(thumbnailer::KeptLine(program, parsed.request.input, parsed.request.output,
                                         outcome.kept)
                       .c_str(),
                   stderr);
    }
    if (!outcome.ok()) {
        std::fprintf(stderr, "%s: %s: %s\n", program.c_str(),
                     thumbnailer::Escaped(parsed.request.input).c_str(),
                     thumbnailer::Escaped(outcome.reason).c_str());
    }
    return ExitCode(outcome.status);
}
