/*
 * Builds each line the converter prints by joining the escaped program name, ": " and escaped
 * names and texts, and reads such lines back for the window. The readers depend on the builders'
 * shapes. AfterProgram drops everything up to the first ": ". ReasonOf then drops the escaped
 * input, UsageErrorOf drops the trailing pointer to --help, and KeptName searches for the fixed
 * middle of a kept line around the escaped output.
 */
#include "contract/error_lines.h"

#include "contract/name_escaping.h"

namespace contract {
namespace {

// These pieces are shared by the builders and the readers, so changing one wording changes both
// sides alike.
constexpr std::string_view kAfterProgram = ": ";
constexpr std::string_view kFoundAt = ": a file found at ";
constexpr std::string_view kKeptAs = " was kept as ";
constexpr std::string_view kSeeHelp = " (see ";
constexpr std::string_view kHelpEnd = " --help)";

// The line after "<program>: "; the line itself when it has no such start.
std::string_view AfterProgram(std::string_view line) {
    // The first ": " is taken as the end of the program's name, whatever follows it.
    const std::size_t at = line.find(kAfterProgram);
    return at == std::string_view::npos ? line : line.substr(at + kAfterProgram.size());
}

}  // namespace

std::string FailureLine(std::string_view program, std::string_view input, std::string_view reason) {
    return std::string(program) + std::string(kAfterProgram) + Escaped(input) +
           std::string(kAfterProgram) + Escaped(reason) + "\n";
}

std::string OutputFailureLine(std::string_view program, std::string_view input,
                              std::string_view output, std::string_view reason) {
    return std::string(program) + std::string(kAfterProgram) + Escaped(input) +
           std::string(kAfterProgram) + Escaped(output) + std::string(kAfterProgram) +
           Escaped(reason) + "\n";
}

std::string ChosenQualityLine(std::string_view program, std::string_view output, int quality,
                              std::uint64_t bytes) {
    return std::string(program) + std::string(kAfterProgram) + Escaped(output) +
           std::string(kAfterProgram) + "quality " + std::to_string(quality) + ", " +
           std::to_string(bytes) + " bytes\n";
}

std::string WarningLine(std::string_view program, std::string_view input,
                        std::string_view warning) {
    // The warning travels as the reason of a failure line, so ReasonOf takes it apart the same
    // way.
    return FailureLine(program, input, "warning: " + std::string(warning));
}

std::string UsageErrorLine(std::string_view program, std::string_view error) {
    return std::string(program) + std::string(kAfterProgram) + Escaped(error) +
           std::string(kSeeHelp) + std::string(program) + std::string(kHelpEnd) + "\n";
}

std::string KeptLine(std::string_view program, std::string_view input, std::string_view output,
                     std::string_view kept) {
    return std::string(program) + std::string(kAfterProgram) + Escaped(input) +
           std::string(kFoundAt) + Escaped(output) + std::string(kKeptAs) + Escaped(kept) + "\n";
}

std::string UpToDateLine(std::string_view program, std::string_view input,
                         std::string_view output) {
    return std::string(program) + std::string(kAfterProgram) + Escaped(input) +
           std::string(kAfterProgram) + Escaped(output) + " is up to date; nothing written\n";
}

std::string ReasonOf(std::string_view line, std::string_view input) {
    const std::string_view rest = AfterProgram(line);
    const std::string named = Escaped(input) + std::string(kAfterProgram);
    // For line "thumbnailer: a.jpg: empty file" and input "a.jpg" this gives "empty file". When
    // the rest does not start with the escaped input and ": ", it is returned whole rather than
    // cut at a guessed point.
    return std::string(rest.starts_with(named) ? rest.substr(named.size()) : rest);
}

std::string UsageErrorOf(std::string_view line) {
    std::string_view rest = AfterProgram(line);
    // The program's name in the pointer holds no space (it is escaped; a name with one is rare
    // enough to show the pointer).
    if (rest.ends_with(kHelpEnd)) {
        // The pointer is cut off only when a non-empty name without space or tab stands between "
        // (see " and " --help)". For example, "thumbnailer: bad -q (see thumbnailer --help)" gives
        // "bad -q". Otherwise the pointer stays in the error returned.
        const std::size_t see = rest.rfind(kSeeHelp);
        const std::size_t name_at = see + kSeeHelp.size();
        if (see != std::string_view::npos && name_at < rest.size() - kHelpEnd.size() &&
            rest.substr(name_at, rest.size() - kHelpEnd.size() - name_at).find_first_of(" \t") ==
                std::string_view::npos) {
            rest = rest.substr(0, see);
        }
    }
    return std::string(rest);
}

std::optional<std::string> KeptName(std::string_view line, std::string_view output) {
    const std::string middle = std::string(kFoundAt) + Escaped(output) + std::string(kKeptAs);
    const std::size_t at = line.find(middle);
    // Whatever name the converter was started as stands before the first ": ".
    if (at == std::string_view::npos || at == 0) {
        return std::nullopt;
    }
    // Everything after the middle, to the end of the given line, is unescaped as the kept name.
    return Unescaped(line.substr(at + middle.size()));
}

}  // namespace contract
