/*
 * Refuses inputs whose pixel count passes a limit, naming the size in the failure.
 */
#include "converter_limits.h"

#include <string>

namespace thumbnailer {

Outcome CheckPixels(std::uint32_t width, std::uint32_t height, std::uint64_t limit,
                    contract::Reason reason) {
    // The product is taken in 64 bits: 70000 × 70000 is 4.9 billion, which overflows 32 bits.
    if (std::uint64_t{width} * height <= limit) {
        return Outcome::Ok();
    }
    // The limit is given in whole millions, rounded down.
    return Outcome::Fail(
        Status::kOverLimit,
        contract::ReasonWords(reason, {std::to_string(width), std::to_string(height),
                                       std::to_string(limit / 1'000'000)}));
}

}  // namespace thumbnailer
