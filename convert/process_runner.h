// What the converter pool shares about one converter process: the outcome of its end, the poll
// that keeps the window alive and lets the progress bar creep during a long conversion, and
// stopping programs that outlive a run.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

namespace marrowlake {

class ProgressDisplay;
class Toolkit;

// Result numbers for a program that cannot be started: the error number plus 0x80040000 read
// as a signed 32-bit value.
inline constexpr int kStartErrorBase = -2147221504;
inline constexpr int kStartErrorNotFound = kStartErrorBase + 53;          // -2147221451
inline constexpr int kStartErrorPermissionDenied = kStartErrorBase + 70;  // found, not startable
inline constexpr int kStartErrorOther = kStartErrorBase + 5;

// What the bar shows on one poll of a long wait: nothing before poll 50, then the waiting text,
// and on polls 50, 200, 350, ... also a new value that creeps within the current file's share.
struct CreepUpdate {
    QString text;
    std::optional<double> value;
};
std::optional<CreepUpdate> CreepAtPoll(int poll, const QString& bar_text, int bar_value, int count);

struct ProcessOutcome {
    bool started = false;
    bool crashed = false;      // ended by a signal
    bool ended_early = false;  // killed because the program is ending (Toolkit::RequestEnd)
    bool stopped = false;      // asked to stop at once by a second stop request (Esc)
    int exit_code = 0;         // the program's exit code, or a kStartError number when not started
    QString error_line;        // the last non-empty line the program wrote to standard error
    QStringList error_lines;   // every non-empty line it wrote there, in order
    QString start_error;       // why it could not be started
};

// The outcome of a program that could not be started, with the reason Qt gave.
ProcessOutcome NotStartedOutcome(const QString& program, const QString& start_error);
// The outcome of a program that has ended: exit code or crash, and its last error line.
ProcessOutcome EndedOutcome(QProcess& process);

// What the progress bar shows during a wait.
struct WaitDisplay {
    ProgressDisplay* bar = nullptr;  // none: the wait shows nothing
    QString bar_text;                // the bar's text when the wait starts
    int bar_value = 0;               // the bar's value at the start of the current file
    int count = 0;                   // the number of list entries
};

// One poll of a wait with a bar: shows what CreepAtPoll says for this poll (1 is the first) and
// lets the window paint it. Nothing without a bar.
void ShowWaitPoll(int poll, const WaitDisplay& display, Toolkit& toolkit);
// The end of a wait with a bar: the bar's text as the wait found it, or "Progress Bar".
void RestoreBarText(const WaitDisplay& display);

// Stops programs that are still running: asks each to stop (the converter finishes or removes
// the temporary file it is writing), kills any that have not ended within kStopGrace, and
// gives a killed one kReapGrace to be gone. One still there is held in the kernel (a read from
// a dead share cannot be interrupted) and is left to it: the call never waits longer, so the
// program can always end. Such a process ends when the kernel lets it go; on Linux it also gets
// its parent-death signal when the program is gone.
inline constexpr std::chrono::milliseconds kStopGrace{2000};
inline constexpr std::chrono::milliseconds kReapGrace{500};
void StopPrograms(std::vector<std::unique_ptr<QProcess>> programs);

// How long one poll waits for the program's end before window events run.
inline constexpr std::chrono::milliseconds kPollInterval{100};

}  // namespace marrowlake
