#include "convert_file.h"

#include <new>
#include <string>
#include <utility>

#include "contract/failure_reasons.h"
#include "file_dates.h"
#include "input_stream.h"
#include "safe_output.h"
#include "source_mark.h"
#include "temporary_file.h"
#include "thumbnail.h"

namespace thumbnailer {
namespace {

Outcome WriteThumbnail(const Request& request, const EncodedJpeg& thumbnail,
                       const std::string& mark) {
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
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

}  // namespace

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
    const std::string mark = SourceMark(
        CanonicalSourcePath(request.mark_source.empty() ? request.input : request.mark_source));
    // Taken when the input was opened: a source changed during the conversion is recorded as
    // it was before, so the next run sees the change.
    const SourceState source = StateOf(input_fd.get());
    if (request.skip_current &&
        contract::IsUpToDate(ReadHead(request.output, contract::kUpToDateHeadBytes), mark, source,
                             request)) {
        Outcome current = Outcome::Ok();
        current.up_to_date = true;
        return current;
    }
    // Before any pixel work, so a folder full of a killed run's leftovers is tidied even when
    // this conversion fails.
    if (request.sweep) {
        SweepLeftovers(FolderOf(request.output));
    }
    // Before the read, which may move the access time.
    FileDates dates;
    const bool dated = request.keep_date && ReadFileDates(input_fd.get(), dates);
    EncodedJpeg thumbnail;
    std::string warning;
    try {
        InputStream input = InputStream::FromFile(input_fd.get());
        const Threading threading = request.threads == 1 ? Threading::kSingle : Threading::kAuto;
        const ThumbnailShape shape{.width = request.width,
                                   .height = request.height,
                                   .fit = request.fit,
                                   .metadata = request.metadata};
        Outcome made = MakeThumbnail(input, shape, request.quality,
                                     UnsealedMark(mark, source, contract::RequestDigestOf(request)),
                                     thumbnail, threading);
        if (!made.ok()) {
            return made;
        }
        warning = std::move(made.warning);
    } catch (const std::bad_alloc&) {
        return Outcome::Fail(Status::kOverLimit,
                             contract::ReasonWords(contract::Reason::kOutOfMemory));
    }
    if (!SealMark(thumbnail.data, mark)) {
        return Outcome::Fail(Status::kCannotWrite, "the thumbnail's mark could not be sealed");
    }
    input_fd = UniqueFd();
    Outcome written = WriteThumbnail(request, thumbnail, mark);
    written.warning = std::move(warning);
    if (written.ok() && dated) {
        ApplyFileDates(request.output, dates);
    }
    return written;
}

}  // namespace thumbnailer
