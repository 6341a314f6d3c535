// The outputs the ticked presets plan for one photo of a run, beside its thumbnail of the
// window's own settings: size, quality, format, cap, metadata, dates and name of each, by the
// same rules as that thumbnail. Plain arithmetic and names: no file system, no window.
#pragma once

#include <optional>

#include <QList>
#include <QSize>
#include <QString>

#include "base/picture_header.h"
#include "base/presets.h"
#include "convert/file_judge.h"
#include "convert/output_names.h"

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
    // Set by SettlePresetOutput: the name chosen, which candidate of planned_path it is (0:
    // none chosen), and whether nothing was there (the converter must then replace nothing).
    QString output_path;
    int number = 0;
    bool output_absent = true;
};

// The output the preset plans for the photo. Its size follows the preset's size mode by the
// window's own rules (the percent of the stored sides rounded halves to even, or the picture as
// shown fitted in the box, never enlarged); its name is the source's name in the preset's folder
// (kept in the photo's sub-folder with Keep sub-folders) or in the sub-folder beside the
// original, with the format's extension, and "_thumb" added where it would name the source.
PresetOutput PlanPresetOutput(const Preset& preset, const PhotoFacts& photo);

// One output per ticked preset, in the presets' order.
QList<PresetOutput> PlanPresetOutputs(const QList<Preset>& presets, const PhotoFacts& photo);

// Makes the output's missing folders and chooses its name as for every thumbnail: the first
// candidate of planned_path that this run has not taken and that is absent or our own output of
// the same source (ChooseOutput); the name is then noted in written, so that a later output of
// this photo or another never takes it. A preset's folder that does not exist, a sub-folder
// that cannot be made, or no free name becomes the output's reason. Touches the file system: the
// run calls it off the window thread.
void SettlePresetOutput(PresetOutput& output, const QString& source_path, WrittenFiles& written);

// The settled output as a conversion to be judged (JudgeEnd) when its converter has ended, by
// the rules of every thumbnail: exit 0 and a written header of the expected size. format is the
// source's, for the reason's words. The call's format and size cap are not part of it yet.
Conversion PresetConversion(const PresetOutput& output, const QString& source_path,
                            PictureFormat format);

// True when a ticked preset takes Smart-Detect's quality, so the run must detect it even with
// "Fixed Quality:" chosen.
bool NeedsDetectedQuality(const QList<Preset>& presets);

}  // namespace marrowlake
