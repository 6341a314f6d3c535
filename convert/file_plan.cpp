#include "convert/file_plan.h"

#include <QCoreApplication>

#include "convert/converter_reasons.h"
#include "convert/run_steps.h"
#include "convert/thumbnail_size.h"

namespace marrowlake {

namespace {

// The thumbnail's size as the converter writes it, turned upright: the percent sides (the
// converter makes a side of 0 into 1), or the picture as shown fitted to the box by the
// converter's own rule.
QSize ExpectedSize(const FilePlan& plan, const LibraryOptions& library) {
    const FileFacts& facts = plan.facts;
    if (library.size_mode == SizeMode::Percent) {
        return WrittenSize(plan.width, plan.height, facts.orientation);
    }
    return FittedSize(facts.source_size, facts.orientation, library.FitWidth(),
                      library.FitHeight());
}

}  // namespace

FilePlan PlanFile(const FileFacts& facts, const FileOptions& options, const FilePlan& previous) {
    FilePlan plan;
    plan.facts = facts;
    plan.reason = facts.failure;
    const auto note = [&plan](int step, const QString& description) {
        plan.failures.append({step, description});
        if (plan.reason.isEmpty()) {
            plan.reason = description;
        }
    };
    const float scale = SizeScale(options.size_percent);
    const QString overflow = QCoreApplication::translate("Run", "Overflow");
    const std::optional<int> width = ScaledSide(facts.source_size.width(), scale);
    plan.width = width.value_or(previous.width);
    if (!width) {
        note(start_converting_step::kWidth, overflow);
    }
    const std::optional<int> height = ScaledSide(facts.source_size.height(), scale);
    plan.height = height.value_or(previous.height);
    if (!height) {
        note(start_converting_step::kHeight, overflow);
    }
    plan.expected = ExpectedSize(plan, options.library);
    // A thumbnail the converter cannot make is refused here, with the limit it passes, instead
    // of starting the converter only to read its usage error. Not a failed step: the file is
    // simply not converted, and the closing box says why.
    if (plan.reason.isEmpty()) {
        plan.reason = BeyondConverterLimits(facts.source_size, plan.expected);
    }
    ConverterCall& call = plan.call;
    call.converter_path = options.converter_path;
    call.width = plan.width;
    call.height = plan.height;
    call.quality = facts.quality;
    call.output_path = facts.output_path;
    call.source_path = facts.source_path;
    call.never_replace = facts.output_absent;
    call.threads = options.threads;
    // A pixel size mode asks the converter to fit the picture in its box, and the metadata and
    // date options are passed on where they are not the defaults.
    const LibraryOptions& library = options.library;
    if (library.size_mode != SizeMode::Percent) {
        call.fit = true;
        call.width = library.FitWidth();
        call.height = library.FitHeight();
    }
    if (library.metadata != MetadataMode::kProfile) {
        call.metadata = MetadataModeText(library.metadata);
    }
    call.keep_date = library.keep_file_dates;
    call.within = facts.output_root;
    return plan;
}

}  // namespace marrowlake
