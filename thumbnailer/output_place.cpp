/*
 * Opens the folder an output file goes into and holds its descriptor, so later steps can work
 * relative to that folder. Open takes the folder as the path names it. OpenWithin first requires
 * the output to lie below a root, then walks each folder below the root with openat and
 * O_NOFOLLOW, making missing folders on the way. Both record a failure in problem_ as a
 * kCannotWrite outcome. PathOf forms the name of a sibling in the same folder for messages.
 */
#include "output_place.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "contract/failure_reasons.h"

namespace thumbnailer {
namespace {

// O_DIRECTORY makes the open fail on anything that is not a folder, and O_CLOEXEC keeps the
// descriptor out of child processes.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC;

// "a/b/c.jpg" gives "a/b", "/c.jpg" gives "/" and "c.jpg" gives ".".
std::string FolderText(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// ROOT without its trailing separators ("/" stays "/").
std::string Trimmed(std::string root) {
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root;
}

// Empty pieces are skipped: "a//b/c/" gives {a, b, c}, and "" gives {}.
std::vector<std::string> Components(const std::string& relative) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        if (end > start) {
            names.push_back(relative.substr(start, end - start));
        }
        start = end + 1;
    }
    return names;
}

Outcome NotAFolder(const std::string& path) {
    return Outcome::Fail(Status::kCannotWrite,
                         contract::ReasonWords(contract::Reason::kNotAFolderBelow, {path}));
}

// The folder `name` in the open folder `parent`, never through a link, made when missing.
UniqueFd OpenBelow(int parent, const std::string& name, const std::string& shown,
                   Outcome& outcome) {
    // The first round opens the folder or makes it when missing; the second round only opens it.
    // An ENOENT on the second round is reported as a write failure.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // With O_NOFOLLOW, a link as the last component fails with ELOOP instead of being
        // followed.
        UniqueFd folder(::openat(parent, name.c_str(), kFolderFlags | O_NOFOLLOW));
        if (folder.get() >= 0) {
            return folder;
        }
        const int error = errno;
        // A link (ELOOP), or anything else that is no folder (ENOTDIR).
        if (error == ELOOP || error == ENOTDIR) {
            outcome = NotAFolder(shown);
            return {};
        }
        if (error != ENOENT || attempt > 0) {
            outcome = CannotWrite(shown, error);
            return {};
        }
        // Made by someone else meanwhile is as good: opened as any other on the next round.
        if (::mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) {
            outcome = CannotWrite(shown, errno);
            return {};
        }
    }
    outcome = NotAFolder(shown);
    return {};
}

}  // namespace

Outcome CannotWrite(const std::string& path, int error) {
    if (error == ENAMETOOLONG) {
        return Outcome::Fail(Status::kCannotWrite,
                             contract::ReasonWords(contract::Reason::kNameTooLong, {path}));
    }
    return Outcome::Fail(Status::kCannotWrite,
                         "cannot write " + path + ": " + std::strerror(error));
}

OutputPlace OutputPlace::Open(const std::string& output) {
    OutputPlace place;
    place.path_ = output;
    place.folder_path_ = FolderText(output);
    // When there is no slash, npos + 1 wraps to 0, so the name is the whole path.
    place.name_ = output.substr(output.find_last_of('/') + 1);
    place.folder_ = UniqueFd(::open(place.folder_path_.c_str(), kFolderFlags));
    if (place.folder_.get() < 0) {
        const int error = errno;
        // The failure is stored rather than returned; the place is returned either way.
        place.problem_ =
            error == ENAMETOOLONG
                ? CannotWrite(output, error)
                : Outcome::Fail(Status::kCannotWrite, "cannot write in " + place.folder_path_ +
                                                          ": " + std::strerror(error));
    }
    return place;
}

Outcome OutputPlace::OpenWithin(const std::string& root, const std::string& output,
                                OutputPlace& place) {
    place = OutputPlace();
    place.path_ = output;
    place.folder_path_ = FolderText(output);
    place.name_ = output.substr(output.find_last_of('/') + 1);
    const std::string top = Trimmed(root);
    // The lead ends in exactly one slash, so "/data2/x" is not taken as lying below "/data". For
    // example, root "/data/" and output "/data/a/b.jpg" give top "/data" and names {a, b.jpg}.
    const std::string lead = top == "/" ? top : top + "/";
    std::vector<std::string> names;
    if (output.starts_with(lead)) {
        names = Components(output.substr(lead.size()));
    }
    // names.back() must equal the file name, which refuses an output ending in a slash. Refusing
    // "." and ".." keeps the walk from leaving the root.
    const bool below = !names.empty() && names.back() == place.name_ &&
                       std::none_of(names.begin(), names.end(), [](const std::string& name) {
                           return name == "." || name == "..";
                       });
    if (!below) {
        place.problem_ = Outcome::Fail(Status::kCannotWrite, output + " is not below " + root);
        return place.problem_;
    }
    // The root itself is opened even when it is reached through a link; only the names below it
    // are checked.
    UniqueFd folder(::open(top.c_str(), kFolderFlags));
    if (folder.get() < 0) {
        place.problem_ = CannotWrite(top, errno);
        return place.problem_;
    }
    std::string shown = top;
    // Every name except the last is a folder to walk; the last is the file, created later in
    // place.folder_.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        shown += (shown == "/" ? "" : "/") + names[i];
        UniqueFd next = OpenBelow(folder.get(), names[i], shown, place.problem_);
        if (next.get() < 0) {
            return place.problem_;
        }
        folder = std::move(next);
    }
    place.folder_ = std::move(folder);
    return Outcome::Ok();
}

std::string OutputPlace::PathOf(const std::string& name) const {
    // Folder "/" with name "x" gives "/x", and folder "." gives "./x".
    return (folder_path_ == "/" ? "/" : folder_path_ + "/") + name;
}

}  // namespace thumbnailer
