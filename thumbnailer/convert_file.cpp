#include "convert_file.h"

#include <new>

#include "input_stream.h"
#include "safe_output.h"
#include "source_mark.h"
#include "temporary_file.h"
#include "thumbnail.h"

namespace thumbnailer {

Outcome ConvertFile(const Request& request) {
    UniqueFd input_fd;
    FileIdentity identity;
    if (Outcome opened = OpenInput(request.input, input_fd, identity); !opened.ok()) {
        return opened;
    }
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
    if (Outcome usable = CheckOutput(request.output, identity, replace); !usable.ok()) {
        return usable;
    }
    // Before any pixel work, so a folder full of a killed run's leftovers is tidied even when
    // this conversion fails.
    if (request.sweep) {
        SweepLeftovers(FolderOf(request.output));
    }
    const std::string mark = SourceMark(
        CanonicalSourcePath(request.mark_source.empty() ? request.input : request.mark_source));
    EncodedJpeg thumbnail;
    try {
        InputStream input = InputStream::FromFile(input_fd.get());
        const Threading threading = request.threads == 1 ? Threading::kSingle : Threading::kAuto;
        if (Outcome made = MakeThumbnail(input, request.width, request.height, request.quality,
                                         UnsealedMark(mark), thumbnail, threading);
            !made.ok()) {
            return made;
        }
    } catch (const std::bad_alloc&) {
        return Outcome::Fail(Status::kOverLimit, "out of memory");
    }
    if (!SealMark(thumbnail.data, mark)) {
        return Outcome::Fail(Status::kCannotWrite, "the thumbnail's mark could not be sealed");
    }
    input_fd = UniqueFd();
    if (request.replace_own) {
        // Checked again at the moment of the replacement, so nothing put there meanwhile
        // (a user's file, a thumbnail of another photo) is ever lost.
        const ReplaceCheck same_source = [&mark](int fd) {
            return fd >= 0 && CarriesMark(fd, mark);
        };
        return WriteAtomically(request.output, thumbnail.bytes(), replace, same_source);
    }
    return WriteAtomically(request.output, thumbnail.bytes(), replace);
}

}  // namespace thumbnailer
