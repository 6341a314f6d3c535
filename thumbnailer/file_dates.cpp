/*
 * Copies an open file's access and modification times from fstat into FileDates; false if fstat
 * fails.
 */
#include "file_dates.h"

namespace thumbnailer {

bool ReadFileDates(int fd, FileDates& dates) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    dates.accessed = info.st_atim;
    dates.modified = info.st_mtim;
    return true;
}

}  // namespace thumbnailer
