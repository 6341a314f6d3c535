#include "base/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <QSettings>

#include "base/rounding.h"

namespace marrowlake {

namespace {

struct SettingEntry {
    SettingKey key;
    const char* name;
    QString default_text;
};

const std::array<SettingEntry, 22>& SettingTable() {
    static const std::array<SettingEntry, 22> kTable = {{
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
        {SettingKey::SkipUpToDate, "SkipUpToDate", QStringLiteral("False")},
    }};
    return kTable;
}

const SettingEntry& EntryOf(SettingKey key) {
    const auto& table = SettingTable();
    const auto* found = std::find_if(table.begin(), table.end(),
                                     [key](const SettingEntry& entry) { return entry.key == key; });
    Q_ASSERT(found != table.end());
    return *found;
}

// A hand-written value with commas and no quotes ("100,100,700,800") is read by QSettings as a
// list: it stands for the text as written.
QString StoredText(const QSettings& store, SettingKey key, const QString& default_text) {
    const QVariant value = store.value(SettingName(key));
    if (!value.isValid()) {
        return default_text;
    }
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

// Stored text to a number ("inf" is one, outside every whole number's range); nothing for text
// that is not one.
std::optional<double> ToNumber(const QString& text) {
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

QString GetSetting(SettingKey key, const QString& default_text) {
    // A fresh object re-reads the file when another process (or a test) changed it.
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.sync();
    return StoredText(store, key, default_text);
}

SettingsSnapshot::SettingsSnapshot() : store_(kSettingsOrganization, kSettingsApplication) {
    store_.sync();
}

QString SettingsSnapshot::Text(SettingKey key) const {
    return StoredText(store_, key, DefaultSettingText(key));
}

bool SaveSetting(SettingKey key, const QString& text) {
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.setValue(SettingName(key), text);
    store.sync();
    return store.status() == QSettings::NoError;
}

QString BooleanText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString WholeNumberText(qint64 value) {
    return QString::number(value);
}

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
