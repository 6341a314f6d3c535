// The options for photo libraries (thumbnail size in pixels, sub-folders, metadata, file
// dates, only new or changed photos) as the program works with them, read from and written to the
// settings store. They go beyond the specified controls: at their defaults the program behaves as
// before.
#pragma once

#include <QString>

#include "contract/limits.h"
#include "contract/metadata_mode.h"

namespace marrowlake {

enum class SizeMode {
    Percent,   // the size slider, as specified
    LongEdge,  // the longer side as shown becomes long_edge pixels, never enlarged
    Box,       // within box_width x box_height as shown, never enlarged
};

using contract::MetadataMode;

// The largest side a pixel option takes: the converter's (JPEG's) largest side.
inline constexpr int kMaxPixelOption = int(contract::kMaxSide);

struct LibraryOptions {
    SizeMode size_mode = SizeMode::Percent;
    int long_edge = 1600;
    int box_width = 1920;
    int box_height = 1080;
    bool keep_subfolders = false;
    MetadataMode metadata = MetadataMode::kProfile;
    bool keep_file_dates = false;
    // "Only new or changed photos": a file whose thumbnail is current is not converted
    bool skip_up_to_date = false;

    // The box a pixel mode fits the picture in: long_edge x long_edge or the box.
    int FitWidth() const { return size_mode == SizeMode::LongEdge ? long_edge : box_width; }
    int FitHeight() const { return size_mode == SizeMode::LongEdge ? long_edge : box_height; }
};

// The options as stored now. A missing or unreadable value (an unknown word, a number outside
// 1 to kMaxPixelOption) is the option's default: never an error, since a hand-edited store
// must not stop a run.
LibraryOptions ReadLibraryOptions();

// The stored words of the modes ("percent", "long-edge", "box"; "profile", "no-location",
// "all"), which the converter's -metadata also takes.
QString SizeModeText(SizeMode mode);
QString MetadataModeText(MetadataMode mode);

// Each stores one option; false when the store could not be written.
bool SaveSizeMode(SizeMode mode);
bool SaveLongEdge(int pixels);
bool SaveBox(int width, int height);
bool SaveKeepSubfolders(bool keep);
bool SaveMetadataMode(MetadataMode mode);
bool SaveKeepFileDates(bool keep);
bool SaveSkipUpToDate(bool skip);

}  // namespace marrowlake
