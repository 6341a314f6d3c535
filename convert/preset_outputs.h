// The outputs the ticked presets plan for one photo of a run, beside its thumbnail of the
// window's own settings: size, quality, format, cap, metadata, dates and name of each, by the
// same rules as that thumbnail. Plain arithmetic and names: no file system, no window.
#pragma once

#include <optional>

#include <QList>
#include <QSize>
#include <QString>

#include "base/presets.h"

namespace marrowlake {

// What the run read of one photo.
struct PhotoFacts {
    QString source_path;
    QSize source_size;  // as stored
    int orientation = 0;
    std::optional<int> detected_quality;  // Smart-Detect's, when the run detected it
    // Keep sub-folders: the source's folders below the run's common one ("roll1/"), which a
    // preset into a folder keeps as the window's own thumbnail does; empty otherwise.
    QString subfolder;
};

struct PresetOutput {
    QString preset_name;
    // The planned name, separators collapsed; the run takes the first free candidate of it
    // (ChooseOutput), as for every thumbnail.
    QString planned_path;
    // The folders the run makes before the converter starts: MakeSubfolders(base_folder,
    // subfolder_to_make); nothing to make when subfolder_to_make is empty.
    QString base_folder;
    QString subfolder_to_make;
    // The size as the converter takes it: -thumb width height, or with fit -fit width height.
    int width = 0;
    int height = 0;
    bool fit = false;
    QSize expected;  // the output's size as the converter writes it: turned upright
    int quality = 0;
    OutputFormat format = OutputFormat::kJpeg;
    int max_kb = 0;  // 0: no cap
    MetadataMode metadata = MetadataMode::kProfile;
    bool keep_date = false;
    // Why the output cannot be made; empty when the converter is to make it.
    QString reason;
};

// The output the preset plans for the photo. Its size follows the preset's size mode by the
// window's own rules (the percent of the stored sides rounded halves to even, or the picture as
// shown fitted in the box, never enlarged); its name is the source's name in the preset's folder
// (kept in the photo's sub-folder with Keep sub-folders) or in the sub-folder beside the
// original, with the format's extension, and "_thumb" added where it would name the source.
PresetOutput PlanPresetOutput(const Preset& preset, const PhotoFacts& photo);

// One output per ticked preset, in the presets' order.
QList<PresetOutput> PlanPresetOutputs(const QList<Preset>& presets, const PhotoFacts& photo);

// True when a ticked preset takes Smart-Detect's quality, so the run must detect it even with
// "Fixed Quality:" chosen.
bool NeedsDetectedQuality(const QList<Preset>& presets);

}  // namespace marrowlake
