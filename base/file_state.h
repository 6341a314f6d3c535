// What the last run did with one file of the list, as its row shows it. Shared by the run,
// which decides it, and the list, which shows it.
#pragma once

namespace marrowlake {

enum class FileState {
    None,          // no run has reached the file yet, or a new run has just started
    Waiting,       // in the running batch, its converter not started yet
    Converting,    // its converter is running
    Converted,     // written, at the expected size
    NotConverted,  // failed; the row's tooltip says why
    UpToDate,      // its thumbnail was already current: not converted, and counted as done
};

}  // namespace marrowlake
