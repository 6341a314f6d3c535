#include "file_dates.h"

#include <fcntl.h>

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

bool ApplyFileDates(const std::string& path, const FileDates& dates) {
    const timespec times[2] = {dates.accessed, dates.modified};
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace thumbnailer
