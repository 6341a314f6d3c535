/*
 * Finds the orientation tag in IFD0 of an EXIF APP1 payload, reading the TIFF block in its stated
 * byte order.
 */
#include "exif_orientation.h"

#include <cstring>

namespace thumbnailer {
namespace {

constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;

struct TiffReader {
    std::span<const std::uint8_t> tiff;
    bool little_endian = false;

    // Written as a subtraction so that offset + n cannot overflow.
    bool Has(std::size_t offset, std::size_t n) const {
        return offset <= tiff.size() && n <= tiff.size() - offset;
    }
    std::uint32_t Get(std::size_t offset, int bytes) const {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t byte = tiff[offset + static_cast<std::size_t>(i)];
            value |= little_endian ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
        }
        return value;
    }
};

}  // namespace

int ReadExifOrientation(std::span<const std::uint8_t> app1) {
    if (app1.size() < sizeof kExifHeader ||
        std::memcmp(app1.data(), kExifHeader, sizeof kExifHeader) != 0) {
        return 0;
    }
    // TIFF offsets count from just after the six-byte header.
    TiffReader reader{app1.subspan(sizeof kExifHeader)};
    if (!reader.Has(0, 8)) {
        return 0;
    }
    if (reader.tiff[0] == 'I' && reader.tiff[1] == 'I') {
        reader.little_endian = true;
    } else if (!(reader.tiff[0] == 'M' && reader.tiff[1] == 'M')) {
        return 0;
    }
    // The magic number 42 at bytes 2 and 3 is not checked; bytes 4 to 7 give IFD0's offset.
    const std::size_t ifd = reader.Get(4, 4);
    if (!reader.Has(ifd, 2)) {
        return 0;
    }
    const std::uint32_t entries = reader.Get(ifd, 2);
    // Each entry is 12 bytes after a 2-byte count; an entry past the block's end gives 0.
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + 12 * static_cast<std::size_t>(i);
        if (!reader.Has(entry, 12)) {
            return 0;
        }
        // Only a SHORT orientation is taken; its value sits in the first two bytes of the value
        // field in either byte order.
        if (reader.Get(entry, 2) == kOrientationTag && reader.Get(entry + 2, 2) == kShortType) {
            const int value = static_cast<int>(reader.Get(entry + 8, 2));
            // A value outside 1 to 8, such as 0 or 9, gives 0.
            return value >= 1 && value <= 8 ? value : 0;
        }
    }
    return 0;
}

}  // namespace thumbnailer
