// libjpeg's error and warning hooks turned into a recorded failure and a jump back to the caller.
#pragma once

// jpeglib.h uses size_t and FILE without including their headers.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <string>

#include "outcome.h"

namespace thumbnailer {

// One per libjpeg object. Every libjpeg call goes through Guarded(), which holds the only
// setjmp, so a longjmp never crosses a C++ frame with something to destroy.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    Status status = Status::kBadInput;
    std::string message;

    // Installs the hooks into a fresh libjpeg object's err field.
    jpeg_error_mgr* Install();
    // Records a failure from inside a libjpeg callback and jumps back to Guarded(). Takes a
    // plain C string: nothing with a destructor may live in the frames the jump skips.
    [[noreturn]] void Raise(Status failure, const char* text);
};

// Runs call(); false when libjpeg raised an error or a damage warning during it.
template <typename Call>
bool Guarded(JpegErrors& errors, Call&& call) {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    call();
    return true;
}

}  // namespace thumbnailer
