#include "source_mark.h"

#include <unistd.h>

#include <cerrno>

#include <vector>

#include "sha256.h"

namespace thumbnailer {

std::string AbsoluteSourcePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') {
        return std::string(path);
    }
    std::vector<char> folder(4096);
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE) {
            return std::string(path);  // no current folder to name: the text as given
        }
        folder.resize(folder.size() * 2);
    }
    std::string absolute(folder.data());
    if (absolute.back() != '/') {
        absolute += '/';
    }
    return absolute.append(path);
}

std::string SourceMark(std::string_view absolute_source) {
    return std::string(kThumbnailMark) + ' ' + Sha256Hex(absolute_source);
}

}  // namespace thumbnailer
