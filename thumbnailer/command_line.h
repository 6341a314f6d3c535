// The converter's command line:
// thumbnailer [-n | -replace-own] [-threads N] [-mark-source PATH] [-sweep] [-metadata MODE]
//             [-keep-date] (-thumb W H | -fit W H) -q Q -o OUTPUT [--] INPUT.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kept_metadata.h"
#include "outcome.h"

namespace thumbnailer {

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
};

struct ParsedCommandLine {
    enum class Action { kConvert, kHelp, kVersion, kUsageError };
    Action action = Action::kUsageError;
    Request request;
    std::string error;  // why the command line is wrong, for kUsageError
};

// -thumb (or -fit), -q and -o are taken in this fixed order and never interpreted beyond it: the
// value after an option is data even when it starts with '-', and `--` before INPUT lets INPUT
// start with '-'. W or H of 0 becomes 1; a sign, a non-digit or a side above JPEG's 65500 is an
// error. Q may carry a minus sign and is clamped to 1..100. The switches -n or -replace-own
// (not both), -threads N (N = 1 or 2), -mark-source PATH, -sweep, -metadata MODE (profile,
// no-location, all) and -keep-date may stand before, between or after those groups, at most
// once each, but not after `--`. `--help` and `--version` stand alone.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args);

// The name the program was started as (the last part of argv[0]): "marrowlake-thumbnailer"
// when installed, "thumbnailer" in the build tree and the window's runs; "thumbnailer" when
// argv[0] is empty or missing. It begins the usage, the version and every error line.
std::string_view ProgramName(const char* argv0);

std::string UsageText(std::string_view program);

}  // namespace thumbnailer
