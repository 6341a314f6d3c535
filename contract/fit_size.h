// The size a picture takes when it must fit within a box without being enlarged: the one rule
// for the converter's -fit and for the window's check of what it wrote.
#pragma once

#include <cstdint>

namespace contract {

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The quotient numerator / denominator rounded to the nearest whole number, halves to even
// (the program's rule for every size); denominator > 0.
constexpr std::uint64_t DivideHalfToEven(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t quotient = numerator / denominator;
    const std::uint64_t twice_rest = 2 * (numerator % denominator);
    if (twice_rest > denominator || (twice_rest == denominator && quotient % 2 == 1)) {
        return quotient + 1;
    }
    return quotient;
}

// The picture of `shown` pixels (as it is shown, after its orientation) scaled to fit within
// box_width x box_height with its proportions kept. A picture that fits already keeps its
// size: a thumbnail is never larger than its photo. The side that meets the box takes the
// box's side exactly; the other is rounded halves to even and is at least 1 pixel. A side of 0
// (box or picture) counts as 1. Exact integer arithmetic: a float ratio can land one pixel
// off on the sides photos have.
constexpr PixelSize FitWithin(PixelSize shown, std::uint32_t box_width, std::uint32_t box_height) {
    const std::uint64_t width = shown.width == 0 ? 1 : shown.width;
    const std::uint64_t height = shown.height == 0 ? 1 : shown.height;
    const std::uint64_t box_w = box_width == 0 ? 1 : box_width;
    const std::uint64_t box_h = box_height == 0 ? 1 : box_height;
    if (width <= box_w && height <= box_h) {
        return {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    }
    // width / box_w >= height / box_h, cross-multiplied: the width meets the box first.
    if (width * box_h >= height * box_w) {
        const std::uint64_t other = DivideHalfToEven(height * box_w, width);
        return {static_cast<std::uint32_t>(box_w),
                static_cast<std::uint32_t>(other == 0 ? 1 : other)};
    }
    const std::uint64_t other = DivideHalfToEven(width * box_h, height);
    return {static_cast<std::uint32_t>(other == 0 ? 1 : other), static_cast<std::uint32_t>(box_h)};
}

// The picture's longer side becomes long_edge pixels, unless it is shorter already.
constexpr PixelSize FitLongEdge(PixelSize shown, std::uint32_t long_edge) {
    return FitWithin(shown, long_edge, long_edge);
}

}  // namespace contract
