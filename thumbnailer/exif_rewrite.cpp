#include "exif_rewrite.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

namespace thumbnailer {
namespace {

constexpr std::uint8_t kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
// An APP1 segment's payload: 65535 less the two bytes of its length.
constexpr std::size_t kMaxPayload = 65533;
constexpr std::size_t kMaxTiff = kMaxPayload - sizeof kExifHeader;

constexpr std::uint16_t kOrientation = 0x0112;
constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::uint16_t kGpsPointer = 0x8825;
constexpr std::uint16_t kInteropPointer = 0xA005;
constexpr std::uint16_t kMakerNote = 0x927C;
constexpr std::uint16_t kPixelXDimension = 0xA002;
constexpr std::uint16_t kPixelYDimension = 0xA003;
constexpr std::uint16_t kInteropIndex = 0x0001;
constexpr std::uint16_t kInteropVersion = 0x0002;

// What may leave, per IFD; every other tag is dropped. IFD0: the picture's description,
// resolution, colour and authorship (no image-data offsets, XMP 0x02BC, IPTC 0x83BB or
// sub-IFDs), and the pointers followed below.
constexpr std::uint16_t kIfd0Tags[] = {
    0x010E, 0x010F, 0x0110, kOrientation, 0x011A, 0x011B, 0x0128, 0x012D,       0x0131,     0x0132,
    0x013B, 0x013E, 0x013F, 0x0211,       0x0213, 0x0214, 0x8298, kExifPointer, kGpsPointer};
// The EXIF IFD: exposure, dates, lens and camera; no subject area (it names pixels of the
// source), no environment readings (a pressure or depth tells a place).
constexpr std::uint16_t kExifTags[] = {
    0x829A, 0x829D, 0x8822, 0x8824, 0x8827, 0x8828,           0x8830,           0x8831,
    0x8832, 0x8833, 0x8834, 0x8835, 0x9000, 0x9003,           0x9004,           0x9010,
    0x9011, 0x9012, 0x9101, 0x9102, 0x9201, 0x9202,           0x9203,           0x9204,
    0x9205, 0x9206, 0x9207, 0x9208, 0x9209, 0x920A,           kMakerNote,       0x9286,
    0x9290, 0x9291, 0x9292, 0xA000, 0xA001, kPixelXDimension, kPixelYDimension, kInteropPointer,
    0xA20B, 0xA20C, 0xA20E, 0xA20F, 0xA210, 0xA215,           0xA217,           0xA300,
    0xA301, 0xA302, 0xA401, 0xA402, 0xA403, 0xA404,           0xA405,           0xA406,
    0xA407, 0xA408, 0xA409, 0xA40A, 0xA40B, 0xA40C,           0xA420,           0xA430,
    0xA431, 0xA432, 0xA433, 0xA434, 0xA435, 0xA460,           0xA461,           0xA462,
    0xA500};
// The GPS IFD's tags run from 0 to 31.
constexpr std::uint16_t kLastGpsTag = 0x001F;

constexpr std::uint16_t kAscii = 2;
constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kUndefined = 7;
constexpr std::uint16_t kIfdType = 13;

// Bytes per value of a TIFF type; 0 for a type we do not know (its size is unknown, so the
// entry cannot be copied).
std::uint32_t TypeSize(std::uint16_t type) {
    switch (type) {
        case 1:  // BYTE
        case 2:  // ASCII
        case 6:  // SBYTE
        case 7:  // UNDEFINED
            return 1;
        case 3:  // SHORT
        case 8:  // SSHORT
            return 2;
        case 4:   // LONG
        case 9:   // SLONG
        case 11:  // FLOAT
        case 13:  // IFD
            return 4;
        case 5:   // RATIONAL
        case 10:  // SRATIONAL
        case 12:  // DOUBLE
            return 8;
        default:
            return 0;
    }
}

struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    std::vector<std::uint8_t> value;  // as stored, in the block's byte order
    std::uint32_t offset = 0;         // where a value longer than 4 bytes was in the block
};

struct Ifd {
    std::vector<Entry> entries;
};

// The source block, read with bounds checks everywhere.
class TiffReader {
  public:
    TiffReader(std::span<const std::uint8_t> tiff, bool little) : tiff_(tiff), little_(little) {}

    bool Has(std::uint64_t offset, std::uint64_t n) const {
        return offset <= tiff_.size() && n <= tiff_.size() - offset;
    }
    std::uint32_t Get(std::size_t offset, int bytes) const {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t byte = tiff_[offset + static_cast<std::size_t>(i)];
            value |= little_ ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
        }
        return value;
    }

    // The IFD at offset, with every entry whose value lies in the block; nothing when the IFD
    // itself does not.
    std::optional<Ifd> ReadIfd(std::uint32_t offset) const {
        if (!Has(offset, 2)) {
            return std::nullopt;
        }
        const std::uint32_t count = Get(offset, 2);
        if (!Has(std::uint64_t{offset} + 2, std::uint64_t{count} * 12)) {
            return std::nullopt;
        }
        Ifd ifd;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = offset + 2 + std::size_t{12} * i;
            Entry entry;
            entry.tag = static_cast<std::uint16_t>(Get(at, 2));
            entry.type = static_cast<std::uint16_t>(Get(at + 2, 2));
            entry.count = Get(at + 4, 4);
            const std::uint64_t size = std::uint64_t{TypeSize(entry.type)} * entry.count;
            if (size == 0 || size > kMaxTiff) {
                continue;
            }
            // Entries may share their bytes; the copies together never pass what one block can
            // hold, so a hostile block cannot make them multiply.
            if (size > budget_) {
                continue;
            }
            std::size_t from = at + 8;
            if (size > 4) {
                entry.offset = Get(at + 8, 4);
                if (!Has(entry.offset, size)) {
                    continue;
                }
                from = entry.offset;
            }
            budget_ -= static_cast<std::size_t>(size);
            entry.value.assign(tiff_.begin() + static_cast<std::ptrdiff_t>(from),
                               tiff_.begin() + static_cast<std::ptrdiff_t>(from + size));
            ifd.entries.push_back(std::move(entry));
        }
        return ifd;
    }

    // The IFD an entry points to (a LONG or IFD of count 1); nothing when it is not one.
    std::optional<Ifd> Child(const Entry& pointer) const {
        if ((pointer.type != kLong && pointer.type != kIfdType) || pointer.count != 1) {
            return std::nullopt;
        }
        return ReadIfd(ValueOf(pointer));
    }

    std::uint32_t ValueOf(const Entry& entry) const {
        std::uint32_t value = 0;
        const int bytes = static_cast<int>(std::min<std::size_t>(entry.value.size(), 4));
        for (int i = 0; i < bytes; ++i) {
            const std::uint32_t byte = entry.value[static_cast<std::size_t>(i)];
            value |= little_ ? byte << (8 * i) : byte << (8 * (bytes - 1 - i));
        }
        return value;
    }

  private:
    std::span<const std::uint8_t> tiff_;
    bool little_;
    mutable std::size_t budget_ = kMaxTiff;
};

// The new block, in the source's byte order.
class TiffWriter {
  public:
    explicit TiffWriter(bool little) : little_(little) {}

    std::vector<std::uint8_t>& bytes() { return out_; }
    std::size_t size() const { return out_.size(); }

    void Put(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = little_ ? 8 * i : 8 * (bytes - 1 - i);
            out_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    void PutAt(std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const int shift = little_ ? 8 * i : 8 * (bytes - 1 - i);
            out_[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> shift);
        }
    }
    // TIFF wants every IFD and value on an even offset.
    void Align() {
        if (out_.size() % 2 != 0) {
            out_.push_back(0);
        }
    }
    void PutValue(const std::vector<std::uint8_t>& value) {
        out_.insert(out_.end(), value.begin(), value.end());
    }

    // A SHORT or LONG of count 1 holding `value`, in this block's byte order.
    std::vector<std::uint8_t> Scalar(std::uint16_t type, std::uint32_t value) const {
        TiffWriter scratch(little_);
        scratch.Put(value, type == kShort ? 2 : 4);
        return scratch.out_;
    }

  private:
    bool little_;
    std::vector<std::uint8_t> out_;
};

// An IFD to write, with the IFDs its pointer entries lead to.
struct Node {
    Ifd ifd;
    std::uint16_t tag = 0;  // of the pointer entry that leads here
    std::vector<Node> children;
};

Node Child(std::uint16_t tag, Node node) {
    node.tag = tag;
    return node;
}

// Where the maker notes' entry was written, to place its value last.
struct DeferredValue {
    std::size_t entry_at = 0;
    const Entry* entry = nullptr;
};

// Lays the IFDs and their values out one after the other, around the maker notes: most of
// them point into the block by absolute offsets, so they keep their old place, and nothing
// else is put there.
class BlockBuilder {
  public:
    BlockBuilder(TiffWriter& writer, const Entry* maker_note)
        : writer_(writer), maker_note_(maker_note) {
        // The header takes the first 8 bytes; a place past what one segment holds cannot be
        // kept either.
        if (maker_note_ != nullptr && maker_note_->offset >= 8 &&
            std::uint64_t{maker_note_->offset} + maker_note_->value.size() <= kMaxTiff) {
            reserved_begin_ = maker_note_->offset;
            reserved_end_ = maker_note_->offset + maker_note_->value.size();
        }
    }

    // Writes the IFD, its values and then its children; returns its offset.
    std::uint32_t Write(const Node& node) {
        const auto& entries = node.ifd.entries;
        Claim(2 + 12 * entries.size() + 4);
        const std::size_t start = writer_.size();
        writer_.Put(static_cast<std::uint32_t>(entries.size()), 2);
        std::vector<std::pair<std::size_t, const Entry*>> long_values;
        std::vector<std::pair<std::size_t, const Node*>> pointers;
        for (const Entry& entry : entries) {
            const std::size_t at = writer_.size();
            writer_.Put(entry.tag, 2);
            writer_.Put(entry.type, 2);
            writer_.Put(entry.count, 4);
            const Node* child = ChildOf(node, entry.tag);
            if (child != nullptr) {
                pointers.emplace_back(at + 8, child);
                writer_.Put(0, 4);
            } else if (entry.value.size() <= 4) {
                writer_.PutValue(entry.value);
                writer_.Put(0, static_cast<int>(4 - entry.value.size()));
            } else {
                if (&entry == maker_note_) {
                    deferred_ = {at + 8, &entry};
                } else {
                    long_values.emplace_back(at + 8, &entry);
                }
                writer_.Put(0, 4);
            }
        }
        writer_.Put(0, 4);  // no next IFD: the preview's IFD1 is not carried
        for (const auto& [at, entry] : long_values) {
            Claim(entry->value.size());
            writer_.PutAt(at, static_cast<std::uint32_t>(writer_.size()), 4);
            writer_.PutValue(entry->value);
        }
        for (const auto& [at, child] : pointers) {
            writer_.PutAt(at, Write(*child), 4);
        }
        return static_cast<std::uint32_t>(start);
    }

    // The maker notes last: in their reserved place, or at the end when there is none.
    void PlaceDeferred() {
        if (deferred_.entry == nullptr) {
            return;
        }
        const std::vector<std::uint8_t>& value = deferred_.entry->value;
        std::size_t at = reserved_begin_;
        if (reserved_end_ == 0) {
            writer_.Align();
            at = writer_.size();
        }
        auto& bytes = writer_.bytes();
        bytes.resize(std::max(bytes.size(), at + value.size()), 0);
        std::copy(value.begin(), value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        writer_.PutAt(deferred_.entry_at, static_cast<std::uint32_t>(at), 4);
    }

  private:
    // Aligns for the next n bytes, moving past the reserved place when they would overlap it.
    void Claim(std::size_t n) {
        writer_.Align();
        if (writer_.size() < reserved_end_ && writer_.size() + n > reserved_begin_) {
            writer_.bytes().resize(reserved_end_, 0);
            writer_.Align();
        }
    }

    static const Node* ChildOf(const Node& node, std::uint16_t tag) {
        for (const Node& child : node.children) {
            if (child.tag == tag) {
                return &child;
            }
        }
        return nullptr;
    }

    TiffWriter& writer_;
    const Entry* maker_note_;
    std::size_t reserved_begin_ = 0;
    std::size_t reserved_end_ = 0;  // 0: nothing reserved
    DeferredValue deferred_;
};

// The maker notes' entry of the EXIF IFD hanging from root, when kept with a long value.
const Entry* FindMakerNote(const Node& root) {
    for (const Node& child : root.children) {
        if (child.tag != kExifPointer) {
            continue;
        }
        for (const Entry& entry : child.ifd.entries) {
            if (entry.tag == kMakerNote && entry.value.size() > 4) {
                return &entry;
            }
        }
    }
    return nullptr;
}

template <std::size_t N>
bool Listed(const std::uint16_t (&tags)[N], std::uint16_t tag) {
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

// Sets a SHORT or LONG entry of count 1 to value; false when the entry is not one (it must then
// go, as it would say something untrue).
bool SetScalar(Entry& entry, std::uint32_t value, const TiffWriter& writer) {
    if (entry.count != 1 || (entry.type != kShort && entry.type != kLong) ||
        (entry.type == kShort && value > 0xFFFF)) {
        return false;
    }
    entry.value = writer.Scalar(entry.type, value);
    return true;
}

// Maker notes are opaque; some carry a preview picture of their own (a JPEG start inside).
bool HoldsPicture(const Entry& entry) {
    constexpr std::uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
    return std::search(entry.value.begin(), entry.value.end(), std::begin(kJpegStart),
                       std::end(kJpegStart)) != entry.value.end();
}

// The interoperability IFD: its index ("R98", 4 bytes with the NUL) and version (4 bytes) in
// their own types, so that a GPS IFD read as one (its latitude has the same tag numbers) gives
// nothing; the related image's format and size.
bool IsInteropEntry(const Entry& entry) {
    switch (entry.tag) {
        case kInteropIndex:
            return entry.type == kAscii && entry.count == 4;
        case kInteropVersion:
            return entry.type == kUndefined && entry.count == 4;
        case 0x1000:
            return entry.type == kAscii;
        case 0x1001:
        case 0x1002:
            return (entry.type == kShort || entry.type == kLong) && entry.count == 1;
        default:
            return false;
    }
}

class ExifRewriter {
  public:
    ExifRewriter(const TiffReader& reader, const TiffWriter& writer, ExifKeep keep,
                 std::uint32_t width, std::uint32_t height, bool keep_maker_note)
        : reader_(reader),
          writer_(writer),
          keep_(keep),
          width_(width),
          height_(height),
          keep_maker_note_(keep_maker_note) {}

    // IFD0 and what hangs from it: only the listed tags, and the pointers whose IFD is sound.
    Node Ifd0(Ifd ifd) {
        for (const Entry& entry : ifd.entries) {
            if (entry.tag == kGpsPointer && IsPointer(entry)) {
                gps_at_ = reader_.ValueOf(entry);
            }
        }
        Node node;
        std::vector<Entry> kept;
        for (Entry& entry : ifd.entries) {
            if (!Listed(kIfd0Tags, entry.tag)) {
                continue;
            }
            if (entry.tag == kOrientation && !SetScalar(entry, 1, writer_)) {
                continue;
            }
            if (entry.tag == kExifPointer || entry.tag == kGpsPointer) {
                const bool gps = entry.tag == kGpsPointer;
                if (gps && keep_ == ExifKeep::kNoLocation) {
                    continue;
                }
                std::optional<Ifd> child = Follow(entry, gps);
                if (!child) {
                    continue;
                }
                node.children.push_back(
                    Child(entry.tag, gps ? Gps(std::move(*child)) : ExifIfd(std::move(*child))));
                entry.type = kLong;  // an IFD-typed pointer is written as readers expect most
            } else if (entry.type == kIfdType) {
                continue;  // a reader could follow it
            }
            kept.push_back(std::move(entry));
        }
        node.ifd.entries = Sorted(std::move(kept));
        return node;
    }

  private:
    static bool IsPointer(const Entry& entry) {
        return (entry.type == kLong || entry.type == kIfdType) && entry.count == 1;
    }

    // The IFD a pointer leads to; nothing when it is malformed, or when a pointer other than
    // IFD0's GPS pointer aims at the GPS IFD (its values would leave under another name).
    std::optional<Ifd> Follow(const Entry& pointer, bool is_gps_pointer) const {
        if (!is_gps_pointer && gps_at_ && IsPointer(pointer) &&
            reader_.ValueOf(pointer) == *gps_at_) {
            return std::nullopt;
        }
        return reader_.Child(pointer);
    }

    Node ExifIfd(Ifd ifd) const {
        Node node;
        std::vector<Entry> kept;
        for (Entry& entry : ifd.entries) {
            if (!Listed(kExifTags, entry.tag)) {
                continue;
            }
            if (entry.tag == kMakerNote && (!keep_maker_note_ || HoldsPicture(entry))) {
                continue;
            }
            if (entry.tag == kPixelXDimension && !SetScalar(entry, width_, writer_)) {
                continue;
            }
            if (entry.tag == kPixelYDimension && !SetScalar(entry, height_, writer_)) {
                continue;
            }
            if (entry.tag == kInteropPointer) {
                std::optional<Ifd> child = Follow(entry, false);
                if (!child) {
                    continue;
                }
                node.children.push_back(Child(entry.tag, Interop(std::move(*child))));
                entry.type = kLong;
            } else if (entry.type == kIfdType) {
                continue;
            }
            kept.push_back(std::move(entry));
        }
        node.ifd.entries = Sorted(std::move(kept));
        return node;
    }

    // The GPS and interoperability IFDs: plain values of their own tags, nothing followed.
    static Node Gps(Ifd ifd) {
        return Leaf(std::move(ifd), [](const Entry& entry) {
            return entry.tag <= kLastGpsTag && entry.type != kIfdType;
        });
    }
    static Node Interop(Ifd ifd) { return Leaf(std::move(ifd), IsInteropEntry); }

    template <typename Keep>
    static Node Leaf(Ifd ifd, Keep keep) {
        std::vector<Entry> kept;
        for (Entry& entry : ifd.entries) {
            if (keep(entry)) {
                kept.push_back(std::move(entry));
            }
        }
        Node node;
        node.ifd.entries = Sorted(std::move(kept));
        return node;
    }

    // TIFF readers may search an IFD by tag: entries go in ascending order, one per tag.
    static std::vector<Entry> Sorted(std::vector<Entry> entries) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.tag < b.tag; });
        entries.erase(std::unique(entries.begin(), entries.end(),
                                  [](const Entry& a, const Entry& b) { return a.tag == b.tag; }),
                      entries.end());
        return entries;
    }

    const TiffReader& reader_;
    const TiffWriter& writer_;
    ExifKeep keep_;
    std::uint32_t width_;
    std::uint32_t height_;
    bool keep_maker_note_;
    std::optional<std::uint32_t> gps_at_;  // where IFD0's GPS pointer aims
};

std::vector<std::uint8_t> Rebuild(std::span<const std::uint8_t> tiff, ExifKeep keep,
                                  std::uint32_t width, std::uint32_t height, bool keep_maker_note) {
    if (tiff.size() < 8) {
        return {};
    }
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) {
        return {};
    }
    const TiffReader reader(tiff, little);
    if (reader.Get(2, 2) != 42) {
        return {};
    }
    std::optional<Ifd> ifd0 = reader.ReadIfd(reader.Get(4, 4));
    if (!ifd0) {
        return {};
    }
    TiffWriter writer(little);
    ExifRewriter rewriter(reader, writer, keep, width, height, keep_maker_note);
    const Node root = rewriter.Ifd0(std::move(*ifd0));
    writer.Put(little ? 0x4949 : 0x4D4D, 2);
    writer.Put(42, 2);
    writer.Put(8, 4);
    BlockBuilder builder(writer, FindMakerNote(root));
    // Maker notes kept in IFD0's old place push IFD0 past them: the header names where it went.
    writer.PutAt(4, builder.Write(root), 4);
    builder.PlaceDeferred();
    if (writer.size() > kMaxTiff) {
        return {};
    }
    std::vector<std::uint8_t> payload(std::begin(kExifHeader), std::end(kExifHeader));
    payload.insert(payload.end(), writer.bytes().begin(), writer.bytes().end());
    return payload;
}

// Where "Exif" stands in an APP1 payload that readers take for EXIF: at its start, or after a
// few stray bytes, in any case.
std::optional<std::size_t> ExifNameAt(std::span<const std::uint8_t> app1) {
    constexpr std::size_t kMostStray = 4;
    for (std::size_t at = 0; at <= kMostStray && at + 4 <= app1.size(); ++at) {
        const auto lower = [&](std::size_t i) { return std::tolower(app1[at + i]); };
        if (lower(0) == 'e' && lower(1) == 'x' && lower(2) == 'i' && lower(3) == 'f') {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsExifBlock(std::span<const std::uint8_t> app1) {
    return ExifNameAt(app1).has_value();
}

std::vector<std::uint8_t> RewriteExif(std::span<const std::uint8_t> app1, ExifKeep keep,
                                      std::uint32_t width, std::uint32_t height) {
    const std::optional<std::size_t> name = ExifNameAt(app1);
    if (!name) {
        return {};
    }
    // "Exif\0\0" and the TIFF header, or whatever a lax writer put between them: the block
    // starts at the first TIFF header in the next few bytes.
    constexpr std::size_t kMostPadding = 8;
    std::optional<std::span<const std::uint8_t>> tiff;
    for (std::size_t at = *name + 4; at <= *name + 4 + kMostPadding && at + 4 <= app1.size();
         ++at) {
        const auto head = app1.subspan(at, 4);
        if ((head[0] == 'I' && head[1] == 'I' && head[2] == 42 && head[3] == 0) ||
            (head[0] == 'M' && head[1] == 'M' && head[2] == 0 && head[3] == 42)) {
            tiff = app1.subspan(at);
            break;
        }
    }
    if (!tiff) {
        return {};
    }
    const bool maker_note = keep == ExifKeep::kAll;
    std::vector<std::uint8_t> payload = Rebuild(*tiff, keep, width, height, maker_note);
    // Maker notes kept at their offset may not fit with the rest; the rest matters more.
    if (payload.empty() && maker_note) {
        payload = Rebuild(*tiff, keep, width, height, false);
    }
    return payload;
}

}  // namespace thumbnailer
