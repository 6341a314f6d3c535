// Streaming separable Lanczos-3 resampler: rows in at the decoded size, rows out at W x H.
#pragma once

#include <cstddef>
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

// Takes input rows top to bottom and hands out each finished row in two stages: the vertical
// pass first (contiguous, vectorises) gives an intermediate row at the input width, then the
// horizontal pass makes the output row from it. The stages share only the read-only filter
// tables, so they may run on two threads. Holds only the rows the vertical filter still needs.
class Resampler {
  public:
    using Emit = std::function<bool(const std::uint8_t* intermediate)>;

    Resampler(std::uint32_t in_width, std::uint32_t in_height, std::uint32_t out_width,
              std::uint32_t out_height, int channels);

    std::size_t input_row_bytes() const { return in_stride_; }
    // Size of an intermediate row, with the padding FinishRow() may read past its samples.
    std::size_t intermediate_row_bytes() const;
    // Where the next input row (input_row_bytes()) is to be written.
    std::uint8_t* NextInputRow();
    // Accepts the row written at NextInputRow(); calls `emit` with each intermediate row it
    // completes, in order (valid during the call). False when `emit` returned false.
    bool CommitInputRow(const Emit& emit);
    // The output row (out_width * channels bytes) made from an intermediate row; valid until
    // the next call. Rows may be finished on another thread than the one committing input.
    const std::uint8_t* FinishRow(const std::uint8_t* intermediate);

  private:
    void VerticalFloat(const FilterTaps& taps);
    void HorizontalFixed(const std::int16_t* column);
    void HorizontalFloat(const float* sums);

    std::uint32_t out_width_;
    std::uint32_t out_height_;
    int channels_;
    std::size_t in_stride_;
    FilterBank horizontal_;
    FilterBank vertical_;
    // Fixed point (weights in 1/16384ths, the intermediate row in 1/64ths) unless a filter is
    // too wide for it; then float.
    bool fixed_;
    std::vector<std::int16_t> vertical_fixed_;
    std::vector<std::int16_t> horizontal_fixed_;
    std::vector<std::int32_t> horizontal_pairs_;
    std::uint32_t ring_rows_;
    std::vector<std::uint8_t> ring_;             // ring_rows_ input rows, row y at y % ring_rows_
    std::vector<const std::uint8_t*> tap_rows_;  // the rows of one vertical pass
    std::vector<std::int16_t> column_fixed_;     // one row after the vertical pass (fixed)
    std::vector<float> column_sums_;             // one row after the vertical pass (float)
    std::vector<std::uint8_t> output_row_;
    std::uint32_t rows_in_ = 0;
    std::uint32_t rows_out_ = 0;
};

}  // namespace thumbnailer
