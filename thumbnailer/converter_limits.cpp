#include "converter_limits.h"

#include <string>

namespace thumbnailer {

Outcome CheckPixels(std::uint32_t width, std::uint32_t height, std::uint64_t limit,
                    const char* subject) {
    if (std::uint64_t{width} * height <= limit) {
        return Outcome::Ok();
    }
    return Outcome::Fail(Status::kOverLimit, subject + std::to_string(width) + " x " +
                                                 std::to_string(height) +
                                                 " pixels is more than the limit of " +
                                                 std::to_string(limit / 1'000'000) + " megapixels");
}

}  // namespace thumbnailer
