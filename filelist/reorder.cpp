/*
 * Plain functions behind drag reordering: the swap reaches rows only through the two callbacks, so
 * a view or a plain string list can supply the texts.
 */
#include "filelist/reorder.h"

namespace marrowlake {

std::optional<int> SwapDraggedEntry(int dragged_row, int target_row, int count,
                                    const TextAt& text_at, const SetTextAt& set_text_at) {
    // Any row outside [0, count) means no swap, so no callback ever sees an out-of-range row.
    if (dragged_row < 0 || dragged_row >= count || target_row < 0 || target_row >= count) {
        return std::nullopt;
    }
    const QString dragged_text = text_at(dragged_row);
    const QString target_text = text_at(target_row);
    // Also true over the dragged entry itself, and over another entry of the very same path.
    if (dragged_text == target_text) {
        return std::nullopt;
    }
    set_text_at(dragged_row, target_text);
    set_text_at(target_row, dragged_text);
    return target_row;
}

std::optional<int> SwapDraggedEntry(QStringList& texts, int dragged_row, int target_row) {
    return SwapDraggedEntry(
        dragged_row, target_row, static_cast<int>(texts.size()),
        [&](int row) { return texts.at(row); },
        [&](int row, const QString& text) { texts[row] = text; });
}

std::optional<int> EdgeScrollRow(int target_row, int count, int y, int height, int band) {
    if (y < band && target_row >= 1) {
        return target_row - 1;
    }
    // With height 20 and band 16, y 10 lies in both bands; the y >= band test keeps such a pointer
    // from scrolling down when row 0 has nothing above it.
    if (y >= height - band && y >= band && target_row + 1 < count) {
        return target_row + 1;
    }
    return std::nullopt;
}

}  // namespace marrowlake
