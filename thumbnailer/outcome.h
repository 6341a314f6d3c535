// The result every step of the converter returns: a failure class and a reason, or success.
#pragma once

#include <string>
#include <utility>

namespace thumbnailer {

// Failure classes; main() alone turns them into exit codes.
enum class Status {
    kOk,
    kBadInput,     // missing, not a regular file, not a picture we read, damaged, unsupported
    kOverLimit,    // pixels, header size, progressive scans, memory
    kCannotWrite,  // permission, no space, would replace the input, is a folder
    kUsage,        // the command line is wrong
};

struct Outcome {
    Status status = Status::kOk;
    std::string reason;
    // A file found in the way of the output and kept under this visible name instead of the
    // temporary one it stood under; empty when there was none.
    std::string kept;
    // Something the user should know that did not stop the conversion (metadata left out).
    std::string warning;

    bool ok() const { return status == Status::kOk; }
    static Outcome Ok() { return {}; }
    static Outcome Fail(Status status, std::string reason) {
        return {status, std::move(reason), {}, {}};
    }
};

}  // namespace thumbnailer
