// What a thumbnail's kept metadata may never hold, checked by the fuzz targets on their own
// reading of the output (a rule of the rewriter broken aborts): no place in no-location, no
// preview and no orientation other than upright in any mode.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string_view>

namespace metadata_checks {

class TiffView {
  public:
    explicit TiffView(std::span<const std::uint8_t> tiff) : tiff_(tiff) {}

    bool Has(std::uint64_t at, std::uint64_t n) const {
        return at <= tiff_.size() && n <= tiff_.size() - at;
    }
    std::uint32_t Get(std::size_t at, int bytes) const {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t byte = tiff_[at + static_cast<std::size_t>(i)];
            value |= little_ ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
        }
        return value;
    }
    bool ReadHeader() {
        if (!Has(0, 8)) {
            return false;
        }
        little_ = tiff_[0] == 'I';
        return (little_ || tiff_[0] == 'M') && tiff_[1] == tiff_[0] && Get(2, 2) == 42;
    }
    std::span<const std::uint8_t> bytes() const { return tiff_; }

  private:
    std::span<const std::uint8_t> tiff_;
    bool little_ = false;
};

inline std::uint32_t TypeSize(std::uint32_t type) {
    constexpr std::uint32_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < std::size(kSizes) ? kSizes[type] : 0;
}

enum class IfdKind { kIfd0, kExif, kGps, kInterop };

// One IFD of the output and the IFDs its pointers lead to; false on a broken rule.
inline bool IfdClean(const TiffView& tiff, std::uint32_t at, IfdKind kind, bool no_location,
                     int depth) {
    if (depth > 3 || !tiff.Has(at, 2)) {
        return false;  // our writer nests three deep at most and points inside the block
    }
    const std::uint32_t count = tiff.Get(at, 2);
    if (!tiff.Has(std::uint64_t{at} + 2, std::uint64_t{count} * 12 + 4)) {
        return false;
    }
    if (tiff.Get(at + 2 + 12 * count, 4) != 0) {
        return false;  // a next IFD: IFD1 is the preview
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = at + 2 + std::size_t{12} * i;
        const std::uint32_t tag = tiff.Get(entry, 2);
        const std::uint32_t type = tiff.Get(entry + 2, 2);
        const std::uint32_t n = tiff.Get(entry + 4, 4);
        const std::uint32_t value = tiff.Get(entry + 8, type == 3 ? 2 : 4);
        // Preview and image-data offsets, XMP and IPTC inside EXIF, sub-IFDs a reader follows.
        for (const std::uint32_t banned :
             {0x0111u, 0x0117u, 0x0201u, 0x0202u, 0x014Au, 0x02BCu, 0x83BBu}) {
            if (tag == banned) {
                return false;
            }
        }
        if (type == 13) {
            return false;
        }
        if (tag == 0x0112 && !((type == 3 || type == 4) && n == 1 && value == 1)) {
            return false;  // an orientation other than upright
        }
        const bool gps_numbered = tag <= 0x001F;
        if (kind == IfdKind::kGps) {
            if (no_location || !gps_numbered) {
                return false;
            }
            continue;
        }
        if (gps_numbered) {
            // Only the interoperability index and version share numbers with GPS tags, and
            // their types are not the latitude's.
            const bool interop = kind == IfdKind::kInterop && ((tag == 1 && type == 2 && n == 4) ||
                                                               (tag == 2 && type == 7 && n == 4));
            if (!interop) {
                return false;
            }
        }
        if (tag == 0x927C) {
            if (no_location || kind != IfdKind::kExif) {
                return false;
            }
            // Maker notes holding a picture are a preview.
            const std::uint64_t size = std::uint64_t{TypeSize(type)} * n;
            const std::uint32_t from = size <= 4 ? static_cast<std::uint32_t>(entry + 8) : value;
            if (!tiff.Has(from, size)) {
                return false;
            }
            const auto notes = tiff.bytes().subspan(from, size);
            const std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
            for (std::size_t k = 0; k + 3 <= notes.size(); ++k) {
                if (std::memcmp(notes.data() + k, jpeg, 3) == 0) {
                    return false;
                }
            }
        }
        IfdKind child = kind;
        if (tag == 0x8825) {
            if (no_location || kind != IfdKind::kIfd0) {
                return false;
            }
            child = IfdKind::kGps;
        } else if (tag == 0x8769) {
            if (kind != IfdKind::kIfd0) {
                return false;
            }
            child = IfdKind::kExif;
        } else if (tag == 0xA005) {
            if (kind != IfdKind::kExif) {
                return false;
            }
            child = IfdKind::kInterop;
        } else {
            continue;
        }
        if (type != 4 || n != 1 || !IfdClean(tiff, value, child, no_location, depth + 1)) {
            return false;
        }
    }
    return true;
}

// An EXIF payload written for a thumbnail: "Exif\0\0", a sound block, and no broken rule.
inline bool ExifClean(std::span<const std::uint8_t> app1, bool no_location) {
    if (app1.size() < 6 || app1.size() > 65533 || std::memcmp(app1.data(), "Exif\0\0", 6) != 0) {
        return false;
    }
    TiffView tiff(app1.subspan(6));
    return tiff.ReadHeader() && IfdClean(tiff, tiff.Get(4, 4), IfdKind::kIfd0, no_location, 0);
}

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

inline std::string_view Trimmed(std::string_view text) {
    const std::size_t begin = SkipSpace(text, 0);
    std::size_t end = text.size();
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// An XMP packet: every orientation attribute or element, of any prefix, says 1; no thumbnails.
inline bool XmpClean(std::string_view xmp) {
    if (xmp.find("Thumbnails") != std::string_view::npos ||
        xmp.find("http://ns.adobe.com/xap/1.0/g/img/") != std::string_view::npos) {
        return false;
    }
    constexpr std::string_view kName = "Orientation";
    for (std::size_t at = xmp.find(kName); at != std::string_view::npos;
         at = xmp.find(kName, at + 1)) {
        const char before = at > 0 ? xmp[at - 1] : ' ';
        if (before != ':' && before != '<' && !IsSpace(before)) {
            continue;  // the end of a longer name
        }
        const std::size_t next = SkipSpace(xmp, at + kName.size());
        if (next >= xmp.size()) {
            continue;
        }
        if (xmp[next] == '=') {
            const std::size_t quote = SkipSpace(xmp, next + 1);
            if (quote >= xmp.size() || (xmp[quote] != '"' && xmp[quote] != '\'')) {
                return false;
            }
            const std::size_t close = xmp.find(xmp[quote], quote + 1);
            if (close == std::string_view::npos ||
                xmp.substr(quote + 1, close - quote - 1) != "1") {
                return false;
            }
            continue;
        }
        // A start tag (not a closing one): its text is 1, or it is empty.
        const std::size_t open = xmp.rfind('<', at);
        if (xmp[next] != '>' || open == std::string_view::npos || open + 1 >= xmp.size() ||
            xmp[open + 1] == '/') {
            continue;
        }
        bool in_tag = true;
        for (std::size_t k = open + 1; k < at; ++k) {
            in_tag = in_tag && !IsSpace(xmp[k]) && xmp[k] != '>';
        }
        if (!in_tag) {
            continue;
        }
        const std::size_t text_end = xmp.find('<', next + 1);
        if (text_end == std::string_view::npos) {
            return false;
        }
        const std::string_view text = Trimmed(xmp.substr(next + 1, text_end - next - 1));
        if (text != "1" && !(text.empty() && xmp.substr(text_end, 2) == "</")) {
            return false;
        }
    }
    return true;
}

inline std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// IPTC datasets that end exactly at the end, without the preview's (2:200 to 2:202).
inline bool DatasetsClean(std::span<const std::uint8_t> iim) {
    std::size_t at = 0;
    while (at < iim.size()) {
        if (at + 5 > iim.size() || iim[at] != 0x1C) {
            return false;
        }
        if (iim[at + 1] == 2 && iim[at + 2] >= 200 && iim[at + 2] <= 202) {
            return false;
        }
        std::uint64_t length = BigEndian(iim, at + 3, 2);
        std::size_t header = 5;
        if ((length & 0x8000) != 0) {
            const std::size_t bytes = length & 0x7FFF;
            if (bytes == 0 || bytes > 4 || at + 5 + bytes > iim.size()) {
                return false;
            }
            length = BigEndian(iim, at + 5, static_cast<int>(bytes));
            header += bytes;
        }
        if (length > iim.size() - at - header) {
            return false;
        }
        at += header + static_cast<std::size_t>(length);
    }
    return true;
}

// An APP13 payload: Photoshop's header and IPTC resources alone (no thumbnail resource).
inline bool IptcClean(std::span<const std::uint8_t> app13) {
    constexpr std::size_t kHeader = 14;  // "Photoshop 3.0\0"
    if (app13.size() <= kHeader || std::memcmp(app13.data(), "Photoshop 3.0", kHeader) != 0) {
        return false;
    }
    std::size_t at = kHeader;
    while (at < app13.size()) {
        if (at + 7 > app13.size() || std::memcmp(app13.data() + at, "8BIM", 4) != 0 ||
            BigEndian(app13, at + 4, 2) != 0x0404) {
            return false;
        }
        const std::size_t size_at = at + 6 + ((std::size_t{app13[at + 6]} + 2) & ~std::size_t{1});
        if (size_at + 4 > app13.size()) {
            return false;
        }
        const std::uint32_t size = BigEndian(app13, size_at, 4);
        if (size > app13.size() - size_at - 4 || !DatasetsClean(app13.subspan(size_at + 4, size))) {
            return false;
        }
        at = size_at + 4 + size + (size % 2);
    }
    return at == app13.size();
}

}  // namespace metadata_checks
