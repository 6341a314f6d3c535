// Rounding to the nearest whole number with halves going to the even neighbour, the rule the
// program applies to every stored number, size and quality (12.5 gives 12, 13.5 gives 14).
#pragma once

#include <cmath>

namespace marrowlake {

// Independent of the floating-point rounding mode, so no library call can change the result.
inline double RoundHalfToEven(double value) {
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction < 0.5) {
        return lower;
    }
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace marrowlake
