#include "resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace thumbnailer {
namespace {

constexpr double kLobes = 3.0;

double Sinc(double x) {
    if (x == 0.0) {
        return 1.0;
    }
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double Lanczos(double x) {
    return std::abs(x) < kLobes ? Sinc(x) * Sinc(x / kLobes) : 0.0;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

}  // namespace

FilterBank MakeLanczosBank(std::uint32_t in, std::uint32_t out) {
    FilterBank bank;
    bank.taps.resize(out);
    const double scale = static_cast<double>(in) / out;
    // Reductions stretch the filter over `scale` input samples per lobe (antialiasing);
    // enlargements interpolate with the plain kernel.
    const double stretch = std::max(scale, 1.0);
    const double support = kLobes * stretch;
    std::vector<double> raw;
    for (std::uint32_t i = 0; i < out; ++i) {
        const double centre = (i + 0.5) * scale;
        const auto first = static_cast<std::int64_t>(std::max(0.0, std::floor(centre - support)));
        const auto last =
            static_cast<std::int64_t>(std::min<double>(in, std::ceil(centre + support)));
        raw.clear();
        double total = 0.0;
        for (std::int64_t x = first; x < last; ++x) {
            const double weight = Lanczos((x + 0.5 - centre) / stretch);
            raw.push_back(weight);
            total += weight;
        }
        // Trim (near-)zero weights at both ends: no useless work, and 1:1 copies exactly.
        std::size_t begin = 0;
        std::size_t end = raw.size();
        while (begin + 1 < end && std::abs(raw[begin]) < 1e-9) {
            ++begin;
        }
        while (end > begin + 1 && std::abs(raw[end - 1]) < 1e-9) {
            --end;
        }
        FilterTaps& taps = bank.taps[i];
        taps.first = static_cast<std::uint32_t>(first + static_cast<std::int64_t>(begin));
        taps.count = static_cast<std::uint32_t>(end - begin);
        taps.offset = static_cast<std::uint32_t>(bank.weights.size());
        for (std::size_t k = begin; k < end; ++k) {
            bank.weights.push_back(static_cast<float>(total != 0.0 ? raw[k] / total : 1.0));
        }
        bank.widest = std::max(bank.widest, taps.count);
    }
    return bank;
}

Resampler::Resampler(std::uint32_t in_width, std::uint32_t in_height, std::uint32_t out_width,
                     std::uint32_t out_height, int channels)
    : out_width_(out_width),
      out_height_(out_height),
      channels_(channels),
      in_stride_(std::size_t{in_width} * static_cast<std::size_t>(channels)),
      horizontal_(MakeLanczosBank(in_width, out_width)),
      vertical_(MakeLanczosBank(in_height, out_height)),
      // Spare rows: window ends are not strictly monotone after trimming.
      ring_rows_(std::min(in_height, vertical_.widest + 2)),
      ring_(ring_rows_ * in_stride_),
      column_sums_(in_stride_),
      output_row_(std::size_t{out_width} * static_cast<std::size_t>(channels)) {}

std::uint8_t* Resampler::NextInputRow() {
    return ring_.data() + (rows_in_ % ring_rows_) * in_stride_;
}

bool Resampler::CommitInputRow(const Emit& emit) {
    ++rows_in_;
    while (rows_out_ < out_height_) {
        const FilterTaps& taps = vertical_.taps[rows_out_];
        if (taps.first + taps.count > rows_in_) {
            break;
        }
        VerticalPass(taps);
        HorizontalPass();
        ++rows_out_;
        if (!emit(output_row_.data())) {
            return false;
        }
    }
    return true;
}

void Resampler::VerticalPass(const FilterTaps& taps) {
    float* const sums = column_sums_.data();
    const float* const weights = vertical_.weights.data() + taps.offset;
    const std::size_t n = in_stride_;
    for (std::uint32_t k = 0; k < taps.count; ++k) {
        const std::uint8_t* const row = ring_.data() + ((taps.first + k) % ring_rows_) * n;
        const float weight = weights[k];
        if (k == 0) {
            for (std::size_t i = 0; i < n; ++i) {
                sums[i] = weight * row[i];
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                sums[i] += weight * row[i];
            }
        }
    }
}

void Resampler::HorizontalPass() {
    const float* const sums = column_sums_.data();
    std::uint8_t* out = output_row_.data();
    if (channels_ == 1) {
        for (std::uint32_t x = 0; x < out_width_; ++x) {
            const FilterTaps& taps = horizontal_.taps[x];
            const float* const weights = horizontal_.weights.data() + taps.offset;
            const float* in = sums + taps.first;
            float sum = 0.0f;
            for (std::uint32_t k = 0; k < taps.count; ++k) {
                sum += weights[k] * in[k];
            }
            out[x] = ToByte(sum);
        }
        return;
    }
    for (std::uint32_t x = 0; x < out_width_; ++x, out += 3) {
        const FilterTaps& taps = horizontal_.taps[x];
        const float* const weights = horizontal_.weights.data() + taps.offset;
        const float* in = sums + std::size_t{taps.first} * 3;
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        for (std::uint32_t k = 0; k < taps.count; ++k, in += 3) {
            r += weights[k] * in[0];
            g += weights[k] * in[1];
            b += weights[k] * in[2];
        }
        out[0] = ToByte(r);
        out[1] = ToByte(g);
        out[2] = ToByte(b);
    }
}

}  // namespace thumbnailer
