/*
 * Turns one input picture into one or several thumbnail files. ConvertFile opens the input, opens
 * and checks the output's folder, and returns early when the existing output is already current.
 * Otherwise it sweeps leftovers, makes the thumbnail in memory, seals its source mark and writes
 * it atomically. ConvertFileToAll does the same for every output group from a single read of the
 * input, keeping one outcome per group so that one output failing leaves the others alone. An
 * input failure returns before anything is written. Both close the input before the first write.
 */
#include "convert_file.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "contract/failure_reasons.h"
#include "file_dates.h"
#include "input_stream.h"
#include "safe_output.h"
#include "several_outputs.h"
#include "source_mark.h"
#include "temporary_file.h"
#include "thumbnail.h"

namespace thumbnailer {
namespace {

Outcome WriteThumbnail(const Request& request, const OutputPlace& place,
                       const EncodedJpeg& thumbnail, const std::string& mark,
                       const FileDates* dates) {
    // never_replace forbids replacing any existing file; otherwise replacement is allowed, subject
    // to the check passed below.
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
    // With replace_own, an existing file is replaced only when it carries this source's mark.
    if (request.replace_own) {
        // Checked again at the moment of the replacement, so nothing put there meanwhile
        // (a user's file, a thumbnail of another photo) is ever lost.
        const ReplaceCheck same_source = [&mark](int fd) {
            // A negative descriptor is never taken as this source's file.
            return fd >= 0 && CarriesMark(fd, mark);
        };
        return WriteAtomically(place, thumbnail.bytes(), replace, same_source, SystemPlaceCalls(),
                               dates);
    }
    // Without replace_own, the check used is AnythingButAFolder.
    return WriteAtomically(place, thumbnail.bytes(), replace, AnythingButAFolder,
                           SystemPlaceCalls(), dates);
}

// An OUTPUT's folder, opened once: by its path, or below -within's folder without following
// links.
Outcome OpenPlace(const Request& request, const std::string& output, OutputPlace& place) {
    // This branch reports Ok whatever Open found; the callers run CheckOutput on the place right
    // after.
    if (request.within.empty()) {
        place = OutputPlace::Open(output);
        return Outcome::Ok();
    }
    return OutputPlace::OpenWithin(request.within, output, place);
}

// The request as a call of `group` alone would make it.
Request RequestOf(const Request& request, const contract::OutputGroup& group) {
    // Starts from a copy of the whole request, so every setting not tied to an output stays the
    // same.
    Request own = request;
    // After this the copy names only this group's output, so its request digest and up-to-date
    // test match a one-output call.
    contract::SetFirstOutput(own, group);
    own.more_outputs.clear();
    return own;
}

}  // namespace

Outcome ConvertFile(const Request& request) {
    UniqueFd input_fd;
    FileIdentity identity;
    // identity is kept for CheckOutput, which judges the output against this input.
    if (Outcome opened = OpenInput(request.input, input_fd, identity); !opened.ok()) {
        return opened;
    }
    OutputPlace place;
    if (Outcome opened = OpenPlace(request, request.output, place); !opened.ok()) {
        return opened;
    }
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
    if (Outcome usable = CheckOutput(place, identity, replace); !usable.ok()) {
        return usable;
    }
    // The mark names mark_source when it is given, otherwise the input, in canonical form.
    const std::string mark = SourceMark(
        CanonicalSourcePath(request.mark_source.empty() ? request.input : request.mark_source));
    // Taken when the input was opened: a source changed during the conversion is recorded as
    // it was before, so the next run sees the change.
    const SourceState source = StateOf(input_fd.get());
    // Only the first kUpToDateHeadBytes of the existing output are read and compared with the
    // mark, the source state and the request. A match returns Ok with up_to_date set, and nothing
    // is decoded or written.
    if (request.skip_current &&
        contract::IsUpToDate(ReadHead(request.output, contract::kUpToDateHeadBytes), mark, source,
                             request)) {
        Outcome current = Outcome::Ok();
        current.up_to_date = true;
        return current;
    }
    // Before any pixel work, so a folder full of a killed run's leftovers is tidied even when
    // this conversion fails.
    if (request.sweep && place.Folder() >= 0) {
        SweepLeftovers(place.Folder());
    }
    // Before the read, which may move the access time.
    FileDates dates;
    // dated is false when keep_date is off or the dates could not be read; the write then gets no
    // dates.
    const bool dated = request.keep_date && ReadFileDates(input_fd.get(), dates);
    EncodedJpeg thumbnail;
    std::string warning;
    try {
        InputStream input = InputStream::FromFile(input_fd.get());
        // A thread count of exactly 1 forces one thread; any other value leaves the choice to
        // MakeThumbnail.
        const Threading threading = request.threads == 1 ? Threading::kSingle : Threading::kAuto;
        const ThumbnailShape shape{.width = request.width,
                                   .height = request.height,
                                   .fit = request.fit,
                                   .metadata = request.metadata};
        // The unsealed mark embeds the source state and the request digest in the thumbnail; it is
        // sealed only after encoding succeeds.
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
    // A mark that cannot be sealed fails the conversion before the output is touched.
    if (!SealMark(thumbnail.data, mark)) {
        return Outcome::Fail(Status::kCannotWrite, "the thumbnail's mark could not be sealed");
    }
    // Closes the input before writing.
    input_fd = UniqueFd();
    Outcome written = WriteThumbnail(request, place, thumbnail, mark, dated ? &dates : nullptr);
    // The encoder's warning is kept even when the write fails.
    written.warning = std::move(warning);
    return written;
}

CallOutcome ConvertFileToAll(const Request& request) {
    CallOutcome call;
    // Every group gets its entry first, with its name and max_kb, so an input failure still
    // reports each output.
    const std::vector<contract::OutputGroup> groups = contract::OutputGroups(request);
    for (const contract::OutputGroup& group : groups) {
        OutputOutcome& out = call.outputs.emplace_back();
        out.output = group.output;
        out.max_kb = group.max_kb;
    }
    UniqueFd input_fd;
    FileIdentity identity;
    // When the input cannot be opened, every output keeps its default outcome.
    if (call.input = OpenInput(request.input, input_fd, identity); !call.input.ok()) {
        return call;
    }
    const Replace replace = request.never_replace ? Replace::kNever : Replace::kAllowed;
    std::vector<std::string> swept;
    std::vector<OutputSpec> specs;
    std::vector<std::size_t> spec_of;  // the output each of `specs` makes
    std::vector<OutputPlace> places(groups.size());
    const std::string mark = SourceMark(
        CanonicalSourcePath(request.mark_source.empty() ? request.input : request.mark_source));
    const SourceState source = StateOf(input_fd.get());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // A folder that cannot be opened fails only this group.
        call.outputs[i].outcome = OpenPlace(request, groups[i].output, places[i]);
        if (!call.outputs[i].outcome.ok()) {
            continue;
        }
        // A failed check still lets the sweep below run, but the group gets no spec.
        call.outputs[i].outcome = CheckOutput(places[i], identity, replace);
        // Each output is judged by the request of its own group.
        const Request own = RequestOf(request, groups[i]);
        if (call.outputs[i].outcome.ok() && request.skip_current &&
            contract::IsUpToDate(ReadHead(groups[i].output, contract::kUpToDateHeadBytes), mark,
                                 source, own)) {
            call.outputs[i].outcome.up_to_date = true;
            continue;
        }
        // Each folder is swept once, even when several outputs share it; swept holds the paths
        // already done.
        if (request.sweep && places[i].Folder() >= 0) {
            const std::string& folder = places[i].FolderPath();
            if (std::find(swept.begin(), swept.end(), folder) == swept.end()) {
                SweepLeftovers(places[i].Folder());
                swept.push_back(folder);
            }
        }
        if (call.outputs[i].outcome.ok()) {
            // max_bytes is computed in 64 bits, e.g. max_kb 500 gives 512000.
            specs.push_back({.shape = {.width = groups[i].width,
                                       .height = groups[i].height,
                                       .fit = groups[i].fit,
                                       .metadata = request.metadata},
                             .quality = groups[i].quality,
                             .max_bytes = std::uint64_t{groups[i].max_kb} * 1024,
                             .format = groups[i].format,
                             .mark = UnsealedMark(mark, source, contract::RequestDigestOf(own))});
            spec_of.push_back(i);
        }
    }
    // No group needs new pixels, so the input is never decoded.
    if (specs.empty()) {
        return call;
    }
    FileDates dates;
    const bool dated = request.keep_date && ReadFileDates(input_fd.get(), dates);
    std::vector<MadeOutput> made;
    try {
        InputStream input = InputStream::FromFile(input_fd.get());
        const Threading threading = request.threads == 1 ? Threading::kSingle : Threading::kAuto;
        // Each spec carries its own unsealed mark with its group's request digest.
        call.input = MakeThumbnails(input, specs, UnsealedMark(mark), made, threading);
    } catch (const std::bad_alloc&) {
        call.input = Outcome::Fail(Status::kOverLimit,
                                   contract::ReasonWords(contract::Reason::kOutOfMemory));
    }
    // When the input fails, no output is written; the per-output outcomes stay as they were.
    if (!call.input.ok()) {
        return call;
    }
    input_fd = UniqueFd();
    // made[s] belongs to specs[s], and spec_of[s] gives its group's index in call.outputs.
    for (std::size_t s = 0; s < specs.size(); ++s) {
        OutputOutcome& out = call.outputs[spec_of[s]];
        MadeOutput& thumbnail = made[s];
        if (!thumbnail.outcome.ok()) {
            out.outcome = std::move(thumbnail.outcome);
            continue;
        }
        if (!SealMark(thumbnail.encoded.data, mark)) {
            out.outcome =
                Outcome::Fail(Status::kCannotWrite, "the thumbnail's mark could not be sealed");
            continue;
        }
        out.outcome = WriteThumbnail(request, places[spec_of[s]], thumbnail.encoded, mark,
                                     dated ? &dates : nullptr);
        // Quality, cap flag and size are recorded once the write has been attempted, whether or
        // not it succeeded.
        out.quality = thumbnail.quality;
        out.over_cap = thumbnail.over_cap;
        out.bytes = thumbnail.encoded.data.size();
    }
    return call;
}

}  // namespace thumbnailer
