#include "app/stop_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <future>
#include <memory>
#include <system_error>

#include "convert/converter_folder.h"

namespace marrowlake {

namespace {

constexpr std::array<int, 3> kStopSignals{SIGTERM, SIGHUP, SIGINT};

// What the handler may touch: plain values a signal handler can read and write safely. They
// are file-wide because a signal handler gets no pointer of its own.
volatile sig_atomic_t write_end = -1;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
volatile sig_atomic_t watchdog_end =
    -1;                              // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
volatile sig_atomic_t unserved = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
std::array<struct sigaction, kStopSignals.size()>
    earlier{};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

// Only async-signal-safe calls. The window thread reads the byte and ends the program; a signal
// while one is still unread adds nothing (a logout sends SIGHUP and SIGTERM together). The
// watchdog hears every signal and counts from the first.
void OnStopSignal(int number) {
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(number);
    if (unserved == 0) {
        unserved = 1;
        [[maybe_unused]] const ssize_t written = ::write(write_end, &byte, 1);
    }
    [[maybe_unused]] const ssize_t told = ::write(watchdog_end, &byte, 1);
    errno = saved_errno;
}

// A byte from fd within timeout (negative: no limit): 1 with the byte, 0 when the time passed.
int ReadWithin(int fd, std::chrono::milliseconds timeout, unsigned char& byte) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(timeout.count()));
    if (polled <= 0) {
        return polled < 0 && errno == EINTR ? -1 : 0;
    }
    return ::read(fd, &byte, 1) == 1 ? 1 : -1;
}

// The watchdog: sleeps until the first stop signal, then gives the program end_limit to end
// (the destructor sends a 0). A window thread that has not managed it is stuck, so the program
// ends here, its converter folders removed first; its converters end with it (parent-death
// signal).
void Watch(int fd, std::chrono::milliseconds end_limit) {
    sigset_t stop_set;
    sigemptyset(&stop_set);
    for (const int number : kStopSignals) {
        sigaddset(&stop_set, number);
    }
    pthread_sigmask(SIG_BLOCK, &stop_set, nullptr);  // the handler runs on the other threads
    unsigned char byte = 0;
    int got = 0;
    while ((got = ReadWithin(fd, std::chrono::milliseconds(-1), byte)) != 1) {
        if (got == 0) {
            return;
        }
    }
    if (byte == 0) {
        return;
    }
    const int first = byte;
    const auto deadline = std::chrono::steady_clock::now() + end_limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds::zero()) {
            break;
        }
        got = ReadWithin(fd, left, byte);
        if (got == 1 && byte == 0) {
            return;
        }
    }
    // The removal may wait on a share that stopped answering: it gets a moment of its own,
    // and what it has not removed by then is left to the next start's sweep.
    auto removal = std::make_shared<std::packaged_task<void()>>(RemoveHeldConverterFolders);
    std::future<void> removed = removal->get_future();
    try {
        std::thread([removal] { (*removal)(); }).detach();
        removed.wait_for(kCleanupLimit);
    } catch (const std::system_error&) {
        // No thread to be had: the program ends without the removal.
    }
    ::_exit(128 + first);
}

}  // namespace

StopSignals::StopSignals(QObject* parent, std::chrono::milliseconds end_limit) : QObject(parent) {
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
    int watchdog_ends[2];
    if (::pipe2(watchdog_ends, O_CLOEXEC) != 0) {
        return;
    }
    watchdog_read_fd_ = watchdog_ends[0];
    watchdog_write_fd_ = watchdog_ends[1];
    const int watchdog_flags = ::fcntl(watchdog_write_fd_, F_GETFL);
    if (watchdog_flags == -1 ||
        ::fcntl(watchdog_write_fd_, F_SETFL, watchdog_flags | O_NONBLOCK) != 0) {
        return;
    }
    watchdog_ = std::thread(Watch, watchdog_read_fd_, end_limit);
    notifier_ = std::make_unique<QSocketNotifier>(read_fd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::ReadSignals);
    write_end = write_fd_;
    watchdog_end = watchdog_write_fd_;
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
    watchdog_end = -1;
    if (watchdog_.joinable()) {
        const unsigned char done = 0;
        // The pipe is nearly empty (a byte per signal), so the word always gets through.
        [[maybe_unused]] const ssize_t written = ::write(watchdog_write_fd_, &done, 1);
        watchdog_.join();
    }
    notifier_.reset();  // before its socket closes
    for (const int fd : {read_fd_, write_fd_, watchdog_read_fd_, watchdog_write_fd_}) {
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
