// -keep-date: a thumbnail takes its source's modification and access times, so a file
// manager sorts thumbnails by their photos, not by the run.
#pragma once

#include <sys/stat.h>

#include <string>

namespace thumbnailer {

struct FileDates {
    timespec accessed{};
    timespec modified{};
};

// The dates of the open file; false when they cannot be read.
bool ReadFileDates(int fd, FileDates& dates);

// Gives the file at path (never through a symbolic link there) the dates; false when the file
// system refuses. The thumbnail is in place by then and stays: a date is not worth a picture.
bool ApplyFileDates(const std::string& path, const FileDates& dates);

}  // namespace thumbnailer
