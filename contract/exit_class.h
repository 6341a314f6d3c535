// The converter's exit status: the class of its failure, which the window judges a file by.
#pragma once

namespace contract {

enum class ExitClass {
    kOk = 0,           // written
    kBadInput = 1,     // missing, not a regular file, not a picture we read, damaged, unsupported
    kOverLimit = 2,    // pixels, header size, progressive scans, memory
    kCannotWrite = 3,  // permission, no space, would replace the input, is a folder; with -n
                       // also a name that is taken
    kUsage = 4,        // the command line is wrong
};

constexpr int ExitCode(ExitClass exit_class) {
    return static_cast<int>(exit_class);
}

}  // namespace contract
