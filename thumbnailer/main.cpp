// The thumbnailer program: parses the command line, converts once, maps the outcome to the
// exit status. Only this file picks exit codes or prints.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "contract/converter_request.h"
#include "contract/error_lines.h"
#include "contract/exit_class.h"
#include "contract/name_escaping.h"
#include "convert_file.h"

#ifndef THUMBNAILER_VERSION
#define THUMBNAILER_VERSION "0"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Every line names the program as it was started, so a user of the installed command reads
    // the name they typed.
    const std::string program =
        contract::Escaped(contract::ProgramName(argc > 0 ? argv[0] : nullptr));
    const auto parsed = contract::ParseCommandLine(args);
    using Action = contract::ParsedCommandLine::Action;
    switch (parsed.action) {
        case Action::kHelp:
            std::fputs(contract::UsageText(program).c_str(), stdout);
            return 0;
        case Action::kVersion:
            std::printf("%s %s\n", program.c_str(), THUMBNAILER_VERSION);
            return 0;
        case Action::kUsageError:
            std::fputs(contract::UsageErrorLine(program, parsed.error).c_str(), stderr);
            return contract::ExitCode(contract::ExitClass::kUsage);
        case Action::kConvert:
            break;
    }
    const thumbnailer::Outcome outcome = thumbnailer::ConvertFile(parsed.request);
    if (outcome.up_to_date) {
        std::fputs(
            contract::UpToDateLine(program, parsed.request.input, parsed.request.output).c_str(),
            stdout);
    }
    // Before any failure line: the program reads the last line as the reason.
    if (!outcome.warning.empty()) {
        std::fputs(contract::WarningLine(program, parsed.request.input, outcome.warning).c_str(),
                   stderr);
    }
    if (!outcome.kept.empty()) {
        std::fputs(
            contract::KeptLine(program, parsed.request.input, parsed.request.output, outcome.kept)
                .c_str(),
            stderr);
    }
    if (!outcome.ok()) {
        std::fputs(contract::FailureLine(program, parsed.request.input, outcome.reason).c_str(),
                   stderr);
    }
    return contract::ExitCode(outcome.status);
}
