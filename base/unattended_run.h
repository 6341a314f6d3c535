// Unattended runs: whether a file that cannot be converted is only listed in the closing box
// instead of stopping the run behind an error report. Off by default, so every failed step is
// reported as it happens, as always.
#pragma once

namespace marrowlake {

// The stored choice; an absent or unreadable value is off.
bool ReadReportErrorsAtEnd();
// False when the store could not be written.
bool SaveReportErrorsAtEnd(bool at_end);

}  // namespace marrowlake
