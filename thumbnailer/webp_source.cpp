#include "webp_source.h"

#include <webp/decode.h>

#include <cstring>
#include <vector>

#include "converter_limits.h"

namespace thumbnailer {
namespace {

std::uint32_t LittleEndian32(const std::uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
}

// The ICC profile is an "ICCP" chunk of the RIFF container (extended format only).
std::vector<std::uint8_t> FindIccProfile(std::span<const std::uint8_t> file) {
    std::size_t at = 12;
    while (at + 8 <= file.size()) {
        const std::uint32_t size = LittleEndian32(file.data() + at + 4);
        if (size > file.size() - at - 8) {
            break;
        }
        if (std::memcmp(file.data() + at, "ICCP", 4) == 0) {
            return {file.data() + at + 8, file.data() + at + 8 + size};
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

class WebpSource final : public ImageSource {
  public:
    Outcome Load(InputStream& stream) {
        // The simple API decodes from one buffer, so the file is read whole (after the header
        // has passed the pixel limit).
        const auto head = stream.Peek(64);
        WebPBitstreamFeatures features{};
        if (WebPGetFeatures(head.data(), head.size(), &features) != VP8_STATUS_OK) {
            return Outcome::Fail(Status::kBadInput, "while reading the header: not a valid WebP");
        }
        facts_.width = static_cast<std::uint32_t>(features.width);
        facts_.height = static_cast<std::uint32_t>(features.height);
        if (std::uint64_t{facts_.width} * facts_.height > kMaxPixels) {
            return Outcome::Fail(Status::kOverLimit,
                                 "more pixels than the limit of 200 megapixels");
        }
        for (auto chunk = stream.Next(); !chunk.empty(); chunk = stream.Next()) {
            file_.insert(file_.end(), chunk.begin(), chunk.end());
        }
        if (stream.failed()) {
            return Outcome::Fail(Status::kBadInput, "read error");
        }
        facts_.icc_profile = FindIccProfile(file_);
        has_alpha_ = features.has_alpha != 0;
        return Outcome::Ok();
    }

    const PictureFacts& Facts() const override { return facts_; }

    Outcome Start(std::uint32_t, std::uint32_t) override {
        const int channels = has_alpha_ ? 4 : 3;
        pixels_.resize(std::size_t{facts_.width} * facts_.height * channels);
        const int stride = static_cast<int>(facts_.width) * channels;
        const auto* decoded = has_alpha_
                                  ? WebPDecodeRGBAInto(file_.data(), file_.size(), pixels_.data(),
                                                       pixels_.size(), stride)
                                  : WebPDecodeRGBInto(file_.data(), file_.size(), pixels_.data(),
                                                      pixels_.size(), stride);
        std::vector<std::uint8_t>().swap(file_);
        if (!decoded) {
            return Outcome::Fail(Status::kBadInput, "while decoding: truncated or corrupt WebP");
        }
        return Outcome::Ok();
    }

    std::uint32_t decoded_width() const override { return facts_.width; }
    std::uint32_t decoded_height() const override { return facts_.height; }

    Outcome ReadRow(std::uint8_t* out) override {
        const std::size_t width = facts_.width;
        const std::uint8_t* in = pixels_.data() + next_row_++ * width * (has_alpha_ ? 4 : 3);
        if (!has_alpha_) {
            std::memcpy(out, in, width * 3);
            return Outcome::Ok();
        }
        for (std::size_t x = 0; x < width; ++x, in += 4, out += 3) {
            const unsigned alpha = in[3];
            for (int c = 0; c < 3; ++c) {
                out[c] =
                    static_cast<std::uint8_t>((in[c] * alpha + 255 * (255 - alpha) + 127) / 255);
            }
        }
        return Outcome::Ok();
    }

    Outcome Finish() override { return Outcome::Ok(); }

  private:
    PictureFacts facts_;
    bool has_alpha_ = false;
    std::vector<std::uint8_t> file_;
    std::vector<std::uint8_t> pixels_;
    std::size_t next_row_ = 0;
};

}  // namespace

std::unique_ptr<ImageSource> OpenWebp(InputStream& stream, Outcome& outcome) {
    auto source = std::make_unique<WebpSource>();
    outcome = source->Load(stream);
    if (!outcome.ok()) {
        return nullptr;
    }
    return source;
}

}  // namespace thumbnailer
