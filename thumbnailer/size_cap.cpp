/*
 * Finds the highest quality whose encoding fits a byte cap, trying max_quality first and stopping
 * there when it fits or fails. Otherwise it tries quality 1 and then searches by halves between
 * the highest known fitting quality and the lowest known failing one.
 */
#include "size_cap.h"

#include <utility>

namespace thumbnailer {

Outcome EncodeWithin(int max_quality, std::uint64_t max_bytes, const EncodeAt& encode,
                     CappedEncoding& result) {
    // A try counts as fitting only when the encoding succeeded and its size is at most max_bytes.
    const auto try_quality = [&](int quality, EncodedJpeg& encoded, bool& fits) {
        Outcome outcome = encode(quality, encoded);
        fits = outcome.ok() && encoded.data.size() <= max_bytes;
        return outcome;
    };
    bool fits = false;
    EncodedJpeg encoded;
    if (Outcome outcome = try_quality(max_quality, encoded, fits); !outcome.ok() || fits) {
        result = {std::move(encoded), max_quality, fits};
        return outcome;
    }
    // Invariant: `best` (quality `low`) fits or is quality 1; `high` does not fit.
    int low = 1;
    int high = max_quality;
    EncodedJpeg best;
    bool low_fits = false;
    // When max_quality is 1, the encoding already made is the quality-1 one, and it did not fit.
    if (high > 1) {
        if (Outcome outcome = try_quality(low, best, low_fits); !outcome.ok()) {
            return outcome;
        }
    } else {
        best = std::move(encoded);
    }
    while (low_fits && high - low > 1) {
        // For example, low 1 and high 85 give middle 43; if 43 fits, the next middle is 64.
        const int middle = low + (high - low) / 2;
        if (Outcome outcome = try_quality(middle, encoded, fits); !outcome.ok()) {
            return outcome;
        }
        if (fits) {
            low = middle;
            best = std::move(encoded);
        } else {
            high = middle;
        }
    }
    // When quality 1 did not fit, the loop never runs, and the result is the quality-1 encoding
    // with fits false.
    result = {std::move(best), low, low_fits};
    return Outcome::Ok();
}

}  // namespace thumbnailer
