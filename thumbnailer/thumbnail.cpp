/*
 * Opens a source by sniffing its first bytes and settles an output size, upright-aware when the
 * shape fits the picture. It also makes one JPEG thumbnail. That path checks the size limit,
 * starts the source at the output size, and keeps the metadata segments for the upright size. It
 * then begins a JpegWriter and pumps resampled rows into it before finishing.
 */
#include "thumbnail.h"

#include <cstring>
#include <memory>

#include "contract/failure_reasons.h"
#include "contract/fit_size.h"
#include "converter_limits.h"
#include "jpeg_source.h"
#include "png_source.h"
#include "resampler.h"
#include "row_pump.h"
#include "upright.h"
#include "webp_source.h"

namespace thumbnailer {

std::unique_ptr<ImageSource> OpenSource(InputStream& input, Outcome& outcome, bool keep_segments) {
    // Twelve bytes cover the longest signature tested, RIFF followed by four size bytes and WEBP.
    const auto head = input.Peek(12);
    if (input.failed()) {
        outcome =
            Outcome::Fail(Status::kBadInput, contract::ReasonWords(contract::Reason::kReadError));
        return nullptr;
    }
    // A JPEG begins with the start-of-image marker and the first byte of the next marker.
    if (head.size() >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        return OpenJpeg(input, outcome, keep_segments);
    }
    constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (head.size() >= 8 && std::memcmp(head.data(), kPngSignature, 8) == 0) {
        return OpenPng(input, outcome, keep_segments);
    }
    if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
        std::memcmp(head.data() + 8, "WEBP", 4) == 0) {
        return OpenWebp(input, outcome, keep_segments);
    }
    // No bytes at all gets its own reason, distinct from bytes that match no known format.
    outcome = Outcome::Fail(Status::kBadInput,
                            contract::ReasonWords(head.empty() ? contract::Reason::kEmptyFile
                                                               : contract::Reason::kNotAPicture));
    return nullptr;
}

void SettleSize(const ThumbnailShape& shape, const PictureFacts& facts, std::uint32_t& width,
                std::uint32_t& height) {
    width = shape.width;
    height = shape.height;
    if (!shape.fit) {
        return;
    }
    const bool turned = SwapsSides(facts.orientation);
    // Fitting is done on the picture as shown, so the result is swapped back to stored
    // orientation. If FitWithin gives 225×300 for a turned source, width becomes 300 and height
    // 225.
    const contract::PixelSize shown = turned ? contract::PixelSize{facts.height, facts.width}
                                             : contract::PixelSize{facts.width, facts.height};
    const contract::PixelSize fitted = contract::FitWithin(shown, shape.width, shape.height);
    width = turned ? fitted.height : fitted.width;
    height = turned ? fitted.width : fitted.height;
}

Outcome ReadPictureFacts(InputStream& input, PictureFacts& facts) {
    Outcome outcome;
    // Only the facts are needed, so no metadata segments are kept.
    const std::unique_ptr<ImageSource> source = OpenSource(input, outcome, false);
    if (!source) {
        return outcome;
    }
    facts = source->Facts();
    return Outcome::Ok();
}

Outcome MakeThumbnail(InputStream& input, std::uint32_t width, std::uint32_t height, int quality,
                      std::string_view mark, EncodedJpeg& result, Threading threading) {
    // The shape has only its width and height set; every other field keeps its default.
    return MakeThumbnail(input, ThumbnailShape{.width = width, .height = height}, quality, mark,
                         result, threading);
}

Outcome MakeThumbnail(InputStream& input, const ThumbnailShape& shape, int quality,
                      std::string_view mark, EncodedJpeg& result, Threading threading) {
    // An exact size is checked before the input is read, a fitted one once it is known.
    if (Outcome pixels = CheckPixels(shape.width, shape.height, kMaxOutputPixels,
                                     contract::Reason::kThumbnailOverLimit);
        !shape.fit && !pixels.ok()) {
        return pixels;
    }
    Outcome outcome;
    const std::unique_ptr<ImageSource> source =
        OpenSource(input, outcome, KeepsSegments(shape.metadata));
    if (!source) {
        return outcome;
    }
    const PictureFacts& facts = source->Facts();
    if (facts.width == 0 || facts.height == 0) {
        return Outcome::Fail(Status::kBadInput, contract::ReasonWords(contract::Reason::kNoPixels));
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    SettleSize(shape, facts, width, height);
    if (Outcome pixels =
            CheckPixels(width, height, kMaxOutputPixels, contract::Reason::kThumbnailOverLimit);
        !pixels.ok()) {
        return pixels;
    }
    // The source is started at the output size; the decoded size it reports can differ and is what
    // the resampler scales from.
    if (outcome = source->Start(width, height); !outcome.ok()) {
        return outcome;
    }
    const bool turned = SwapsSides(facts.orientation);
    // The metadata is fitted to the upright size, so the sides are swapped back when the
    // orientation turns them.
    const KeptMetadata kept = KeptSegments(facts.segments, shape.metadata, turned ? height : width,
                                           turned ? width : height);
    JpegWriter writer;
    if (outcome = writer.Begin(width, height, facts.channels, quality, facts, mark, kept.segments);
        !outcome.ok()) {
        return outcome;
    }
    Resampler resampler(source->decoded_width(), source->decoded_height(), width, height,
                        facts.channels);
    if (outcome = PumpRows(*source, resampler, writer, threading); !outcome.ok()) {
        return outcome;
    }
    outcome = writer.Finish(result);
    // Set after Finish, the warning reports the metadata that was left out.
    outcome.warning = DroppedNote(kept);
    return outcome;
}

}  // namespace thumbnailer
