// Turns the signals that ask a program to end (SIGTERM from a logout or `kill`, SIGHUP, SIGINT
// from Ctrl+C) into a request on the window thread, so they end the program the way closing the
// window does: converters asked to stop, the converter folder removed.
#pragma once

#include <memory>

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace marrowlake {

class StopSignals : public QObject {
    Q_OBJECT

  public:
    // Catches the signals from now on; one object at a time.
    explicit StopSignals(QObject* parent = nullptr);
    // Gives the signals their earlier handling back.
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
    std::unique_ptr<QSocketNotifier> notifier_;
    bool catching_ = false;
};

// Closes window when a stop signal arrives, exactly as the user's close does, and leaves the
// event loop (also when the window is not shown yet).
void CloseOnStopSignals(const StopSignals& stop_signals, QWidget& window);

}  // namespace marrowlake
