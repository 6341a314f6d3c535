#include "convert/process_runner.h"

#include <cmath>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "base/rounding.h"
#include "base/shared_texts.h"
#include "base/toolkit.h"
#include "convert/progress_display.h"

namespace marrowlake {

namespace {

constexpr int kFirstWaitingPoll = 50;
constexpr int kPollsPerCreep = 150;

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

QString LastLine(const QByteArray& output) {
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        QString trimmed = line->trimmed();  // not const: returned by moving
        if (!trimmed.isEmpty()) {
            return trimmed;
        }
    }
    return {};
}

}  // namespace

int ClampWindowStyle(std::optional<int> style) {
    if (!style || *style < 0 || *style > 6) {
        return 6;
    }
    return *style;
}

std::optional<CreepUpdate> CreepAtPoll(int poll, const QString& bar_text, int bar_value,
                                       int count) {
    if (poll < kFirstWaitingPoll) {
        return std::nullopt;
    }
    const int waited = poll - kFirstWaitingPoll;
    CreepUpdate update;
    update.text = bar_text + (bar_text.isEmpty() ? QString() : QStringLiteral(", ")) +
                  QStringLiteral("Please wait.. ") + QString::number(waited);
    // An empty list has no share to creep in.
    if (waited % kPollsPerCreep == 0 && count > 0) {
        // With 20 or more files the step is 0.5, which goes to the even 0: only the text counts.
        const double step = RoundHalfToEven(100.0 / count / 10.0);
        const double cap = RoundHalfToEven(100.0 / count + bar_value - step);
        const double crept = static_cast<double>(waited) / kPollsPerCreep * step + bar_value;
        update.value = crept >= cap ? cap : crept;
    }
    return update;
}

ProcessOutcome RunAndWait(const QString& program, const QStringList& arguments,
                          std::optional<int> window_style, const WaitDisplay& display,
                          Toolkit& toolkit, std::chrono::milliseconds poll_interval) {
    ProgressDisplay* const bar = display.bar;
    const QString& bar_text = display.bar_text;
    // Every style starts without a window here; the value is kept for other platforms.
    [[maybe_unused]] const int style = ClampWindowStyle(window_style);

    ProcessOutcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        outcome.exit_code = StartErrorNumber(program);
        outcome.start_error = process.errorString();
        return outcome;
    }
    outcome.started = true;

    int poll = 0;
    bool ended = false;
    while (!ended) {
        // Waiting for the end instead of sleeping notices a finished program at once.
        ended = process.state() == QProcess::NotRunning ||
                process.waitForFinished(static_cast<int>(poll_interval.count()));
        toolkit.PumpEvents();
        if (toolkit.EndRequested()) {
            outcome.ended_early = true;
            break;
        }
        if (bar) {
            ++poll;
            if (const auto update = CreepAtPoll(poll, bar_text, display.bar_value, display.count)) {
                bar->SetText(update->text);
                if (update->value) {
                    bar->SetValue(*update->value);
                }
                toolkit.PumpEvents();
            }
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.exit_code = process.exitCode();
    outcome.error_line = LastLine(process.readAllStandardError());
    if (bar && !outcome.ended_early) {
        bar->SetText(bar_text.isEmpty() ? QLatin1String(shared_text::kProgressBarIdle) : bar_text);
    }
    return outcome;
}

}  // namespace marrowlake
