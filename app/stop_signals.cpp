#include "app/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace marrowlake {

namespace {

constexpr std::array<int, 3> kStopSignals{SIGTERM, SIGHUP, SIGINT};

// What the handler may touch: plain values a signal handler can read and write safely. They
// are file-wide because a signal handler gets no pointer of its own.
volatile sig_atomic_t write_end = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
volatile sig_atomic_t unserved = 0;    // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
std::array<struct sigaction, kStopSignals.size()>
    earlier{};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Only async-signal-safe calls. The window thread reads the byte and ends the program. A second
// signal while the first is still unread means the window thread is stuck (a stalled file
// system): the program ends at once. Its converters end with it (parent-death signal), and the
// next start sweeps its converter folder, whose lock dies with the process.
void OnStopSignal(int number) {
    const int saved_errno = errno;
    if (unserved != 0) {
        ::_exit(128 + number);
    }
    unserved = 1;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(write_end, &byte, 1);
    errno = saved_errno;
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    // Close-on-exec, so no converter inherits either end; the write end never blocks a handler.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        return;
    }
    read_fd_ = ends[0];
    write_fd_ = ends[1];
    const int flags = ::fcntl(write_fd_, F_GETFL);
    if (flags == -1 || ::fcntl(write_fd_, F_SETFL, flags | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(read_fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::ReadSignals);
    write_end = write_fd_;
    unserved = 0;
    // Handlers only once the socket exists, so no signal is ever written nowhere.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    catching_ = true;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        catching_ = ::sigaction(kStopSignals[i], &action, &earlier[i]) == 0 && catching_;
    }
}

StopSignals::~StopSignals() {
    if (catching_) {
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            ::sigaction(kStopSignals[i], &earlier[i], nullptr);
        }
    }
    write_end = -1;
    notifier_.reset();  // before its socket closes
    for (const int fd : {read_fd_, write_fd_}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void StopSignals::ReadSignals() {
    unsigned char byte = 0;
    ssize_t got = 0;
    while ((got = ::read(read_fd_, &byte, 1)) < 0 && errno == EINTR) {
    }
    unserved = 0;
    if (got == 1) {
        emit Received(byte);
    }
}

void CloseOnStopSignals(const StopSignals& stop_signals, QWidget& window) {
    QObject::connect(&stop_signals, &StopSignals::Received, &window, [&window] {
        window.close();
        QCoreApplication::quit();
    });
}

}  // namespace marrowlake
