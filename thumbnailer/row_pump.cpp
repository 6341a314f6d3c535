/*
 * Moves every decoded row of an ImageSource through a Resampler to a JPEG writer, or, in
 * PumpRowsToAll, to several branches that each have their own resampler and writer. Small
 * pictures, and Threading::kSingle in PumpRows, run on the calling thread. Otherwise a decoder
 * thread fills bands of a BandQueue, and the calling thread pops them, finishes the rows and
 * writes them. Shutdown always goes Cancel, join, then TakeOutcome. A writer failure outranks the
 * decoder's outcome.
 */
#include "row_pump.h"

#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "band_queue.h"
#include "contract/failure_reasons.h"

namespace thumbnailer {
namespace {

// Below this many decoded pixels a thread costs more than the overlap saves.
constexpr std::uint64_t kThreadedPixels = 512 * 512;
// Bands of 8 rows, four in flight: about 1 MB for a 5640-pixel-wide photo.
constexpr std::uint32_t kBandRows = 8;
// Four bands of 8 rows is 32 rows in flight. For 5640 RGB pixels in fixed point, an intermediate
// row is (16920 + 8) × 2 = 33856 bytes, so 32 rows come to about 1.08 MB.
constexpr std::uint32_t kBandCount = 4;

Outcome PumpSingle(ImageSource& source, Resampler& resampler, JpegWriter& writer) {
    Outcome written;
    // CommitInputRow gives back only a bool, so `written` keeps the writer's own reason for the
    // failure.
    const auto write_row = [&](const std::uint8_t* intermediate) {
        written = writer.WriteRow(resampler.FinishRow(intermediate));
        return written.ok();
    };
    for (std::uint32_t y = 0; y < source.decoded_height(); ++y) {
        if (Outcome read = source.ReadRow(resampler.NextInputRow()); !read.ok()) {
            return read;
        }
        if (!resampler.CommitInputRow(write_row)) {
            return written;
        }
    }
    // Runs only after every row is read, so the source can check what follows the pixels.
    return source.Finish();
}

// The second thread's whole work: decoding, and the vertical pass too when `filter` says so;
// each band row is then an intermediate row, otherwise a decoded one.
Outcome DecodeBands(ImageSource& source, Resampler& resampler, bool filter, BandQueue& queue) {
    // The band outlives single rows: it is acquired when the first row needs it and handed on once
    // full.
    BandQueue::Band* band = nullptr;
    const auto next_row = [&]() -> std::uint8_t* {
        if (!band && !(band = queue.AcquireEmpty())) {
            return nullptr;  // the consumer failed and reports why
        }
        // A row's place is the band's start plus count rows of row_bytes each.
        return band->rows + band->count * queue.row_bytes();
    };
    const auto commit_row = [&] {
        if (++band->count == queue.band_rows()) {
            queue.PushFull();
            band = nullptr;
        }
    };
    // The intermediate row is copied, since the resampler reuses its buffer for the next row it
    // emits.
    const auto hand_over = [&](const std::uint8_t* intermediate) {
        std::uint8_t* const row = next_row();
        if (!row) {
            return false;
        }
        std::memcpy(row, intermediate, queue.row_bytes());
        commit_row();
        return true;
    };
    for (std::uint32_t y = 0; y < source.decoded_height(); ++y) {
        // Unfiltered rows are decoded straight into the band, with no copy.
        std::uint8_t* const row = filter ? resampler.NextInputRow() : next_row();
        if (!row) {
            // A null row means the consumer stopped. Ok is returned because the consumer reports
            // its own reason.
            return Outcome::Ok();
        }
        if (Outcome read = source.ReadRow(row); !read.ok()) {
            return read;
        }
        if (!filter) {
            commit_row();
        } else if (!resampler.CommitInputRow(hand_over)) {
            return Outcome::Ok();
        }
    }
    // A last, partly filled band is still pushed, with its count of rows.
    if (band) {
        queue.PushFull();
    }
    return source.Finish();
}

// Hands one decoded row to every branch still working; false when none is left.
bool FeedBranches(const std::uint8_t* row, std::span<Branch> branches) {
    bool any = false;
    for (Branch& branch : branches) {
        // A branch that failed is skipped for every later row, while the others go on.
        if (!branch.outcome.ok()) {
            continue;
        }
        Resampler& resampler = *branch.resampler;
        std::memcpy(resampler.NextInputRow(), row, resampler.input_row_bytes());
        // The bool result is not needed: branch.outcome records whether writing failed.
        resampler.CommitInputRow([&branch, &resampler](const std::uint8_t* intermediate) {
            branch.outcome = branch.write_row(resampler.FinishRow(intermediate));
            return branch.outcome.ok();
        });
        any = any || branch.outcome.ok();
    }
    return any;
}

// The thread that decodes the source into `queue` and closes it with the outcome. Throws
// std::system_error when no thread is to be had.
std::thread StartDecoder(ImageSource& source, Resampler& resampler, bool filter, BandQueue& queue) {
    // Everything is captured by reference, so both callers join the thread before source,
    // resampler or queue go away.
    return std::thread([&source, &resampler, filter, &queue] {
        Outcome outcome;
        try {
            outcome = DecodeBands(source, resampler, filter, queue);
        } catch (const std::bad_alloc&) {
            outcome = Outcome::Fail(Status::kOverLimit,
                                    contract::ReasonWords(contract::Reason::kOutOfMemory));
        }
        // Close runs on both the normal and the bad_alloc path, so the outcome reaches
        // TakeOutcome.
        queue.Close(std::move(outcome));
    });
}

}  // namespace

Outcome PumpRows(ImageSource& source, Resampler& resampler, JpegWriter& writer,
                 Threading threading) {
    // The product is taken in 64 bits, because two 32-bit sizes could overflow. For example, 400 ×
    // 600 = 240000 < 262144, so that picture runs single-threaded.
    const std::uint64_t pixels = std::uint64_t{source.decoded_width()} * source.decoded_height();
    if (threading == Threading::kSingle || pixels < kThreadedPixels) {
        return PumpSingle(source, resampler, writer);
    }
    // Split the work about evenly: the vertical pass goes with the decoding unless that is
    // the heavier half already.
    const bool filter_there = !source.HeavyRows();
    BandQueue queue(filter_there ? resampler.intermediate_row_bytes() : resampler.input_row_bytes(),
                    kBandRows, kBandCount);
    std::thread decoder;
    try {
        decoder = StartDecoder(source, resampler, filter_there, queue);
    } catch (const std::system_error&) {
        // No thread started and no row has been read yet, so the single path starts from the top.
        return PumpSingle(source, resampler, writer);  // no thread to be had: work alone
    }

    Outcome written;
    const auto write_row = [&](const std::uint8_t* intermediate) {
        written = writer.WriteRow(resampler.FinishRow(intermediate));
        return written.ok();
    };
    try {
        while (BandQueue::Band* const band = queue.PopFull()) {
            for (std::uint32_t r = 0; r < band->count && written.ok(); ++r) {
                const std::uint8_t* const row = band->rows + r * queue.row_bytes();
                if (filter_there) {
                    // The horizontal pass runs here while the vertical one runs on the decoder
                    // thread.
                    write_row(row);
                } else {
                    std::memcpy(resampler.NextInputRow(), row, queue.row_bytes());
                    resampler.CommitInputRow(write_row);
                }
            }
            // The band is released even after a failure, before the loop is left.
            queue.Release();
            if (!written.ok()) {
                break;
            }
        }
    } catch (...) {
        // Cancel comes before join, and the exception is passed on only after the decoder has
        // returned.
        queue.Cancel();
        decoder.join();
        throw;
    }
    queue.Cancel();
    decoder.join();
    // A writer failure is reported ahead of the decoder's outcome.
    if (!written.ok()) {
        return written;
    }
    return queue.TakeOutcome();
}

// Each branch has its own resampler, so only plain decoded rows go through the queue (filter
// false). any_resampler supplies only the row size, which all branches are taken to share.
Outcome PumpRowsToAll(ImageSource& source, std::span<Branch> branches, Threading threading) {
    if (branches.empty()) {
        return Outcome::Ok();
    }
    Resampler& any_resampler = *branches.front().resampler;
    const std::uint64_t pixels = std::uint64_t{source.decoded_width()} * source.decoded_height();
    if (threading == Threading::kAuto && pixels >= kThreadedPixels) {
        BandQueue queue(any_resampler.input_row_bytes(), kBandRows, kBandCount);
        std::thread decoder;
        try {
            decoder = StartDecoder(source, any_resampler, false, queue);
        } catch (const std::system_error&) {
            // The single-threaded loop below then does the work.
            threading = Threading::kSingle;  // no thread to be had: work alone
        }
        if (threading == Threading::kAuto) {
            bool working = true;
            try {
                while (BandQueue::Band* const band = queue.PopFull()) {
                    for (std::uint32_t r = 0; r < band->count && working; ++r) {
                        working = FeedBranches(band->rows + r * queue.row_bytes(), branches);
                    }
                    queue.Release();
                    if (!working) {
                        break;
                    }
                }
            } catch (...) {
                queue.Cancel();
                decoder.join();
                throw;
            }
            queue.Cancel();
            decoder.join();
            // When every branch has failed the result is Ok, and each branch's outcome holds its
            // own reason.
            return working ? queue.TakeOutcome() : Outcome::Ok();
        }
    }
    // One plain buffer is enough: FeedBranches copies each row into every branch's resampler.
    std::vector<std::uint8_t> row(any_resampler.input_row_bytes());
    for (std::uint32_t y = 0; y < source.decoded_height(); ++y) {
        if (Outcome read = source.ReadRow(row.data()); !read.ok()) {
            return read;
        }
        if (!FeedBranches(row.data(), branches)) {
            return Outcome::Ok();
        }
    }
    return source.Finish();
}

}  // namespace thumbnailer
