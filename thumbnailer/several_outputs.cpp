/*
 * Makes several outputs from one pass over the source. Each output's size is checked (an exact
 * size before the source is opened, a fitted one after), and the source is started once at the
 * largest width and height any surviving output needs. Each surviving output gets a Work with its
 * own Resampler and a row sink: an uncapped JPEG streams rows into its own JpegWriter, and a
 * capped or WebP output collects rows into `picture`. PumpRowsToAll feeds every branch from the
 * same decoded rows. Afterwards each kept picture is encoded once, or through the EncodeWithin
 * size search.
 */
#include "several_outputs.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "contract/failure_reasons.h"
#include "converter_limits.h"
#include "kept_metadata.h"
#include "resampler.h"
#include "size_cap.h"
#include "upright.h"
#include "webp_writer.h"

namespace thumbnailer {
namespace {

// One output on its way: streamed into its JPEG encoder, or kept whole for the size search or
// the WebP encoder.
struct Work {
    // Position in both `specs` and `made`; it ties a Work back to its request after the failed
    // outputs are skipped.
    std::size_t index = 0;
    // Output size in the source's stored orientation, as SettleSize returns it; the upright size
    // is the two swapped when the orientation turns sides.
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    KeptMetadata kept;
    std::unique_ptr<Resampler> resampler;
    std::unique_ptr<JpegWriter> writer;  // null while the picture is kept for the search
    std::vector<std::uint8_t> picture;
};

// Re-encodes a kept picture by feeding its rows to a fresh JpegWriter, so EncodeWithin can call it
// once per tried quality. Each row is width × channels bytes: a 300×200 RGB picture holds 180000
// bytes, which is 200 rows of 900.
Outcome EncodeKept(const Work& work, const PictureFacts& facts, std::string_view mark, int quality,
                   EncodedJpeg& result) {
    JpegWriter writer;
    if (Outcome begun = writer.Begin(work.width, work.height, facts.channels, quality, facts, mark,
                                     work.kept.segments);
        !begun.ok()) {
        return begun;
    }
    const std::size_t row_bytes =
        std::size_t{work.width} * static_cast<std::size_t>(facts.channels);
    for (std::size_t offset = 0; offset < work.picture.size(); offset += row_bytes) {
        if (Outcome written = writer.WriteRow(work.picture.data() + offset); !written.ok()) {
            return written;
        }
    }
    return writer.Finish(result);
}

// A spec's own mark wins when it is non-empty; otherwise the call's mark is used.
std::string_view MarkOf(const OutputSpec& spec, std::string_view call_mark) {
    return spec.mark.empty() ? call_mark : std::string_view(spec.mark);
}

}  // namespace

Outcome MakeThumbnails(InputStream& input, std::span<const OutputSpec> specs, std::string_view mark,
                       std::vector<MadeOutput>& made, Threading threading) {
    // One entry per spec, in spec order, reset so that no result from an earlier use of `made`
    // remains.
    made.assign(specs.size(), MadeOutput{});
    // An exact size is checked before the input is read, a fitted one once it is known.
    for (std::size_t i = 0; i < specs.size(); ++i) {
        if (!specs[i].shape.fit) {
            made[i].outcome = CheckPixels(specs[i].shape.width, specs[i].shape.height,
                                          kMaxOutputPixels, contract::Reason::kThumbnailOverLimit);
        }
    }
    // Taken from the first spec alone, since every spec is meant to share one metadata mode; it
    // also decides whether the source keeps its segments.
    const MetadataMode metadata = specs.empty() ? MetadataMode::kProfile : specs[0].shape.metadata;
    Outcome outcome;
    const std::unique_ptr<ImageSource> source = OpenSource(input, outcome, KeepsSegments(metadata));
    if (!source) {
        return outcome;
    }
    const PictureFacts& facts = source->Facts();
    if (facts.width == 0 || facts.height == 0) {
        return Outcome::Fail(Status::kBadInput, contract::ReasonWords(contract::Reason::kNoPixels));
    }
    const bool turned = SwapsSides(facts.orientation);
    std::vector<Work> work;
    std::uint32_t widest = 0;
    std::uint32_t tallest = 0;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Skips outputs whose exact size already failed, leaving their failure in place.
        if (!made[i].outcome.ok()) {
            continue;
        }
        Work each;
        each.index = i;
        SettleSize(specs[i].shape, facts, each.width, each.height);
        made[i].outcome = CheckPixels(each.width, each.height, kMaxOutputPixels,
                                      contract::Reason::kThumbnailOverLimit);
        if (made[i].outcome.ok()) {
            widest = std::max(widest, each.width);
            tallest = std::max(tallest, each.height);
            work.push_back(std::move(each));
        }
    }
    // Every output failed its own check: the source itself is fine, so the call succeeds and the
    // failures sit in `made`.
    if (work.empty()) {
        return Outcome::Ok();
    }
    // The decode serves the largest output; the smaller ones get a larger decode than their
    // own, which only adds detail for their filter to work from.
    if (outcome = source->Start(widest, tallest); !outcome.ok()) {
        return outcome;
    }
    std::vector<Branch> branches;
    std::vector<Work> started;
    for (Work& each : work) {
        const OutputSpec& spec = specs[each.index];
        // KeptSegments gets the upright size, so the width and height are swapped back when the
        // orientation turns sides.
        each.kept = KeptSegments(facts.segments, metadata, turned ? each.height : each.width,
                                 turned ? each.width : each.height);
        // Only the first non-empty dropped-metadata note becomes the call's warning.
        if (outcome.warning.empty()) {
            outcome.warning = DroppedNote(each.kept);
        }
        // Only an uncapped JPEG can be written while the rows arrive. A capped one may need
        // several encodings, and WebP is encoded from the whole picture.
        if (spec.max_bytes == 0 && spec.format == contract::OutputFormat::kJpeg) {
            each.writer = std::make_unique<JpegWriter>();
            if (Outcome begun =
                    each.writer->Begin(each.width, each.height, facts.channels, spec.quality, facts,
                                       MarkOf(spec, mark), each.kept.segments);
                !begun.ok()) {
                // A writer that cannot begin fails only its own output; this Work is not added to
                // `started`, so it gets no branch.
                made[each.index].outcome = std::move(begun);
                continue;
            }
        } else {
            // Reserves the full picture, width × height × channels bytes, so the per-row inserts
            // never reallocate.
            each.picture.reserve(std::size_t{each.width} * each.height *
                                 static_cast<std::size_t>(facts.channels));
        }
        each.resampler =
            std::make_unique<Resampler>(source->decoded_width(), source->decoded_height(),
                                        each.width, each.height, facts.channels);
        started.push_back(std::move(each));
    }
    // Branches are built in a second loop, after `started` stops growing: the sink lambda holds a
    // pointer to `each.picture`, which a later push_back could move.
    for (Work& each : started) {
        const std::size_t row_bytes =
            std::size_t{each.width} * static_cast<std::size_t>(facts.channels);
        Branch branch;
        branch.resampler = each.resampler.get();
        if (each.writer) {
            branch.write_row = [writer = each.writer.get()](const std::uint8_t* row) {
                return writer->WriteRow(row);
            };
        } else {
            branch.write_row = [picture = &each.picture, row_bytes](const std::uint8_t* row) {
                picture->insert(picture->end(), row, row + row_bytes);
                return Outcome::Ok();
            };
        }
        branches.push_back(std::move(branch));
    }
    // A pump failure belongs to the source, so the whole call fails; it still carries the warning
    // gathered so far.
    if (Outcome pumped = PumpRowsToAll(*source, branches, threading); !pumped.ok()) {
        pumped.warning = std::move(outcome.warning);
        return pumped;
    }
    // `branches` and `started` were filled in the same order, so index b names the same output in
    // both.
    for (std::size_t b = 0; b < started.size(); ++b) {
        const Work& each = started[b];
        const OutputSpec& spec = specs[each.index];
        MadeOutput& out = made[each.index];
        // A row sink that failed (a writer's WriteRow) fails only this output.
        if (!branches[b].outcome.ok()) {
            out.outcome = std::move(branches[b].outcome);
            continue;
        }
        if (each.writer) {
            out.outcome = each.writer->Finish(out.encoded);
            out.quality = spec.quality;
            continue;
        }
        // One encoder closure serves both the uncapped case and the size search; it picks WebP or
        // JPEG from the spec's format.
        const EncodeAt encode = [&](int quality, EncodedJpeg& result) {
            const std::string_view spec_mark = MarkOf(spec, mark);
            return spec.format == contract::OutputFormat::kWebp
                       ? EncodeWebp(each.picture, each.width, each.height, quality, facts,
                                    spec_mark, each.kept.segments, result)
                       : EncodeKept(each, facts, spec_mark, quality, result);
        };
        if (spec.max_bytes == 0) {
            out.outcome = encode(spec.quality, out.encoded);
            out.quality = spec.quality;
            continue;
        }
        CappedEncoding capped;
        // Even when no quality fits, the quality-1 encoding is kept and `over_cap` reports it.
        out.outcome = EncodeWithin(spec.quality, spec.max_bytes, encode, capped);
        out.encoded = std::move(capped.encoded);
        out.quality = capped.quality;
        out.over_cap = !capped.fits;
    }
    // Carries the Start result and the first dropped-metadata note; per-output failures stay in
    // `made`.
    return outcome;
}

}  // namespace thumbnailer
