/*
 * Shared helpers for converter processes. They build the outcome of a process that never started
 * or that has ended, give the waiting text and creeping bar value for each poll, and stop leftover
 * programs in three phases: terminate, kill, then leave to the kernel. The leak-check macro is
 * defined only under AddressSanitizer, so LeakSanitizer does not report the process LeaveToKernel
 * keeps.
 */
#include "convert/process_runner.h"

#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "base/rounding.h"
#include "base/shared_texts.h"
#include "base/toolkit.h"
#include "convert/progress_display.h"

// GCC says __SANITIZE_ADDRESS__, clang (before 15) only __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define MARROWLAKE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MARROWLAKE_LEAK_CHECKED 1
#endif
#endif
#if defined(MARROWLAKE_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace marrowlake {

namespace {

// Polls before the waiting text appears, and polls between bar value steps. At up to kPollInterval
// per poll, that is about 5 s and 15 s.
constexpr int kFirstWaitingPoll = 50;
constexpr int kPollsPerCreep = 150;

// A name with a slash, or an absolute one, is used as given; any other is looked up with
// findExecutable. Missing means NotFound, an existing file without execute permission means
// PermissionDenied, and anything else means Other.
int StartErrorNumber(const QString& program) {
    const QString found = QFileInfo(program).isAbsolute() || program.contains(QLatin1Char('/'))
                              ? program
                              : QStandardPaths::findExecutable(program);
    const QFileInfo info(found);
    if (found.isEmpty() || !info.exists()) {
        return kStartErrorNotFound;
    }
    return info.isFile() && !info.isExecutable() ? kStartErrorPermissionDenied : kStartErrorOther;
}

QStringList NonEmptyLines(const QByteArray& output) {
    QStringList lines;
    // Each line is trimmed, which also drops the '\r' of "\r\n" endings, and blank lines are
    // skipped.
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (QString trimmed = line.trimmed(); !trimmed.isEmpty()) {
            lines << trimmed;
        }
    }
    return lines;
}

// A process the kernel does not let go of even when killed. QProcess's destructor would wait up
// to 30 s for it, so the object is kept, unowned, until the program ends: the kernel reaps the
// process when it is released, or when the program is gone.
void LeaveToKernel(std::unique_ptr<QProcess> process) {
    // Disconnecting first keeps the kept process from sending signals to receivers that may be
    // gone.
    process->disconnect();
    QProcess* const kept = process.release();
#if defined(MARROWLAKE_LEAK_CHECKED)
    __lsan_ignore_object(kept);
#else
    Q_UNUSED(kept);
#endif
}

}  // namespace

ProcessOutcome NotStartedOutcome(const QString& program, const QString& start_error) {
    ProcessOutcome outcome;
    outcome.exit_code = StartErrorNumber(program);
    outcome.start_error = start_error;
    return outcome;
}

ProcessOutcome EndedOutcome(QProcess& process) {
    ProcessOutcome outcome;
    outcome.started = true;
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.exit_code = process.exitCode();
    outcome.error_lines = NonEmptyLines(process.readAllStandardError());
    if (!outcome.error_lines.isEmpty()) {
        outcome.error_line = outcome.error_lines.back();
    }
    return outcome;
}

std::optional<CreepUpdate> CreepAtPoll(int poll, const QString& bar_text, int bar_value,
                                       int count) {
    if (poll < kFirstWaitingPoll) {
        return std::nullopt;
    }
    const int waited = poll - kFirstWaitingPoll;
    CreepUpdate update;
    update.text = bar_text.isEmpty()
                      ? QCoreApplication::translate("ProcessRunner", "Please wait.. %1").arg(waited)
                      // One pass: a "%2" in a file's name is not a placeholder.
                      : QCoreApplication::translate("ProcessRunner", "%1, Please wait.. %2")
                            .arg(bar_text, QString::number(waited));
    // An empty list has no share to creep in.
    if (waited % kPollsPerCreep == 0 && count > 0) {
        // With 20 or more files the step is 0.5, which goes to the even 0: only the text counts.
        const double step = RoundHalfToEven(100.0 / count / 10.0);
        // Tracing count 4 and bar_value 25: step is RoundHalfToEven(2.5), which is 2, and cap is
        // 25 + 25 - 2 = 48. At waited 150 (poll 200) the value is 27; it stops rising at 48.
        const double cap = RoundHalfToEven(100.0 / count + bar_value - step);
        const double crept = static_cast<double>(waited) / kPollsPerCreep * step + bar_value;
        update.value = crept >= cap ? cap : crept;
    }
    return update;
}

void ShowWaitPoll(int poll, const WaitDisplay& display, Toolkit& toolkit) {
    if (display.bar == nullptr) {
        return;
    }
    // Events are pumped only on polls that change the bar.
    if (const auto update = CreepAtPoll(poll, display.bar_text, display.bar_value, display.count)) {
        display.bar->SetText(update->text);
        if (update->value) {
            display.bar->SetValue(*update->value);
        }
        toolkit.PumpEvents();
    }
}

void RestoreBarText(const WaitDisplay& display) {
    if (display.bar != nullptr) {
        display.bar->SetText(display.bar_text.isEmpty()
                                 ? shared_text::Translated(shared_text::kProgressBarIdle)
                                 : display.bar_text);
    }
}

void StopPrograms(std::vector<std::unique_ptr<QProcess>> programs) {
    for (const std::unique_ptr<QProcess>& program : programs) {
        if (program->state() != QProcess::NotRunning) {
            program->terminate();
        }
    }
    // One deadline covers every program, so all of them together wait at most kStopGrace, not
    // kStopGrace each.
    const QDeadlineTimer grace(kStopGrace);
    for (const std::unique_ptr<QProcess>& program : programs) {
        if (program->state() != QProcess::NotRunning &&
            !program->waitForFinished(static_cast<int>(grace.remainingTime()))) {
            program->kill();
        }
    }
    // The reap deadline is also shared. Any process still running after it is released by
    // LeaveToKernel instead of being waited for.
    const QDeadlineTimer reap(kReapGrace);
    for (std::unique_ptr<QProcess>& program : programs) {
        if (program->state() != QProcess::NotRunning &&
            !program->waitForFinished(static_cast<int>(reap.remainingTime()))) {
            LeaveToKernel(std::move(program));
        }
    }
}

}  // namespace marrowlake
