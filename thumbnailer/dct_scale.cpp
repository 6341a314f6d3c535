#include "dct_scale.h"

namespace thumbnailer {
namespace {

// Measured on the benchmark corpus at 40 % (mean SSIM against a Lanczos-3 reduction of the
// full decode): a margin of 1.5 loses 0.0022 to a decode at twice the target, 1.75 only
// 0.0005 with every scale allowed, and nothing with the scales below (8/8 at 40 %, 2/8 at
// 10 %).
constexpr std::uint64_t kMarginPercent = 175;

}  // namespace

int ChooseDctScale(std::uint32_t width, std::uint32_t height, std::uint32_t target_width,
                   std::uint32_t target_height) {
    for (int n = 1; n < 8; ++n) {
        // libjpeg-turbo has SIMD inverse DCTs only for 1/8, 2/8, 4/8 and 8/8; its 3/8, 5/8, 6/8
        // and 7/8 ones are plain C and took longer than a full-size decode plus the larger
        // resample (6/8 against 8/8 at 40 %), so those scales are skipped.
        if ((n & (n - 1)) != 0) {
            continue;
        }
        const std::uint64_t scaled_width = (std::uint64_t{width} * n + 7) / 8;
        const std::uint64_t scaled_height = (std::uint64_t{height} * n + 7) / 8;
        if (scaled_width * 100 >= target_width * kMarginPercent &&
            scaled_height * 100 >= target_height * kMarginPercent) {
            return n;
        }
    }
    return 8;
}

}  // namespace thumbnailer
