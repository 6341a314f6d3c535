// The thumbnailer program: parses the command line, converts once, maps the outcome to the
// exit status. Only this file picks exit codes or prints.
#include <algorithm>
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

namespace {

// The lines of a call with several outputs (or a size cap): the warnings first, then each
// output's own lines in order; the exit status is the highest of the outputs'.
int ReportAll(const std::string& program, const contract::Request& request,
              const thumbnailer::CallOutcome& call) {
    const std::string& input = request.input;
    if (!call.input.warning.empty()) {
        std::fputs(contract::WarningLine(program, input, call.input.warning).c_str(), stderr);
    }
    if (!call.input.ok()) {
        std::fputs(contract::FailureLine(program, input, call.input.reason).c_str(), stderr);
        return contract::ExitCode(call.input.status);
    }
    const bool several = call.outputs.size() > 1;
    for (const thumbnailer::OutputOutcome& each : call.outputs) {
        if (each.outcome.ok() && each.over_cap) {
            const std::string note = each.output + ": could not be made as small as " +
                                     std::to_string(each.max_kb) + " KB; written at quality 1, " +
                                     std::to_string(each.bytes) + " bytes";
            std::fputs(contract::WarningLine(program, input, note).c_str(), stderr);
        }
    }
    int status = 0;
    for (const thumbnailer::OutputOutcome& each : call.outputs) {
        if (!each.outcome.kept.empty()) {
            std::fputs(contract::KeptLine(program, input, each.output, each.outcome.kept).c_str(),
                       stderr);
        }
        if (each.outcome.up_to_date) {
            std::fputs(contract::UpToDateLine(program, input, each.output).c_str(), stdout);
        } else if (!each.outcome.ok()) {
            // One output names itself; a lone one fails as a plain call does.
            const std::string line =
                several
                    ? contract::OutputFailureLine(program, input, each.output, each.outcome.reason)
                    : contract::FailureLine(program, input, each.outcome.reason);
            std::fputs(line.c_str(), stderr);
        } else if (each.max_kb != 0) {
            std::fputs(
                contract::ChosenQualityLine(program, each.output, each.quality, each.bytes).c_str(),
                stdout);
        }
        status = std::max(status, contract::ExitCode(each.outcome.status));
    }
    return status;
}

}  // namespace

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
    // One JPEG without a cap takes the path it always took, byte for byte.
    if (!parsed.request.more_outputs.empty() || parsed.request.max_kb != 0 ||
        parsed.request.format != contract::OutputFormat::kJpeg) {
        return ReportAll(program, parsed.request, thumbnailer::ConvertFileToAll(parsed.request));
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
