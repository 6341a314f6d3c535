/*
 * Reads the library options from one settings snapshot and writes each back as text: modes as
 * words, pixels as whole numbers, flags as boolean texts. Modes go through word tables that are
 * searched in both directions. Pixel numbers must lie in 1 to kMaxPixelOption and flags must
 * parse; otherwise the default of a fresh LibraryOptions stands. Each save returns the store's
 * answer, and the box save writes both sides even when the first one fails.
 */
#include "base/library_options.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "base/settings.h"

namespace marrowlake {

namespace {

// Reading and writing both search this one table, so a word added here is read and written alike.
constexpr std::array<std::pair<SizeMode, std::string_view>, 3> kSizeModes = {{
    {SizeMode::Percent, "percent"},
    {SizeMode::LongEdge, "long-edge"},
    {SizeMode::Box, "box"},
}};

// A string_view need not end in a zero, so its length is passed explicitly.
QLatin1String Latin1(std::string_view word) {
    return QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

// `words` holds pairs of a mode and its word.
template <typename Mode, typename Words>
Mode StoredMode(const SettingsSnapshot& store, SettingKey key, const Words& words, Mode fallback) {
    // The text is trimmed and compared without case, so " Long-Edge " reads as LongEdge; empty or
    // unmatched text gives the fallback.
    const QString stored = store.Text(key).trimmed();
    for (const auto& [mode, word] : words) {
        if (stored.compare(Latin1(word), Qt::CaseInsensitive) == 0) {
            return mode;
        }
    }
    return fallback;
}

template <typename Mode, typename Words>
QString WordOf(Mode mode, const Words& words) {
    for (const auto& [each, word] : words) {
        if (each == mode) {
            return Latin1(word);
        }
    }
    return {};
}

int StoredPixels(const SettingsSnapshot& store, SettingKey key, int fallback) {
    const std::optional<int> value = ToWholeNumber(store.Text(key));
    // For example, "0", or a number above kMaxPixelOption, gives the fallback, as does any text
    // that ToWholeNumber gives no value for.
    return value && *value >= 1 && *value <= kMaxPixelOption ? *value : fallback;
}

bool StoredFlag(const SettingsSnapshot& store, SettingKey key, bool fallback) {
    return ToBoolean(store.Text(key)).value_or(fallback);
}

}  // namespace

LibraryOptions ReadLibraryOptions() {
    const LibraryOptions defaults;
    const SettingsSnapshot store;  // read once: a run reads the options for every file
    LibraryOptions options;
    options.size_mode = StoredMode(store, SettingKey::SizeMode, kSizeModes, defaults.size_mode);
    options.long_edge = StoredPixels(store, SettingKey::SizeLongEdge, defaults.long_edge);
    options.box_width = StoredPixels(store, SettingKey::SizeBoxWidth, defaults.box_width);
    options.box_height = StoredPixels(store, SettingKey::SizeBoxHeight, defaults.box_height);
    options.keep_subfolders =
        StoredFlag(store, SettingKey::KeepSubfolders, defaults.keep_subfolders);
    options.metadata =
        StoredMode(store, SettingKey::Metadata, contract::MetadataWords(), defaults.metadata);
    options.keep_file_dates =
        StoredFlag(store, SettingKey::KeepFileDates, defaults.keep_file_dates);
    options.skip_up_to_date = StoredFlag(store, SettingKey::SkipUpToDate, defaults.skip_up_to_date);
    return options;
}

QString SizeModeText(SizeMode mode) {
    return WordOf(mode, kSizeModes);
}

QString MetadataModeText(MetadataMode mode) {
    return Latin1(contract::WordOf(mode));
}

bool SaveSizeMode(SizeMode mode) {
    return SaveSetting(SettingKey::SizeMode, SizeModeText(mode));
}

bool SaveLongEdge(int pixels) {
    return SaveSetting(SettingKey::SizeLongEdge, WholeNumberText(pixels));
}

bool SaveBox(int width, int height) {
    // The width's result is held, so the height is still written when the width failed; either
    // failure makes the result false.
    const bool width_saved = SaveSetting(SettingKey::SizeBoxWidth, WholeNumberText(width));
    return SaveSetting(SettingKey::SizeBoxHeight, WholeNumberText(height)) && width_saved;
}

bool SaveKeepSubfolders(bool keep) {
    return SaveSetting(SettingKey::KeepSubfolders, BooleanText(keep));
}

bool SaveMetadataMode(MetadataMode mode) {
    return SaveSetting(SettingKey::Metadata, MetadataModeText(mode));
}

bool SaveKeepFileDates(bool keep) {
    return SaveSetting(SettingKey::KeepFileDates, BooleanText(keep));
}

bool SaveSkipUpToDate(bool skip) {
    return SaveSetting(SettingKey::SkipUpToDate, BooleanText(skip));
}

}  // namespace marrowlake
