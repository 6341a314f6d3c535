// Test support: EXIF blocks written byte by byte (no EXIF tool is needed), and an independent
// reader of the tags a thumbnail carries, apart from the converter's own code.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QtEndian>

namespace marrowlake {

namespace exif_tag {
inline constexpr quint16 kMake = 0x010F;
inline constexpr quint16 kModel = 0x0110;
inline constexpr quint16 kOrientation = 0x0112;
inline constexpr quint16 kDateTime = 0x0132;
inline constexpr quint16 kCopyright = 0x8298;
inline constexpr quint16 kExifPointer = 0x8769;
inline constexpr quint16 kGpsPointer = 0x8825;
inline constexpr quint16 kDateTimeOriginal = 0x9003;
inline constexpr quint16 kMakerNote = 0x927C;
inline constexpr quint16 kPixelX = 0xA002;
inline constexpr quint16 kPixelY = 0xA003;
inline constexpr quint16 kGpsLatitude = 0x0002;
inline constexpr quint16 kPreviewOffset = 0x0201;
inline constexpr quint16 kPreviewLength = 0x0202;
}  // namespace exif_tag

// One TIFF IFD to write: entries as (tag, type, count, value bytes in the block's order).
// A pointer entry names the IFD it leads to by its index in the list handed to BuildExif.
struct ExifEntry {
    quint16 tag = 0;
    quint16 type = 0;
    quint32 count = 0;
    QByteArray value;
    int child = -1;        // index of the IFD this LONG points to
    bool to_blob = false;  // this LONG is the offset of the IFD's blob (a preview)
};
struct ExifIfd {
    QList<ExifEntry> entries;
    int next = -1;    // index of the next IFD (IFD1 after IFD0)
    QByteArray blob;  // data put right after the IFD's values (a preview JPEG)
};

class ExifWriter {
  public:
    explicit ExifWriter(bool little) : little_(little) {}

    QByteArray Number(quint32 value, int bytes) const {
        QByteArray out(bytes, '\0');
        for (int i = 0; i < bytes; ++i) {
            const int shift = little_ ? 8 * i : 8 * (bytes - 1 - i);
            out[i] = char((value >> shift) & 0xFF);
        }
        return out;
    }
    ExifEntry Ascii(quint16 tag, const QByteArray& text) const {
        return {tag, 2, quint32(text.size() + 1), text + '\0'};
    }
    ExifEntry Short(quint16 tag, quint16 value) const { return {tag, 3, 1, Number(value, 2)}; }
    ExifEntry Long(quint16 tag, quint32 value) const { return {tag, 4, 1, Number(value, 4)}; }
    ExifEntry Pointer(quint16 tag, int child) const {
        ExifEntry entry = Long(tag, 0);
        entry.child = child;
        return entry;
    }
    ExifEntry Rationals(quint16 tag, const QList<QPair<quint32, quint32>>& values) const {
        QByteArray bytes;
        for (const auto& [numerator, denominator] : values) {
            bytes += Number(numerator, 4) + Number(denominator, 4);
        }
        return {tag, 5, quint32(values.size()), bytes};
    }
    ExifEntry Undefined(quint16 tag, const QByteArray& bytes) const {
        return {tag, 7, quint32(bytes.size()), bytes};
    }

    // "Exif\0\0" and the TIFF block: IFD 0 first, the others in list order, each followed by
    // its values longer than 4 bytes and then its blob.
    QByteArray Build(const QList<ExifIfd>& ifds) const {
        QByteArray tiff = QByteArray(little_ ? "II" : "MM") + Number(42, 2) + Number(8, 4);
        QList<int> offsets(ifds.size(), 0);
        QList<QList<int>> pointer_at(ifds.size());
        QList<int> next_at(ifds.size(), 0);
        for (int i = 0; i < ifds.size(); ++i) {
            const ExifIfd& ifd = ifds[i];
            offsets[i] = int(tiff.size());
            tiff += Number(quint32(ifd.entries.size()), 2);
            QList<QPair<int, const ExifEntry*>> longs;
            QList<int> blob_at;
            for (const ExifEntry& entry : ifd.entries) {
                tiff += Number(entry.tag, 2) + Number(entry.type, 2) + Number(entry.count, 4);
                const int at = int(tiff.size());
                pointer_at[i].append(entry.child >= 0 ? at : -1);
                if (entry.to_blob) {
                    blob_at.append(at);
                }
                if (entry.value.size() <= 4) {
                    tiff += entry.value + QByteArray(4 - int(entry.value.size()), '\0');
                } else {
                    longs.append({at, &entry});
                    tiff += Number(0, 4);
                }
            }
            next_at[i] = int(tiff.size());
            tiff += Number(0, 4);
            for (const auto& [at, entry] : longs) {
                tiff.replace(at, 4, Number(quint32(tiff.size()), 4));
                tiff += entry->value;
                if (tiff.size() % 2 != 0) {
                    tiff += '\0';
                }
            }
            for (const int at : blob_at) {
                tiff.replace(at, 4, Number(quint32(tiff.size()), 4));
            }
            tiff += ifd.blob;
        }
        for (int i = 0; i < ifds.size(); ++i) {
            for (int e = 0; e < ifds[i].entries.size(); ++e) {
                if (pointer_at[i][e] >= 0) {
                    tiff.replace(pointer_at[i][e], 4,
                                 Number(quint32(offsets[ifds[i].entries[e].child]), 4));
                }
            }
            if (ifds[i].next >= 0) {
                tiff.replace(next_at[i], 4, Number(quint32(offsets[ifds[i].next]), 4));
            }
        }
        return QByteArray("Exif\0\0", 6) + tiff;
    }

  private:
    bool little_;
};

// An IFD1 holding a preview picture: its offset and length, the picture right after the IFD.
inline ExifIfd PreviewIfd(const ExifWriter& w, const QByteArray& preview) {
    ExifIfd ifd1;
    ExifEntry offset = w.Long(exif_tag::kPreviewOffset, 0);
    offset.to_blob = true;
    ifd1.entries = {offset, w.Long(exif_tag::kPreviewLength, quint32(preview.size()))};
    ifd1.blob = preview;
    return ifd1;
}

// A camera's EXIF block: make, model, orientation, date, copyright; an EXIF IFD with the date
// taken, maker notes and pixel dimensions; GPS data; and an IFD1 preview.
inline QByteArray CameraExif(bool little, int orientation, const QByteArray& preview) {
    const ExifWriter w(little);
    ExifIfd ifd0;
    ifd0.entries = {w.Ascii(exif_tag::kMake, "Quillcam"),
                    w.Ascii(exif_tag::kModel, "QC-24 Mark II"),
                    w.Short(exif_tag::kOrientation, quint16(orientation)),
                    w.Ascii(exif_tag::kDateTime, "2024:05:06 07:08:09"),
                    w.Ascii(exif_tag::kCopyright, "Jane Roe"),
                    w.Pointer(exif_tag::kExifPointer, 1),
                    w.Pointer(exif_tag::kGpsPointer, 2)};
    ifd0.next = 3;
    ExifIfd exif;
    exif.entries = {w.Ascii(exif_tag::kDateTimeOriginal, "2024:05:06 07:08:09"),
                    w.Undefined(exif_tag::kMakerNote,
                                QByteArray("QUILLCAM MAKER NOTES ") + QByteArray(40, 'm')),
                    w.Long(exif_tag::kPixelX, 4000), w.Long(exif_tag::kPixelY, 3000)};
    ExifIfd gps;
    gps.entries = {w.Rationals(exif_tag::kGpsLatitude, {{48, 1}, {51, 1}, {2400, 100}})};
    return w.Build({ifd0, exif, gps, PreviewIfd(w, preview)});
}

// What an EXIF block holds, read independently: the tags of IFD0, of the EXIF and GPS IFDs,
// and whether IFD0 links to an IFD1.
struct ExifContents {
    bool valid = false;
    bool little = false;
    QMap<quint16, QByteArray> ifd0;  // tag -> value bytes
    QMap<quint16, QByteArray> exif;
    QMap<quint16, QByteArray> gps;
    bool has_ifd1 = false;
    QByteArray tiff;

    quint32 Number(const QByteArray& value) const {
        quint32 result = 0;
        for (int i = 0; i < value.size() && i < 4; ++i) {
            const quint32 byte = quint8(value[i]);
            result |= little ? byte << (8 * i) : byte << (8 * (value.size() - 1 - i));
        }
        return result;
    }
};

inline ExifContents ReadExif(const QByteArray& app1) {
    ExifContents contents;
    if (!app1.startsWith(QByteArray("Exif\0\0", 6))) {
        return contents;
    }
    const QByteArray tiff = app1.mid(6);
    contents.tiff = tiff;
    contents.little = tiff.startsWith("II");
    const auto get = [&](qint64 at, int bytes) -> qint64 {
        if (at < 0 || at + bytes > tiff.size()) {
            return -1;
        }
        return contents.Number(tiff.mid(at, bytes));
    };
    const auto type_size = [](qint64 type) {
        return type == 3 || type == 8    ? 2
               : type == 4 || type == 9  ? 4
               : type == 5 || type == 10 ? 8
                                         : 1;
    };
    const auto read_ifd = [&](qint64 at, QMap<quint16, QByteArray>& tags) -> qint64 {
        const qint64 count = get(at, 2);
        if (count < 0) {
            return -1;
        }
        for (qint64 i = 0; i < count; ++i) {
            const qint64 entry = at + 2 + 12 * i;
            const qint64 size = type_size(get(entry + 2, 2)) * get(entry + 4, 4);
            const qint64 from = size <= 4 ? entry + 8 : get(entry + 8, 4);
            if (from < 0 || from + size > tiff.size()) {
                return -1;
            }
            tags[quint16(get(entry, 2))] = tiff.mid(from, size);
        }
        return get(at + 2 + 12 * count, 4);
    };
    const qint64 next = read_ifd(get(4, 4), contents.ifd0);
    if (next < 0) {
        return contents;
    }
    contents.has_ifd1 = next != 0;
    if (contents.ifd0.contains(exif_tag::kExifPointer) &&
        read_ifd(contents.Number(contents.ifd0[exif_tag::kExifPointer]), contents.exif) < 0) {
        return contents;
    }
    if (contents.ifd0.contains(exif_tag::kGpsPointer) &&
        read_ifd(contents.Number(contents.ifd0[exif_tag::kGpsPointer]), contents.gps) < 0) {
        return contents;
    }
    contents.valid = true;
    return contents;
}

}  // namespace marrowlake
