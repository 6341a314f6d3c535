// Turns the signals that ask a program to end (SIGTERM from a logout or `kill`, SIGHUP, SIGINT
// from Ctrl+C) into a request on the window thread, so they end the program the way closing the
// window does: converters asked to stop, the converter folder removed. Should the window thread
// not end the program in time (stuck in a call that never returns), a watchdog thread removes
// the converter folders and ends it.
#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace marrowlake {

// How long the program has to end after the first stop signal before the watchdog ends it:
// enough for a run to stop its converters (kStopGrace and kReapGrace of the process runner).
inline constexpr std::chrono::milliseconds kEndLimit{4000};
// How long the watchdog then gives the removal of the converter folders before it ends the
// program all the same (a folder on a share that stopped answering is left for the next start).
inline constexpr std::chrono::milliseconds kCleanupLimit{500};

class StopSignals : public QObject {
    Q_OBJECT

  public:
    // Catches the signals from now on; one object at a time. The watchdog ends the program
    // end_limit after the first signal unless this object is destroyed first.
    explicit StopSignals(QObject* parent = nullptr,
                         std::chrono::milliseconds end_limit = kEndLimit);
    // Gives the signals their earlier handling back and stops the watchdog.
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // False when the signals could not be caught (they then end the program at once).
    bool Catching() const { return catching_; }

  signals:
    // On the window thread, once for each signal received.
    void Received(int signal_number);

  private:
    void ReadSignals();

    int read_fd_ = -1;
    int write_fd_ = -1;
    int watchdog_read_fd_ = -1;
    int watchdog_write_fd_ = -1;
    std::thread watchdog_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool catching_ = false;
};

// Closes window when a stop signal arrives, exactly as the user's close does, and leaves the
// event loop (also when the window is not shown yet).
void CloseOnStopSignals(const StopSignals& stop_signals, QWidget& window);

}  // namespace marrowlake
