// Test support: permissions do not bind the superuser, so a check of what an ordinary user
// cannot read runs in a child process that has given up its rights (as "nobody" when the tests
// run as root).
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <QByteArray>

namespace marrowlake {

// The bytes work() returns, computed in a child process without the superuser's rights;
// nothing when the child could not give them up or did not answer in full.
inline std::optional<QByteArray> RunAsOrdinaryUser(const std::function<QByteArray()>& work) {
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(2);
        }
        const QByteArray answer = work();
        _exit(write(channel[1], answer.constData(), answer.size()) == answer.size() ? 0 : 3);
    }
    close(channel[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t got = 0; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, got);
    }
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return answer;
}

}  // namespace marrowlake
