/*
 * Maps each metadata mode to the word that names it, and back, through one three-entry table. The
 * converter and the window share that table, so both name the modes the same way. Each lookup
 * scans the table in order.
 */
#include "contract/metadata_mode.h"

#include <array>

namespace contract {
namespace {

constexpr std::array<MetadataWord, 3> kWords = {{
    {MetadataMode::kProfile, "profile"},
    {MetadataMode::kNoLocation, "no-location"},
    {MetadataMode::kAll, "all"},
}};

}  // namespace

std::span<const MetadataWord> MetadataWords() {
    return kWords;
}

std::string_view WordOf(MetadataMode mode) {
    for (const MetadataWord& each : kWords) {
        if (each.mode == mode) {
            return each.word;
        }
    }
    // A mode that is not in the table gives an empty word.
    return {};
}

std::optional<MetadataMode> ParseMetadataMode(std::string_view word) {
    for (const MetadataWord& each : kWords) {
        if (each.word == word) {
            return each.mode;
        }
    }
    return std::nullopt;
}

}  // namespace contract
