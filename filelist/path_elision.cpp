#include "filelist/path_elision.h"

#include <algorithm>

namespace marrowlake {

namespace {

const QChar kEllipsis(0x2026);

// The largest count in [0, most] for which fits(count) holds, given that fits only turns from
// true to false as count grows; -1 when fits(0) fails. A binary search: a 4,000-character path
// is measured a dozen times, not thousands.
template <typename Fits>
qsizetype LargestFitting(qsizetype most, const Fits& fits) {
    if (!fits(0)) {
        return -1;
    }
    qsizetype low = 0;
    qsizetype high = most;
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

}  // namespace

QString ElidePathKeepingName(const QString& path, int room, const TextWidth& width,
                             QChar separator) {
    if (width(path) <= room) {
        return path;
    }
    const qsizetype last = path.lastIndexOf(separator);
    const QString name = path.mid(last + 1);
    if (last > 0) {
        // Folders' start, "…", the separator and the whole name.
        const QString tail = QString(kEllipsis) + separator + name;
        const qsizetype kept = LargestFitting(
            last - 1, [&](qsizetype count) { return width(path.left(count) + tail) <= room; });
        if (kept >= 0) {
            return path.left(kept) + tail;
        }
    }
    // Not even the name fits: its end, with the extension, is what tells files apart.
    const qsizetype kept = LargestFitting(name.size() - 1, [&](qsizetype count) {
        return width(QString(kEllipsis) + name.right(count)) <= room;
    });
    return QString(kEllipsis) + name.right(std::max<qsizetype>(kept, 0));
}

}  // namespace marrowlake
