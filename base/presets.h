// Presets: named output settings the user keeps, each of which, when ticked, gives every photo of
// a run one more output beside the thumbnail of the window's own settings. They live in the
// settings store under their own keys; with none ticked a run is as it always was.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "base/library_options.h"
#include "base/output_format.h"

namespace marrowlake {

// Where a preset's outputs go.
enum class OutputPlace {
    Folder,     // one folder for every output
    Subfolder,  // a sub-folder of that name beside each original
};

// The largest size cap a preset takes, in kilobytes (1024 bytes): far above any photo's.
inline constexpr int kMaxPresetKb = 1'000'000;

struct Preset {
    QString name;
    bool ticked = false;
    SizeMode size_mode = SizeMode::LongEdge;
    int size_percent = 40;  // 1 to 100, for SizeMode::Percent
    int long_edge = 1600;   // pixels, 1 to kMaxPixelOption
    int box_width = 1920;   //
    int box_height = 1080;  //
    bool smart_detect = false;
    int quality = 85;  // 1 to 100, unless smart_detect
    OutputFormat format = OutputFormat::kJpeg;
    int max_kb = 0;  // the output's largest size in kilobytes; 0: no cap
    MetadataMode metadata = MetadataMode::kProfile;
    bool keep_file_dates = false;
    OutputPlace place = OutputPlace::Subfolder;
    QString folder;     // OutputPlace::Folder: the folder, as typed or picked
    QString subfolder;  // OutputPlace::Subfolder: one folder name

    friend bool operator==(const Preset&, const Preset&) = default;
};

// The presets offered before the user has stored any: "Web", "E-mail" and "Thumbnails", none
// ticked, each into a sub-folder of its name beside the originals (names in the user's language).
QList<Preset> StartingPresets();

// Why the preset cannot be used, in the user's words; empty when it can. A name must not be
// empty (after trimming); a folder must be named; a sub-folder must be one plain folder name.
QString PresetProblem(const Preset& preset);
// Why name cannot be the name of the preset at index (-1: a new one) among presets: empty, or
// the name of another preset (letter case aside). Empty text when it can.
QString PresetNameProblem(const QList<Preset>& presets, qsizetype index, const QString& name);
// wanted, or "wanted (2)", "wanted (3)", ... : the first no preset has.
QString FreePresetName(const QList<Preset>& presets, const QString& wanted);

struct StoredPresets {
    QList<Preset> presets;
    // One line per stored entry that was left out and why, in the user's words.
    QStringList problems;
};
// The presets as stored: StartingPresets() when the store holds none, and none when the user
// removed them all. An entry that cannot be used (a field that does not read, a missing name,
// a name taken by an earlier entry, a problem of PresetProblem) is left out and named in
// problems, never an error: a hand-edited store must not stop the program.
StoredPresets ReadPresets();
// Replaces the stored presets with these. False when the store could not be written.
bool SavePresets(const QList<Preset>& presets);

// One message for the entries left out, for the window to show without stopping anyone:
// "1 preset in the settings could not be read and was left out." and the problems below it.
// Empty text when there are none.
QString PresetProblemsMessage(const QStringList& problems);

// The ticked presets, in their order.
QList<Preset> TickedPresets(const QList<Preset>& presets);

}  // namespace marrowlake
