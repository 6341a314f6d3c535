// Which of a photo's metadata a thumbnail keeps, and the words that name each choice on the
// converter's command line and in the window's settings.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace contract {

enum class MetadataMode {
    kProfile,     // the colour profile only (the default)
    kNoLocation,  // also EXIF, less its GPS data, maker notes and preview; no XMP, IPTC
    kAll,         // also EXIF (less its preview), XMP, IPTC and comments
};

struct MetadataWord {
    MetadataMode mode;
    std::string_view word;
};

// "profile", "no-location", "all", in that order.
std::span<const MetadataWord> MetadataWords();

std::string_view WordOf(MetadataMode mode);

// The mode a word names exactly; nothing for anything else.
std::optional<MetadataMode> ParseMetadataMode(std::string_view word);

}  // namespace contract
