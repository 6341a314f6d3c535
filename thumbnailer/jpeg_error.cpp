#include "jpeg_error.h"

#include <jerror.h>

namespace thumbnailer {
namespace {

JpegErrors& ErrorsOf(j_common_ptr info) {
    // manager is the first member, so the libjpeg pointer is the JpegErrors object itself.
    return *reinterpret_cast<JpegErrors*>(info->err);
}

void ErrorExit(j_common_ptr info) {
    const int code = info->err->msg_code;
    const bool over_limit =
        code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE || code == JERR_IMAGE_TOO_BIG;
    char text[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, text);
    ErrorsOf(info).Raise(over_limit ? Status::kOverLimit : Status::kBadInput, text);
}

// Corruption warnings mean pixels are missing or wrong, so the file fails; other warnings
// (extraneous bytes before a marker, a bad ICC marker, an odd JFIF version) are harmless.
bool IsDamage(int code) {
    switch (code) {
        case JWRN_HIT_MARKER:
        case JWRN_JPEG_EOF:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_NOT_SEQUENTIAL:
        case JWRN_BOGUS_PROGRESSION:
            return true;
        default:
            return false;
    }
}

void EmitMessage(j_common_ptr info, int level) {
    if (level < 0 && IsDamage(info->err->msg_code)) {
        char text[JMSG_LENGTH_MAX] = {};
        (*info->err->format_message)(info, text);
        ErrorsOf(info).Raise(Status::kBadInput, text);
    }
    if (level < 0) {
        ++info->err->num_warnings;
    }
}

void OutputMessage(j_common_ptr) {}

}  // namespace

jpeg_error_mgr* JpegErrors::Install() {
    jpeg_std_error(&manager);
    manager.error_exit = ErrorExit;
    manager.emit_message = EmitMessage;
    manager.output_message = OutputMessage;
    return &manager;
}

void JpegErrors::Raise(Status failure, const char* text) {
    status = failure;
    message = text;
    std::longjmp(jump, 1);
}

}  // namespace thumbnailer
