// The rules of reordering the file list by dragging an entry: one swap of texts per motion,
// and the edge scrolling that follows a swap. Rows are counted from 0.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

namespace marrowlake {

using TextAt = std::function<QString(int row)>;
using SetTextAt = std::function<void(int row, const QString& text)>;

// One motion with the button held over target_row: when both rows are valid and their texts
// differ (exact comparison), the two texts change places and the dragged entry is now at
// target_row, which is returned. Rows in between keep their places. Nothing otherwise.
std::optional<int> SwapDraggedEntry(int dragged_row, int target_row, int count,
                                    const TextAt& text_at, const SetTextAt& set_text_at);
std::optional<int> SwapDraggedEntry(QStringList& texts, int dragged_row, int target_row);

// After a swap onto target_row: the row to scroll into view, when the pointer (y in the
// viewport, which is height pixels tall) lies in the top band and a row exists above the
// target, or in the bottom band and a row exists below it. Between the bands, nothing.
std::optional<int> EdgeScrollRow(int target_row, int count, int y, int height, int band);

}  // namespace marrowlake
