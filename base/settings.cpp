/*
 * Maps each SettingKey to its stored name and default text, reads and writes single settings
 * through QSettings, and stores presets as numbered groups under "Presets". Each read or write
 * makes its own QSettings object and syncs it. The exception is SettingsSnapshot, which syncs one
 * store and then answers many keys from it. Stored text is turned into numbers and booleans here,
 * with the same rounding used everywhere.
 */
#include "base/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <QSettings>

#include "base/rounding.h"

namespace marrowlake {

namespace {

// One stored setting: its key, the name it has in the store, and the text read when the store
// holds none.
struct SettingEntry {
    SettingKey key;
    const char* name;
    QString default_text;
};

// Built once on first use. Every SettingKey that is read needs a row here, because EntryOf asserts
// that it finds one.
const std::array<SettingEntry, 23>& SettingTable() {
    static const std::array<SettingEntry, 23> kTable = {{
        {SettingKey::SaveToChosenFolder, "Option1", QStringLiteral("1")},
        {SettingKey::SaveBesideOriginal, "Option2", QStringLiteral("0")},
        {SettingKey::SmartDetect, "Option21", QStringLiteral("1")},
        {SettingKey::FixedQuality, "Option22", QStringLiteral("0")},
        {SettingKey::QualityPercent, "Slider1", QString::number(kDefaultQuality)},
        {SettingKey::SizePercent, "Slider2", QString::number(kDefaultSizePercent)},
        {SettingKey::OutputFolder, "Text1", QString()},
        {SettingKey::LastOutputFolderPicked, "LastFolderDot", QString()},
        {SettingKey::ExtensionAdded, "Extension", QStringLiteral("jpg")},
        {SettingKey::LastFolderAdded, "LastFolder", QString()},
        {SettingKey::SampleList, "Snapshot", QString()},
        {SettingKey::Converters, "Converters", QString()},  // empty: one per logical processor
        {SettingKey::WindowGeometry, "WindowGeometry", QString()},  // empty: the designed size
        {SettingKey::WindowMaximized, "WindowMaximized", QStringLiteral("0")},
        {SettingKey::SizeMode, "SizeMode", QStringLiteral("percent")},
        {SettingKey::SizeLongEdge, "SizeLongEdge", QStringLiteral("1600")},
        {SettingKey::SizeBoxWidth, "SizeBoxWidth", QStringLiteral("1920")},
        {SettingKey::SizeBoxHeight, "SizeBoxHeight", QStringLiteral("1080")},
        {SettingKey::KeepSubfolders, "KeepSubfolders", QStringLiteral("False")},
        {SettingKey::Metadata, "Metadata", QStringLiteral("profile")},
        {SettingKey::KeepFileDates, "KeepFileDates", QStringLiteral("False")},
        {SettingKey::ReportErrorsAtEnd, "ReportErrorsAtEnd", QStringLiteral("False")},
        {SettingKey::SkipUpToDate, "SkipUpToDate", QStringLiteral("False")},
    }};
    return kTable;
}

// A linear search of the 23 rows.
const SettingEntry& EntryOf(SettingKey key) {
    const auto& table = SettingTable();
    const auto* found = std::find_if(table.begin(), table.end(),
                                     [key](const SettingEntry& entry) { return entry.key == key; });
    Q_ASSERT(found != table.end());
    return *found;
}

// A hand-written value with commas and no quotes ("100,100,700,800") is read by QSettings as a
// list: it stands for the text as written.
QString ValueText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

// Only an absent value gives the default; a stored empty text stays empty.
QString StoredText(const QSettings& store, SettingKey key, const QString& default_text) {
    const QVariant value = store.value(SettingName(key));
    return value.isValid() ? ValueText(value) : default_text;
}

// Stored text to a number ("inf" is one, outside every whole number's range); nothing for text
// that is not one.
std::optional<double> ToNumber(const QString& text) {
    // Converts the trimmed text, so surrounding spaces are allowed. NaN is refused, so later range
    // checks can compare the value.
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || std::isnan(number)) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

QString SettingName(SettingKey key) {
    return QLatin1String(EntryOf(key).name);
}

QString DefaultSettingText(SettingKey key) {
    return EntryOf(key).default_text;
}

QString GetSetting(SettingKey key) {
    return GetSetting(key, DefaultSettingText(key));
}

// Syncing first picks up what another process has written.
QString GetSetting(SettingKey key, const QString& default_text) {
    // A fresh object re-reads the file when another process (or a test) changed it.
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.sync();
    return StoredText(store, key, default_text);
}

// One synced store for many Text calls, in place of the fresh object that GetSetting makes for
// each key.
SettingsSnapshot::SettingsSnapshot() : store_(kSettingsOrganization, kSettingsApplication) {
    store_.sync();
}

QString SettingsSnapshot::Text(SettingKey key) const {
    return StoredText(store_, key, DefaultSettingText(key));
}

// Syncs before reading the status, so a failure to write the file shows as false.
bool SaveSetting(SettingKey key, const QString& text) {
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.setValue(SettingName(key), text);
    store.sync();
    return store.status() == QSettings::NoError;
}

namespace {

// Each entry is a numbered group inside this group, next to a count under kPresetsSize.
constexpr const char* kPresetsGroup = "Presets";
constexpr const char* kPresetsSize = "size";  // as QSettings' own arrays name it

// The name each preset field has within its group; PresetFieldName, ReadPresetEntries and
// SavePresetEntries all go through this table.
constexpr std::array<std::pair<PresetField, const char*>, 16> kPresetFields = {{
    {PresetField::Name, "Name"},
    {PresetField::Ticked, "Ticked"},
    {PresetField::SizeMode, "SizeMode"},
    {PresetField::SizePercent, "SizePercent"},
    {PresetField::LongEdge, "LongEdge"},
    {PresetField::BoxWidth, "BoxWidth"},
    {PresetField::BoxHeight, "BoxHeight"},
    {PresetField::SmartDetect, "SmartDetect"},
    {PresetField::Quality, "Quality"},
    {PresetField::Format, "Format"},
    {PresetField::MaxKb, "MaxKb"},
    {PresetField::Metadata, "Metadata"},
    {PresetField::KeepFileDates, "KeepFileDates"},
    {PresetField::Place, "Place"},
    {PresetField::Folder, "Folder"},
    {PresetField::Subfolder, "Subfolder"},
}};

}  // namespace

QString PresetFieldName(PresetField field) {
    for (const auto& [each, name] : kPresetFields) {
        if (each == field) {
            return QLatin1String(name);
        }
    }
    // Reached only for a field missing from kPresetFields.
    Q_ASSERT(false);
    return {};
}

std::optional<QList<PresetEntry>> ReadPresetEntries() {
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.sync();
    store.beginGroup(QLatin1String(kPresetsGroup));
    QStringList groups = store.childGroups();
    // Nothing only when the group has neither entries nor a count. SavePresetEntries always writes
    // the count, so saving an empty list reads back as an empty list, not as the starting presets.
    if (groups.isEmpty() && !store.contains(QLatin1String(kPresetsSize))) {
        return std::nullopt;
    }
    // "10" after "9": a hand-edited store may number its entries in any order.
    std::stable_sort(groups.begin(), groups.end(), [](const QString& a, const QString& b) {
        bool a_numbered = false;
        bool b_numbered = false;
        const qulonglong a_number = a.toULongLong(&a_numbered);
        const qulonglong b_number = b.toULongLong(&b_numbered);
        if (a_numbered != b_numbered) {
            return a_numbered;
        }
        return a_numbered ? a_number < b_number : a < b;
    });
    QList<PresetEntry> entries;
    for (const QString& group : groups) {
        PresetEntry entry;
        entry.label = group;
        store.beginGroup(group);
        for (const auto& [field, name] : kPresetFields) {
            // Only the fields that are present go into entry.fields; PresetOf leaves the missing
            // ones at their defaults.
            const QVariant value = store.value(QLatin1String(name));
            if (value.isValid()) {
                entry.fields.insert(field, ValueText(value));
            }
        }
        store.endGroup();
        entries.append(entry);
    }
    return entries;
}

bool SavePresetEntries(const QList<PresetEntry>& entries) {
    QSettings store(kSettingsOrganization, kSettingsApplication);
    // Removing the whole group first drops entries beyond the new count and fields that are no
    // longer written.
    store.remove(QLatin1String(kPresetsGroup));
    store.beginGroup(QLatin1String(kPresetsGroup));
    store.setValue(QLatin1String(kPresetsSize), WholeNumberText(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Groups are numbered from 1, in list order, so the order is kept when they are read back.
        store.beginGroup(QString::number(i + 1));
        for (auto field = entries[i].fields.cbegin(); field != entries[i].fields.cend(); ++field) {
            store.setValue(PresetFieldName(field.key()), field.value());
        }
        store.endGroup();
    }
    store.endGroup();
    store.sync();
    return store.status() == QSettings::NoError;
}

QString BooleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString WholeNumberText(qint64 value) {
    return QString::number(value);
}

// The range check comes before the cast, because converting a double outside int's range is
// undefined; "inf" and "3000000000" are refused here.
std::optional<int> ToWholeNumber(const QString& text) {
    const std::optional<double> number = ToNumber(text);
    if (!number) {
        return std::nullopt;
    }
    const double rounded = RoundHalfToEven(*number);  // 70.5 gives 70, 71.5 gives 72
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// Accepts the two words in any letter case; otherwise any number counts, nonzero being true, so
// "0" gives false, "2" and "0.1" give true, and "yes" is refused.
std::optional<bool> ToBoolean(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    const std::optional<double> number = ToNumber(trimmed);
    if (!number) {
        return std::nullopt;
    }
    return *number != 0.0;
}

// Every part must read, and there must be exactly count of them: with count 3, "1,2,3" gives 1, 2
// and 3. A trailing comma adds an empty part, which fails. Each part is trimmed through ToNumber,
// so "1, 2, 3" also reads.
std::optional<QList<int>> ToWholeNumbers(const QString& text, qsizetype count) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count) {
        return std::nullopt;
    }
    QList<int> numbers;
    for (const QString& part : parts) {
        const std::optional<int> number = ToWholeNumber(part);
        if (!number) {
            return std::nullopt;
        }
        numbers << *number;
    }
    return numbers;
}

}  // namespace marrowlake
