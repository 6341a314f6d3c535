// The result every step of the converter returns: a failure class and a reason, or success.
#pragma once

#include <string>
#include <utility>

#include "contract/exit_class.h"

namespace thumbnailer {

// Failure classes; main() alone turns them into exit codes.
using Status = contract::ExitClass;

struct Outcome {
    Status status = Status::kOk;
    std::string reason;
    // A file found in the way of the output and kept under this visible name instead of the
    // temporary one it stood under; empty when there was none.
    std::string kept;
    // Something the user should know that did not stop the conversion (metadata left out).
    std::string warning;
    // -skip-current: OUTPUT already held a current thumbnail, and nothing was written.
    bool up_to_date = false;

    bool ok() const { return status == Status::kOk; }
    static Outcome Ok() { return {}; }
    static Outcome Fail(Status status, std::string reason) {
        return {status, std::move(reason), {}, {}, false};
    }
};

}  // namespace thumbnailer
