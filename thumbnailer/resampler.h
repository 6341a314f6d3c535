// Streaming separable Lanczos-3 resampler: rows in at the decoded size, rows out at W x H.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace thumbnailer {

// Weights of one output pixel (or row) over a run of input pixels (or rows).
struct FilterTaps {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::uint32_t offset = 0;  // into FilterBank::weights
};

struct FilterBank {
    std::vector<FilterTaps> taps;  // one per output position
    std::vector<float> weights;
    std::uint32_t widest = 0;  // largest count
};

// Lanczos-3 weights for resizing `in` samples to `out`, widened by the reduction factor so a
// reduction is antialiased. Taps that would fall outside the picture are dropped and the rest
// renormalised, so edges keep their colour instead of fading to black. A 1:1 size gives the
// identity (no blur at 100 %).
FilterBank MakeLanczosBank(std::uint32_t in, std::uint32_t out);

// Takes input rows top to bottom and calls `emit` with each finished output row, vertical pass
// first (contiguous, vectorises) then horizontal on the narrower intermediate. Holds only the
// rows the vertical filter still needs.
class Resampler {
  public:
    using Emit = std::function<bool(const std::uint8_t* row)>;

    Resampler(std::uint32_t in_width, std::uint32_t in_height, std::uint32_t out_width,
              std::uint32_t out_height, int channels);

    // Where the next input row (in_width * channels bytes) is to be written.
    std::uint8_t* NextInputRow();
    // Accepts the row written at NextInputRow(); emits every output row it completes.
    // False when `emit` returned false.
    bool CommitInputRow(const Emit& emit);

  private:
    void VerticalPass(const FilterTaps& taps);
    void HorizontalPass();

    std::uint32_t out_width_;
    std::uint32_t out_height_;
    int channels_;
    std::size_t in_stride_;
    FilterBank horizontal_;
    FilterBank vertical_;
    std::uint32_t ring_rows_;
    std::vector<std::uint8_t> ring_;  // ring_rows_ input rows, row y at y % ring_rows_
    std::vector<float> column_sums_;  // one row after the vertical pass
    std::vector<std::uint8_t> output_row_;
    std::uint32_t rows_in_ = 0;
    std::uint32_t rows_out_ = 0;
};

}  // namespace thumbnailer
