/*
 * Copies the Photoshop header, then walks the image resources in order, checking each name, size
 * and data against the payload. Only 8BIM resources with the IPTC id are rebuilt: they keep their
 * own signature, id and name, and get the filtered datasets, a new size and even padding. Nothing
 * else is copied.
 */
#include "iptc_only.h"

#include <cstring>

namespace thumbnailer {
namespace {

constexpr char kHeader[] = "Photoshop 3.0";  // and its NUL
constexpr std::uint16_t kIptcResource = 0x0404;
constexpr std::uint8_t kIptcTag = 0x1C;

std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The IPTC datasets of one resource, less the preview's.
std::vector<std::uint8_t> WithoutPreview(std::span<const std::uint8_t> iim) {
    std::vector<std::uint8_t> out;
    std::size_t at = 0;
    // Stops at a byte that is not a dataset tag, or when fewer than the five header bytes (tag,
    // record, dataset, two-byte length) remain.
    while (at + 5 <= iim.size() && iim[at] == kIptcTag) {
        const std::uint8_t record = iim[at + 1];
        const std::uint8_t dataset = iim[at + 2];
        std::uint64_t length = BigEndian(iim, at + 3, 2);
        std::size_t header = 5;
        if ((length & 0x8000) != 0) {
            // An extended dataset: the low bits count the bytes of its length.
            const std::size_t bytes = length & 0x7FFF;
            // BigEndian's 32-bit value cannot hold more than four length bytes.
            if (bytes == 0 || bytes > 4 || at + 5 + bytes > iim.size()) {
                break;
            }
            length = BigEndian(iim, at + 5, static_cast<int>(bytes));
            header += bytes;
        }
        // This is a subtraction, so a huge length cannot wrap at + header + length; the checks
        // above keep at + header within the size.
        if (length > iim.size() - at - header) {
            break;
        }
        const std::size_t end = at + header + static_cast<std::size_t>(length);
        // Record 2, datasets 200 to 202 are the preview's. Every other dataset is copied with its
        // header unchanged.
        if (!(record == 2 && dataset >= 200 && dataset <= 202)) {
            out.insert(out.end(), iim.begin() + static_cast<std::ptrdiff_t>(at),
                       iim.begin() + static_cast<std::ptrdiff_t>(end));
        }
        at = end;
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> IptcOnly(std::span<const std::uint8_t> app13) {
    if (app13.size() < sizeof kHeader || std::memcmp(app13.data(), kHeader, sizeof kHeader) != 0) {
        return {};
    }
    std::vector<std::uint8_t> out(app13.begin(), app13.begin() + sizeof kHeader);
    const std::size_t header_size = out.size();
    // Each resource: a signature, its id, a name (a counted string padded to an even length),
    // the data's size and the data padded to an even length.
    std::size_t at = sizeof kHeader;
    while (at + 7 <= app13.size()) {
        const auto signature = app13.subspan(at, 4);
        const std::uint32_t id = BigEndian(app13, at + 4, 2);
        // The length byte plus its text, rounded up to even: length 0 gives 2, length 3 gives 4,
        // length 4 gives 6.
        const std::size_t name_size = (std::size_t{app13[at + 6]} + 2) & ~std::size_t{1};
        const std::size_t size_at = at + 6 + name_size;
        if (size_at + 4 > app13.size()) {
            break;
        }
        const std::uint32_t size = BigEndian(app13, size_at, 4);
        // This is a subtraction, so a size near 2^32 cannot overflow size_at + 4 + size.
        if (size > app13.size() - size_at - 4) {
            break;
        }
        const auto data = app13.subspan(size_at + 4, size);
        if (std::memcmp(signature.data(), "8BIM", 4) == 0 && id == kIptcResource) {
            const std::vector<std::uint8_t> iim = WithoutPreview(data);
            if (!iim.empty()) {
                out.insert(out.end(), app13.begin() + static_cast<std::ptrdiff_t>(at),
                           app13.begin() + static_cast<std::ptrdiff_t>(size_at));
                PutBigEndian(out, static_cast<std::uint32_t>(iim.size()), 4);
                out.insert(out.end(), iim.begin(), iim.end());
                if (iim.size() % 2 != 0) {
                    out.push_back(0);
                }
            }
        }
        // Odd data carries one pad byte: size 5 with data at 20 moves on to 26. A position past
        // the end fails the loop test.
        at = size_at + 4 + size + (size % 2);
    }
    if (out.size() == header_size) {
        return {};
    }
    return out;
}

}  // namespace thumbnailer
