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

Outcome WriteThumbnail(const Request& request, const OutputPlace& place,
                       const EncodedJpeg& thumbnail, const std::string& mark,
                       const FileDates* dates) {
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
    if (request.replace_own) {
        // Checked again at the moment of the replacement, so nothing put there meanwhile
        // (a user's file, a thumbnail of another photo) is ever lost.
        const ReplaceCheck same_source = [&mark](int fd) {
            return fd >= 0 && CarriesMark(fd, mark);
        };
        return WriteAtomically(place, thumbnail.bytes(), replace, same_source, SystemPlaceCalls(),
                               dates);
    }
    return WriteAtomically(place, thumbnail.bytes(), replace, AnythingButAFolder,
                           SystemPlaceCalls(), dates);
}

// OUTPUT's folder, opened once: by its path, or below -within's folder without following links.
Outcome OpenPlace(const Request& request, OutputPlace& place) {
    if (request.within.empty()) {
        place = OutputPlace::Open(request.output);
        return Outcome::Ok();
    }
    return OutputPlace::OpenWithin(request.within, request.output, place);
}

}  // namespace

Outcome ConvertFile(const Request& request) {
    UniqueFd input_fd;
    FileIdentity identity;
    if (Outcome opened = OpenInput(request.input, input_fd, identity); !opened.ok()) {
        return opened;
    }
    OutputPlace place;
    if (Outcome opened = OpenPlace(request, place); !opened.ok()) {
        return opened;
    }
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
    if (Outcome usable = CheckOutput(place, identity, replace); !usable.ok()) {
        return usable;
    }
    // Before any pixel work, so a folder full of a killed run's leftovers is tidied even when
    // this conversion fails.
    if (request.sweep && place.Folder() >= 0) {
        SweepLeftovers(place.Folder());
    }
    // Before the read, which may move the access time.
    FileDates dates;
    const bool dated = request.keep_date && ReadFileDates(input_fd.get(), dates);
    const std::string mark = SourceMark(
        CanonicalSourcePath(request.mark_source.empty() ? request.input : request.mark_source));
    EncodedJpeg thumbnail;
    std::string warning;
    try {
        InputStream input = InputStream::FromFile(input_fd.get());
        const Threading threading = request.threads == 1 ? Threading::kSingle : Threading::kAuto;
        const ThumbnailShape shape{.width = request.width,
                                   .height = request.height,
                                   .fit = request.fit,
                                   .metadata = request.metadata};
        Outcome made =
            MakeThumbnail(input, shape, request.quality, UnsealedMark(mark), thumbnail, threading);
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
    Outcome written = WriteThumbnail(request, place, thumbnail, mark, dated ? &dates : nullptr);
    written.warning = std::move(warning);
    return written;
}

}  // namespace thumbnailer
