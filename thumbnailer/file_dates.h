// -keep-date: a thumbnail takes its source's modification and access times, so a file
// manager sorts thumbnails by their photos, not by the run.
#pragma once

#include <sys/stat.h>

namespace thumbnailer {

struct FileDates {
    timespec accessed{};
    timespec modified{};
};

// The dates of the open file; false when they cannot be read.
bool ReadFileDates(int fd, FileDates& dates);

}  // namespace thumbnailer
