// Drives decoded rows through the resampler into the encoder, on two threads when it pays.
#pragma once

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

}  // namespace thumbnailer
