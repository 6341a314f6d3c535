// Where OUTPUT goes: its folder held open, and its name in that folder. Every later call on the
// output (the temporary file, the rename, the check of what is there, the sweep) acts on that
// open folder, so a folder swapped meanwhile (for a symbolic link, say) never leads elsewhere.
#pragma once

#include <string>

#include "outcome.h"
#include "unique_fd.h"

namespace thumbnailer {

class OutputPlace {
  public:
    // OUTPUT's folder opened by its path, as a path is followed (links too). A folder that
    // cannot be opened is not an error yet: the place then says why in Problem(), for the
    // write to report (a conversion that fails first reports its own reason, as before).
    static OutputPlace Open(const std::string& output);
    // ROOT opened by its path (the folder the user chose, a link there followed), then each
    // folder of OUTPUT below ROOT, one at a time from the one before, never following a link
    // and made where missing. Fails at once with kCannotWrite when OUTPUT does not lie below
    // ROOT, or a folder on the way is a link or no folder (contract::Reason::kNotAFolderBelow).
    static Outcome OpenWithin(const std::string& root, const std::string& output,
                              OutputPlace& place);

    // The open folder, or -1 when Problem() says why there is none.
    int Folder() const { return folder_.get(); }
    const Outcome& Problem() const { return problem_; }
    // OUTPUT's name in its folder.
    const std::string& Name() const { return name_; }
    // OUTPUT and its folder as given, for the messages.
    const std::string& Path() const { return path_; }
    const std::string& FolderPath() const { return folder_path_; }
    // A name in the folder as a path, for the messages.
    std::string PathOf(const std::string& name) const;

  private:
    UniqueFd folder_;
    Outcome problem_;
    std::string name_;
    std::string path_;
    std::string folder_path_;
};

// The reason for a failed call on a name of the output: contract::Reason::kNameTooLong for
// ENAMETOOLONG, else "cannot write PATH: <the system's words>".
Outcome CannotWrite(const std::string& path, int error);

}  // namespace thumbnailer
