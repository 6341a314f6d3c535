// Drives decoded rows through the resampler into the encoder, on two threads when it pays.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "image_source.h"
#include "jpeg_writer.h"
#include "outcome.h"
#include "resampler.h"

namespace thumbnailer {

enum class Threading { kAuto, kSingle };

// Reads every row of a started source (and its end), resamples it and writes the finished
// rows. With kAuto a picture big enough is decoded and filtered vertically on a second thread
// while this one filters horizontally and encodes; the outcome is the same either way: the
// first failure, with its class and reason, and the same bytes on success.
Outcome PumpRows(ImageSource& source, Resampler& resampler, JpegWriter& writer,
                 Threading threading = Threading::kAuto);

// One output fed from a shared decode: its resampler, where its finished rows go, and how
// that went (a branch that failed is fed no further; the others go on).
struct Branch {
    Resampler* resampler = nullptr;
    std::function<Outcome(const std::uint8_t* row)> write_row;
    Outcome outcome;
};

// Reads every row of a started source once and feeds each to every branch still working.
// With kAuto a picture big enough is decoded on a second thread while this one resamples and
// encodes. Returns the source's outcome (a read failure ends every branch); each branch's own
// failure is in its outcome. The bytes are the same either way.
Outcome PumpRowsToAll(ImageSource& source, std::span<Branch> branches,
                      Threading threading = Threading::kAuto);

}  // namespace thumbnailer
