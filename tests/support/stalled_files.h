// Test support: paths on a local file system that stall like a share that stopped answering,
// without FUSE. A fanotify listener holds every open of a marked path (or every start of a
// marked program) unanswered until Release(); the caller waits in the kernel meanwhile, as on a
// dead share, and a fatal signal still ends it. Everything is let go after at_most all the same,
// so a test that waits where it must not fails instead of hanging. Needs CAP_SYS_ADMIN: check
// Why() before use.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <QFile>
#include <QString>

namespace marrowlake {

class StalledFiles {
  public:
    explicit StalledFiles(std::chrono::milliseconds at_most = std::chrono::seconds(10))
        : give_up_(std::chrono::steady_clock::now() + at_most) {
        group_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_CLOEXEC);
        if (group_ < 0) {
            why_ = QStringLiteral("fanotify permission events are not available here: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        if (::pipe2(wake_.data(), O_CLOEXEC) != 0) {
            why_ = QStringLiteral("no pipe");
            return;
        }
        listener_ = std::thread([this] { Listen(); });
    }
    ~StalledFiles() {
        Release();
        if (listener_.joinable()) {
            [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
            listener_.join();
        }
        for (const int fd : {group_, wake_[0], wake_[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    StalledFiles(const StalledFiles&) = delete;
    StalledFiles& operator=(const StalledFiles&) = delete;

    // Empty when paths can be stalled.
    const QString& Why() const { return why_; }

    // From now on every open of path (a file, or the folder itself) waits until Release().
    bool StallOpens(const QString& path) { return Mark(path, FAN_OPEN_PERM | FAN_ONDIR); }
    // From now on every start of the program at path waits until Release().
    bool StallStarts(const QString& path) { return Mark(path, FAN_OPEN_EXEC_PERM); }

    // How many calls wait now.
    int Held() {
        const std::lock_guard<std::mutex> hold(mutex_);
        return static_cast<int>(held_.size());
    }

    // Lets every waiting call go on, and every later one.
    void Release() {
        const std::lock_guard<std::mutex> hold(mutex_);
        released_ = true;
        for (const int fd : held_) {
            Answer(fd);
        }
        held_.clear();
    }

  private:
    bool Released() {
        const std::lock_guard<std::mutex> hold(mutex_);
        return released_;
    }

    bool Mark(const QString& path, std::uint64_t mask) {
        return why_.isEmpty() && ::fanotify_mark(group_, FAN_MARK_ADD, mask, AT_FDCWD,
                                                 QFile::encodeName(path).constData()) == 0;
    }

    void Answer(int fd) {
        const fanotify_response response{fd, FAN_ALLOW};
        [[maybe_unused]] const ssize_t written = ::write(group_, &response, sizeof response);
        ::close(fd);
    }

    void Listen() {
        alignas(fanotify_event_metadata) std::array<char, 4096> buffer{};
        for (;;) {
            std::array<pollfd, 2> ready{{{group_, POLLIN, 0}, {wake_[0], POLLIN, 0}}};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                give_up_ - std::chrono::steady_clock::now());
            const int polled =
                ::poll(ready.data(), ready.size(),
                       Released() ? -1 : static_cast<int>(std::max<long long>(left.count(), 0)));
            if (polled < 0 && errno != EINTR) {
                return;
            }
            if (polled == 0) {
                Release();
                continue;
            }
            if ((ready[1].revents & POLLIN) != 0) {
                return;
            }
            if ((ready[0].revents & POLLIN) == 0) {
                continue;
            }
            const ssize_t length = ::read(group_, buffer.data(), buffer.size());
            if (length <= 0) {
                continue;
            }
            const auto* event = reinterpret_cast<const fanotify_event_metadata*>(buffer.data());
            for (ssize_t left = length; FAN_EVENT_OK(event, left);
                 event = FAN_EVENT_NEXT(event, left)) {
                if (event->fd < 0) {
                    continue;
                }
                const std::lock_guard<std::mutex> hold(mutex_);
                if (released_) {
                    Answer(event->fd);
                } else {
                    held_.push_back(event->fd);
                }
            }
        }
    }

    QString why_;
    std::chrono::steady_clock::time_point give_up_;
    int group_ = -1;
    std::array<int, 2> wake_{-1, -1};
    std::thread listener_;
    std::mutex mutex_;
    std::vector<int> held_;
    bool released_ = false;
};

}  // namespace marrowlake
