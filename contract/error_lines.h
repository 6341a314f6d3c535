// The lines the converter writes to standard error, and how the window reads them: each begins
// with the name the converter was started as (escaped already, as `program` is given here) and
// ": ", and every other name and text in it is escaped (contract/name_escaping.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace contract {

// "<program>: <input>: <reason>" and a line break: why the input was not converted.
std::string FailureLine(std::string_view program, std::string_view input, std::string_view reason);

// "<program>: <input>: <output>: <reason>" and a line break: why one output of a call with
// several was not written (the others may have been).
std::string OutputFailureLine(std::string_view program, std::string_view input,
                              std::string_view output, std::string_view reason);

// "<program>: <output>: quality <quality>, <bytes> bytes" and a line break, on standard output:
// the quality -max-kb chose for an output.
std::string ChosenQualityLine(std::string_view program, std::string_view output, int quality,
                              std::uint64_t bytes);

// "<program>: <input>: warning: <warning>" and a line break: something was left out, yet the
// input was converted. Printed before any failure line, which the window reads as the last one.
std::string WarningLine(std::string_view program, std::string_view input, std::string_view warning);

// "<program>: <error> (see <program> --help)" and a line break: why the command line is wrong.
std::string UsageErrorLine(std::string_view program, std::string_view error);

// "<program>: <input>: a file found at <output> was kept as <kept>" and a line break: a file
// that came in the output's way meanwhile was kept under a new name.
std::string KeptLine(std::string_view program, std::string_view input, std::string_view output,
                     std::string_view kept);

// "<program>: <input>: <output> is up to date; nothing written" and a line break, on standard
// output: -skip-current found a current thumbnail there.
std::string UpToDateLine(std::string_view program, std::string_view input, std::string_view output);

// The reason a line tells: what follows the program's name and, when it is there, the input's
// escaped name (matched whole, as a name may hold ": " itself); the line as it is when it
// names no program.
std::string ReasonOf(std::string_view line, std::string_view input);

// The error a usage error line tells, without the program's name and the pointer to --help.
std::string UsageErrorOf(std::string_view line);

// The kept name a line of KeptLine's form tells for this output; nothing for any other line.
// The output is known, so its escaped text is found exactly, whatever the names hold; any
// program name may begin the line.
std::optional<std::string> KeptName(std::string_view line, std::string_view output);

}  // namespace contract
