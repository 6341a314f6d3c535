// The per-user settings store: every key the program keeps, its default, and the
// conversions of stored text into the values the program works with.
#pragma once

#include <optional>

#include <QList>
#include <QMap>
#include <QSettings>
#include <QString>

namespace marrowlake {

// The store's address: organisation and application.
inline constexpr const char* kSettingsOrganization = "Quillmoor";
inline constexpr const char* kSettingsApplication = "Marrowlake Imaging";

// The defaults of the two sliders, which the window also starts with.
inline constexpr int kDefaultSizePercent = 40;
inline constexpr int kDefaultQuality = 85;

// Every key of the store. Nothing else in the program spells a key; settings.cpp holds the one
// table of their names and defaults.
enum class SettingKey {
    // Named for what they hold; the names in the store ("Option1", "Slider2", ...) are the
    // window's element names of old and stay as they are (settings.cpp's table).
    SaveToChosenFolder,      // "Option1": "Save results to this folder:" is selected
    SaveBesideOriginal,      // "Option2": "Save results in folder of original file" is selected
    SmartDetect,             // "Option21": "Smart-Detect" is selected
    FixedQuality,            // "Option22": "Fixed Quality:" is selected
    QualityPercent,          // "Slider1": fixed output quality, percent
    SizePercent,             // "Slider2": thumbnail size, percent of the source
    OutputFolder,            // "Text1": output folder as shown in its box
    LastOutputFolderPicked,  // "LastFolderDot": folder last picked with the "..." button
    ExtensionAdded,   // "Extension": extension last typed for "Add All JPG File(s) In Folder"
    LastFolderAdded,  // "LastFolder": folder last picked for "Add All JPG File(s) In Folder"
    SampleList,       // "Snapshot": recorded sample list, scrambled
    Converters,       // how many converters a run keeps going at once; absent: one per processor
    WindowGeometry,   // the main window's size and place when not maximised: "X,Y,WIDTH,HEIGHT"
    WindowMaximized,  // the main window was maximised
    // The options for photo libraries (base/library_options.h reads them)
    SizeMode,        // "percent", "long-edge" or "box"
    SizeLongEdge,    // pixels of the longer side in "long-edge"
    SizeBoxWidth,    // the box of "box", in pixels
    SizeBoxHeight,   //
    KeepSubfolders,  // each thumbnail keeps its folder below the run's common folder
    Metadata,        // "profile", "no-location" or "all"
    KeepFileDates,   // each thumbnail gets its source's modification time
    // Unattended runs (base/unattended_run.h reads it)
    ReportErrorsAtEnd,  // a file's failed steps go into the closing box, not a box each
    SkipUpToDate,       // a run converts only the files whose thumbnail is not current
};

// The key's name in the store.
QString SettingName(SettingKey key);
// The key's default: the text a read of an absent key gives. The output folder's default, the
// desktop folder, is known only at start-up, so its table default is empty.
QString DefaultSettingText(SettingKey key);

// The stored text, or the key's default when the key is absent. Always reads the store itself.
QString GetSetting(SettingKey key);
// The same with another default, for the few reads that must tell "never stored" apart.
QString GetSetting(SettingKey key, const QString& default_text);
// The store read once for several keys (a run reads the library options for every file); each
// read gives what GetSetting(key) would have given then.
class SettingsSnapshot {
  public:
    SettingsSnapshot();
    QString Text(SettingKey key) const;

  private:
    QSettings store_;
};
// Stores text under the key and writes the store to disk before returning, so that a crash
// right after a change loses nothing. False when the store could not be written.
bool SaveSetting(SettingKey key, const QString& text);

// The presets (base/presets.h) live in their own group, one numbered entry each:
// "Presets/<n>/<field>", n from 1, and "Presets/size" with the number of entries.
enum class PresetField {
    Name,
    Ticked,
    SizeMode,
    SizePercent,
    LongEdge,
    BoxWidth,
    BoxHeight,
    SmartDetect,
    Quality,
    Format,
    MaxKb,
    Metadata,
    KeepFileDates,
    Place,
    Folder,
    Subfolder,
};
// The field's key name within its entry ("Name", "Quality", ...).
QString PresetFieldName(PresetField field);

// One stored entry: the fields present in it, with their texts; label names the entry in
// messages (its number as stored).
struct PresetEntry {
    QString label;
    QMap<PresetField, QString> fields;
};
// The entries as stored, numbered ones in their numbers' order, then any others by name;
// nothing when the store has never held the group.
std::optional<QList<PresetEntry>> ReadPresetEntries();
// Replaces the whole group with these entries, numbered from 1 in their order; an empty list
// is kept as such. False when the store could not be written.
bool SavePresetEntries(const QList<PresetEntry>& entries);

// The texts the program writes for true/false and whole numbers.
QString BooleanText(bool value);  // "True" / "False"
QString WholeNumberText(qint64 value);

// Every number the store holds is read by these, so that a value means the same to every reader.
// Stored text to a whole number: read as a number and rounded to the nearest whole number,
// halves to even; nothing when it is not a number or lies outside the 32-bit signed range.
std::optional<int> ToWholeNumber(const QString& text);
// Stored text to `count` whole numbers separated by commas ("100,100,700,800"), each read as
// ToWholeNumber reads one; nothing when there are more or fewer, or one does not convert.
std::optional<QList<int>> ToWholeNumbers(const QString& text, qsizetype count);
// Stored text to true/false: "True"/"False" (any letter case) or a number (0 is false, any
// other number true); nothing for anything else.
std::optional<bool> ToBoolean(const QString& text);

}  // namespace marrowlake
