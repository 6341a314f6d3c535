#include "base/settings.h"

#include <cmath>
#include <limits>

#include <QSettings>

#include "base/rounding.h"

namespace marrowlake {

QString SettingName(SettingKey key) {
    switch (key) {
        case SettingKey::Option1:
            return QStringLiteral("Option1");
        case SettingKey::Option2:
            return QStringLiteral("Option2");
        case SettingKey::Option21:
            return QStringLiteral("Option21");
        case SettingKey::Option22:
            return QStringLiteral("Option22");
        case SettingKey::Slider1:
            return QStringLiteral("Slider1");
        case SettingKey::Slider2:
            return QStringLiteral("Slider2");
        case SettingKey::Text1:
            return QStringLiteral("Text1");
        case SettingKey::LastFolderDot:
            return QStringLiteral("LastFolderDot");
        case SettingKey::Extension:
            return QStringLiteral("Extension");
        case SettingKey::LastFolder:
            return QStringLiteral("LastFolder");
        case SettingKey::Snapshot:
            return QStringLiteral("Snapshot");
        case SettingKey::Converters:
            return QStringLiteral("Converters");
    }
    return {};
}

QString GetSetting(SettingKey key, const QString& default_text) {
    // A fresh object re-reads the file when another process (or a test) changed it.
    QSettings store(kSettingsOrganization, kSettingsApplication);
    store.sync();
    const QVariant value = store.value(SettingName(key));
    return value.isValid() ? value.toString() : default_text;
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
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    const double rounded = RoundHalfToEven(number);  // 70.5 gives 70, 71.5 gives 72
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
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok || std::isnan(number)) {
        return std::nullopt;
    }
    return number != 0.0;
}

}  // namespace marrowlake
