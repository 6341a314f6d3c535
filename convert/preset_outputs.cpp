/*
 * Turns one preset and the facts read from one photo into a PresetOutput, settles its name against
 * the file system, and turns the result into a Conversion. PlanPresetOutput fills in the name,
 * then the quality, then the size, keeping the first reason found. SettlePresetOutput must come
 * after planning and before PresetConversion: it sets output_path, number and output_absent, and
 * records the name in the WrittenFiles that all outputs of the run share. An output with a reason
 * keeps its planned path and number 0.
 */
#include "convert/preset_outputs.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QDir>

#include "base/file_checks.h"
#include "base/paths.h"
#include "base/picture_header.h"
#include "convert/converter_reasons.h"
#include "convert/subfolders.h"
#include "convert/thumbnail_size.h"

namespace marrowlake {

namespace {

void PlanSize(const Preset& preset, const PhotoFacts& photo, PresetOutput& output) {
    // Both scaled sides are needed. On overflow the reason is set only if none is there yet (such
    // as a failed quality detection), and width and height stay 0.
    if (preset.size_mode == SizeMode::Percent) {
        const float scale = SizeScale(preset.size_percent);
        const std::optional<int> width = ScaledSide(photo.source_size.width(), scale);
        const std::optional<int> height = ScaledSide(photo.source_size.height(), scale);
        if (!width || !height) {
            if (output.reason.isEmpty()) {
                output.reason = QCoreApplication::translate("Run", "Overflow");
            }
            return;
        }
        output.width = *width;
        output.height = *height;
        output.expected = WrittenSize(*width, *height, photo.orientation);
        return;
    }
    const bool long_edge = preset.size_mode == SizeMode::LongEdge;
    // LongEdge fits into a square box: a long_edge of 1200 gives fit 1200 × 1200. Box mode uses
    // box_width × box_height.
    output.fit = true;
    output.width = long_edge ? preset.long_edge : preset.box_width;
    output.height = long_edge ? preset.long_edge : preset.box_height;
    output.expected = FittedSize(photo.source_size, photo.orientation, output.width, output.height);
}

void PlanName(const Preset& preset, const PhotoFacts& photo, PresetOutput& output) {
    const QChar separator = SeparatorOf();
    QString planned;
    if (preset.place == OutputPlace::Folder) {
        output.base_folder = preset.folder;
        output.subfolder_to_make = photo.subfolder;
        // The subfolder ends with a separator ("roll1/"). chopped(1) drops it because
        // PlannedInFolder adds its own: "out/roll1" then "/x.jpg".
        const QString folder = photo.subfolder.isEmpty()
                                   ? preset.folder
                                   : preset.folder + separator + photo.subfolder.chopped(1);
        planned = PlannedInFolder(folder, photo.source_path, preset.format);
    } else {
        // A folder of its own beside the original: the source's name never meets the source.
        output.base_folder = FolderPart(photo.source_path);
        // The subfolder to make keeps the trailing separator, in the same form as a Keep
        // sub-folders value such as "roll1/".
        output.subfolder_to_make = preset.subfolder + separator;
        planned = FolderPart(photo.source_path) + preset.subfolder + separator +
                  OutputName(NamePart(photo.source_path), preset.format);
    }
    output.planned_path = CollapseSeparators(planned);
}

}  // namespace

PresetOutput PlanPresetOutput(const Preset& preset, const PhotoFacts& photo) {
    PresetOutput output;
    output.preset_name = preset.name;
    output.format = preset.format;
    output.max_kb = preset.max_kb;
    output.metadata = preset.metadata;
    output.keep_date = preset.keep_file_dates;
    PlanName(preset, photo, output);
    if (preset.smart_detect) {
        // Without a detected quality the quality is 0, and the reason set just below keeps the
        // converter from using it.
        output.quality = photo.detected_quality.value_or(0);
        if (!photo.detected_quality) {
            output.reason =
                QCoreApplication::translate("Presets", "The quality could not be detected");
        }
    } else {
        output.quality = preset.quality;
    }
    PlanSize(preset, photo, output);
    // Reasons are tried in order, and the first one set wins: quality, overflow, converter limits,
    // then the WebP side limit.
    if (output.reason.isEmpty()) {
        output.reason = BeyondConverterLimits(photo.source_size, output.expected);
    }
    if (output.reason.isEmpty() && preset.format == OutputFormat::kWebp &&
        std::max(output.expected.width(), output.expected.height()) > kMaxWebpSide) {
        output.reason =
            QCoreApplication::translate("Presets", "A WebP picture holds at most %1 pixels a side")
                .arg(kMaxWebpSide);
    }
    return output;
}

QList<PresetOutput> PlanPresetOutputs(const QList<Preset>& presets, const PhotoFacts& photo) {
    QList<PresetOutput> outputs;
    for (const Preset& preset : presets) {
        if (preset.ticked) {
            outputs.append(PlanPresetOutput(preset, photo));
        }
    }
    return outputs;
}

void SettlePresetOutput(PresetOutput& output, const QString& source_path, WrittenFiles& written) {
    // These are reset before any early return, so an output with a reason shows no choice and
    // still names its planned path.
    output.number = 0;
    output.output_absent = true;
    output.output_path = output.planned_path;
    if (!output.reason.isEmpty()) {
        return;
    }
    // A preset's folder on a drive that is not there is not made anew somewhere else.
    if (!FolderExists(output.base_folder)) {
        output.reason = QCoreApplication::translate("Presets", "The folder %1 does not exist")
                            .arg(QDir::toNativeSeparators(output.base_folder));
        return;
    }
    if (!output.subfolder_to_make.isEmpty()) {
        // Folders are made before ChooseOutput, because a candidate inside a folder that does not
        // exist is only reported as absent.
        if (QString problem = MakeSubfolders(output.base_folder, output.subfolder_to_make);
            !problem.isEmpty()) {
            output.reason = std::move(problem);
            return;
        }
    }
    const std::optional<OutputChoice> choice =
        ChooseOutput(output.planned_path, source_path, written);
    if (!choice) {
        output.reason = QCoreApplication::translate("Run", "No free name for the thumbnail");
        return;
    }
    output.output_path = choice->path;
    output.number = choice->number;
    output.output_absent = choice->absent;
    // The name is noted as soon as it is chosen, so a later preset of this photo, or another
    // photo, moves on to the next number.
    written.Note(choice->path);
}

Conversion PresetConversion(const PresetOutput& output, const QString& source_path,
                            PictureFormat format) {
    Conversion conversion;
    ConverterCall& call = conversion.call;
    call.width = output.width;
    call.height = output.height;
    call.fit = output.fit;
    call.quality = output.quality;
    call.output_path = output.output_path;
    call.source_path = source_path;
    // When nothing was at the name, the converter is told to replace nothing.
    call.never_replace = output.output_absent;
    // kProfile leaves call.metadata as it was default-constructed; every other mode is passed as
    // its text.
    if (output.metadata != MetadataMode::kProfile) {
        call.metadata = MetadataModeText(output.metadata);
    }
    call.keep_date = output.keep_date;
    conversion.expected = output.expected;
    conversion.planned_path = output.planned_path;
    conversion.number = output.number;
    conversion.format = format;
    return conversion;
}

bool NeedsDetectedQuality(const QList<Preset>& presets) {
    return std::any_of(presets.begin(), presets.end(),
                       [](const Preset& preset) { return preset.ticked && preset.smart_detect; });
}

}  // namespace marrowlake
