#include "resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Four floats; GCC lowers arithmetic on it to SSE on every x86-64.
using Float4 = float __attribute__((vector_size(16)));

Float4 Load4(const float* at) {
    Float4 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// Fixed point for both passes: weights in 1/16384ths, the intermediate row in 1/64ths (int16
// holds the filter's overshoot, about -40..295, with room to spare). Integer multiply-adds of
// two taps at once ran the resampler about twice as fast as the float passes.
constexpr int kWeightBits = 14;
constexpr int kFractionBits = 6;
constexpr int kShift = kWeightBits - kFractionBits;

// Both passes' output in 1/(64 * 16384)ths before rounding to a byte.
constexpr int kOutputShift = kFractionBits + kWeightBits;
// Beyond this many taps (a reduction of more than about 10:1 after the DCT scaling) single
// weights get too small for 1/16384ths; the float passes take over.
constexpr std::uint32_t kMaxFixedTaps = 64;

std::vector<std::int16_t> ToFixed(const FilterBank& bank) {
    std::vector<std::int16_t> fixed(bank.weights.size());
    for (const FilterTaps& taps : bank.taps) {
        int total = 0;
        std::uint32_t largest = taps.offset;
        for (std::uint32_t k = taps.offset; k < taps.offset + taps.count; ++k) {
            fixed[k] = static_cast<std::int16_t>(std::lround(bank.weights[k] * (1 << kWeightBits)));
            total += fixed[k];
            if (std::abs(bank.weights[k]) > std::abs(bank.weights[largest])) {
                largest = k;
            }
        }
        // Rounding leftovers go to the centre tap, so a flat area stays exactly flat.
        fixed[largest] = static_cast<std::int16_t>(fixed[largest] + (1 << kWeightBits) - total);
    }
    return fixed;
}

// Neighbouring weights two by two as (w[k] | w[k+1] << 16), an odd count padded with a zero
// weight, all output positions one after the other.
std::vector<std::int32_t> ToPairs(const FilterBank& bank, const std::vector<std::int16_t>& fixed) {
    std::vector<std::int32_t> pairs;
    for (const FilterTaps& taps : bank.taps) {
        for (std::uint32_t k = 0; k < taps.count; k += 2) {
            const auto low = static_cast<std::uint16_t>(fixed[taps.offset + k]);
            const auto high =
                k + 1 < taps.count ? static_cast<std::uint16_t>(fixed[taps.offset + k + 1]) : 0u;
            pairs.push_back(static_cast<std::int32_t>(low | (std::uint32_t{high} << 16)));
        }
    }
    return pairs;
}

std::int16_t FixedSample(const std::uint8_t* const* rows, const std::int16_t* weights,
                         std::uint32_t count, std::size_t i) {
    std::int32_t sum = 1 << (kShift - 1);
    for (std::uint32_t k = 0; k < count; ++k) {
        sum += std::int32_t{weights[k]} * rows[k][i];
    }
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(sum >> kShift, INT16_MIN, INT16_MAX));
}

// out[i] = the weighted sum of rows[0..count)[i] in 1/64ths, for i in [0, n).
void VerticalFixed(std::int16_t* out, const std::uint8_t* const* rows, const std::int16_t* weights,
                   std::uint32_t count, std::size_t n) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Taps in pairs: bytes of two rows interleaved, widened to int16, and pmaddwd'ed with the
    // two weights, giving four int32 sums per instruction.
    const __m128i zero = _mm_setzero_si128();
    const __m128i rounding = _mm_set1_epi32(1 << (kShift - 1));
    for (; i + 16 <= n; i += 16) {
        __m128i sum0 = rounding;
        __m128i sum1 = rounding;
        __m128i sum2 = rounding;
        __m128i sum3 = rounding;
        for (std::uint32_t k = 0; k < count; k += 2) {
            const bool pair = k + 1 < count;
            const auto w1 = pair ? static_cast<std::uint16_t>(weights[k + 1]) : 0u;
            const __m128i w = _mm_set1_epi32(static_cast<int>(
                static_cast<std::uint32_t>(static_cast<std::uint16_t>(weights[k])) | (w1 << 16)));
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + i));
            const __m128i b =
                pair ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k + 1] + i)) : zero;
            const __m128i low = _mm_unpacklo_epi8(a, b);
            const __m128i high = _mm_unpackhi_epi8(a, b);
            sum0 = _mm_add_epi32(sum0, _mm_madd_epi16(_mm_unpacklo_epi8(low, zero), w));
            sum1 = _mm_add_epi32(sum1, _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), w));
            sum2 = _mm_add_epi32(sum2, _mm_madd_epi16(_mm_unpacklo_epi8(high, zero), w));
            sum3 = _mm_add_epi32(sum3, _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), w));
        }
        const __m128i first =
            _mm_packs_epi32(_mm_srai_epi32(sum0, kShift), _mm_srai_epi32(sum1, kShift));
        const __m128i second =
            _mm_packs_epi32(_mm_srai_epi32(sum2, kShift), _mm_srai_epi32(sum3, kShift));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), first);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), second);
    }
#endif
    for (; i < n; ++i) {
        out[i] = FixedSample(rows, weights, count, i);
    }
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
      fixed_(std::max(horizontal_.widest, vertical_.widest) <= kMaxFixedTaps),
      // Spare rows: window ends are not strictly monotone after trimming.
      ring_rows_(std::min(in_height, vertical_.widest + 2)),
      ring_(ring_rows_ * in_stride_),
      tap_rows_(vertical_.widest),
      // One spare byte: the RGB pass stores four bytes per pixel.
      output_row_(std::size_t{out_width} * static_cast<std::size_t>(channels) + 1) {
    if (fixed_) {
        vertical_fixed_ = ToFixed(vertical_);
        horizontal_fixed_ = ToFixed(horizontal_);
        horizontal_pairs_ = ToPairs(horizontal_, horizontal_fixed_);
        // Zero padding: the RGB pass loads eight samples at the last pixel.
        column_fixed_.resize(in_stride_ + 8);
    } else {
        // The spare float lets the RGB pass load four floats at the last pixel.
        column_sums_.resize(in_stride_ + 1);
    }
}

std::uint8_t* Resampler::NextInputRow() {
    return ring_.data() + (rows_in_ % ring_rows_) * in_stride_;
}

std::size_t Resampler::intermediate_row_bytes() const {
    return fixed_ ? column_fixed_.size() * sizeof(std::int16_t)
                  : column_sums_.size() * sizeof(float);
}

bool Resampler::CommitInputRow(const Emit& emit) {
    ++rows_in_;
    while (rows_out_ < out_height_) {
        const FilterTaps& taps = vertical_.taps[rows_out_];
        if (taps.first + taps.count > rows_in_) {
            break;
        }
        for (std::uint32_t k = 0; k < taps.count; ++k) {
            tap_rows_[k] = ring_.data() + ((taps.first + k) % ring_rows_) * in_stride_;
        }
        const void* intermediate = nullptr;
        if (fixed_) {
            VerticalFixed(column_fixed_.data(), tap_rows_.data(),
                          vertical_fixed_.data() + taps.offset, taps.count, in_stride_);
            intermediate = column_fixed_.data();
        } else {
            VerticalFloat(taps);
            intermediate = column_sums_.data();
        }
        ++rows_out_;
        if (!emit(static_cast<const std::uint8_t*>(intermediate))) {
            return false;
        }
    }
    return true;
}

const std::uint8_t* Resampler::FinishRow(const std::uint8_t* intermediate) {
    // Intermediate rows are whole int16 or float arrays the vertical stage wrote, copied as
    // bytes at most; read them through their own type.
    if (fixed_) {
        HorizontalFixed(reinterpret_cast<const std::int16_t*>(intermediate));
    } else {
        HorizontalFloat(reinterpret_cast<const float*>(intermediate));
    }
    return output_row_.data();
}

void Resampler::VerticalFloat(const FilterTaps& taps) {
    float* const sums = column_sums_.data();
    const float* const weights = vertical_.weights.data() + taps.offset;
    for (std::uint32_t k = 0; k < taps.count; ++k) {
        const std::uint8_t* const row = tap_rows_[k];
        const float weight = weights[k];
        for (std::size_t i = 0; i < in_stride_; ++i) {
            sums[i] = (k == 0 ? 0.0f : sums[i]) + weight * row[i];
        }
    }
}

void Resampler::HorizontalFixed(const std::int16_t* column) {
    std::uint8_t* out = output_row_.data();
    const auto channels = static_cast<std::size_t>(channels_);
#if defined(__SSE2__)
    if (channels == 3) {
        // Two taps per pmaddwd: pixel p's and p+1's samples interleaved (R R G G B B), times
        // their two weights, give R, G and B sums in three int32 lanes.
        const __m128i zero = _mm_setzero_si128();
        const std::int32_t* pairs = horizontal_pairs_.data();
        for (std::uint32_t x = 0; x < out_width_; ++x, out += 3) {
            const FilterTaps& taps = horizontal_.taps[x];
            const std::int16_t* in = column + std::size_t{taps.first} * 3;
            __m128i sum = _mm_set1_epi32(1 << (kOutputShift - 1));
            for (std::uint32_t k = 0; k < taps.count; k += 2, in += 6) {
                const __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
                const __m128i mixed = _mm_unpacklo_epi16(samples, _mm_srli_si128(samples, 6));
                sum = _mm_add_epi32(sum, _mm_madd_epi16(mixed, _mm_set1_epi32(*pairs++)));
            }
            sum = _mm_srai_epi32(sum, kOutputShift);
            // Saturating packs clamp to 0..255.
            const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(sum, zero), zero);
            const auto rgbx = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
            std::memcpy(out, &rgbx, 4);
        }
        return;
    }
#endif
    for (std::uint32_t x = 0; x < out_width_; ++x) {
        const FilterTaps& taps = horizontal_.taps[x];
        const std::int16_t* const weights = horizontal_fixed_.data() + taps.offset;
        for (std::size_t c = 0; c < channels; ++c) {
            const std::int16_t* in = column + std::size_t{taps.first} * channels + c;
            std::int32_t sum = 1 << (kOutputShift - 1);
            for (std::uint32_t k = 0; k < taps.count; ++k, in += channels) {
                sum += std::int32_t{weights[k]} * *in;
            }
            *out++ = static_cast<std::uint8_t>(std::clamp(sum >> kOutputShift, 0, 255));
        }
    }
}

void Resampler::HorizontalFloat(const float* sums) {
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
        // R, G, B and the next pixel's R (ignored) in one register.
        Float4 sum = {0.0f, 0.0f, 0.0f, 0.0f};
        for (std::uint32_t k = 0; k < taps.count; ++k, in += 3) {
            sum += weights[k] * Load4(in);
        }
        out[0] = ToByte(sum[0]);
        out[1] = ToByte(sum[1]);
        out[2] = ToByte(sum[2]);
    }
}

}  // namespace thumbnailer
