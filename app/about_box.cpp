/*
 * Builds the About box's title and text, and gets the converter's version by writing the embedded
 * converter out and running it with --version. AskConverterVersion never fails outright. When
 * there is no converter, or writing it out stalls or fails, or it cannot start, runs too long or
 * answers badly, it returns a translated reason in place of a version. AboutText sets whatever
 * string it gets into the box. While waiting it pumps the window's events, and a deadline or end
 * request hands the process to StopPrograms.
 */
#include "app/about_box.h"

#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include "app/command_line.h"
#include "base/off_thread.h"
#include "base/toolkit.h"
#include "convert/converter.h"
#include "convert/process_runner.h"

namespace marrowlake {

QString AboutTitle() {
    return QCoreApplication::translate("AboutBox", "About Marrowlake Imaging");
}

QString AboutText(const QString& converter_version) {
    return VersionText() +
           QCoreApplication::translate(
               "AboutBox",
               "\nTurns a batch of JPEG photographs into thumbnail JPEGs.\n\n"
               "Converter: %1\n\n"
               "Copyright 2026 Quillmoor. Proprietary software: all rights reserved. No licence "
               "to copy, modify or redistribute it is granted.")
               .arg(converter_version);
}

QString AskConverterVersion(Toolkit& toolkit, const ConverterLoader& load_converter,
                            std::chrono::milliseconds limit) {
    // An absent block and an empty one both mean the build carries no converter, so nothing is
    // written out.
    const std::optional<QByteArray> program = load_converter();
    if (!program || program->isEmpty()) {
        return QCoreApplication::translate("AboutBox", "not part of this build");
    }
    // Written out and started off the window thread's waits: TEMP may lie on a stalled share.
    std::optional<ConverterInstall::Result> written =
        RunOffThread(toolkit, [block = *program] { return ConverterInstall::WriteOut(block); });
    if (!written) {
        return QCoreApplication::translate("AboutBox", "did not answer");  // the program ends
    }
    // The write-out returned without stalling but made no install; its own error text goes in the
    // parentheses.
    if (!written->install) {
        return QCoreApplication::translate("AboutBox", "cannot be written out (%1)")
            .arg(written->error);
    }
    // Held through a unique_ptr so that on timeout ownership can move to StopPrograms; the
    // function returns at once after that move, so converter is never used once owned is empty.
    auto owned = std::make_unique<QProcess>();
    QProcess& converter = *owned;
    converter.setProgram(written->install->ProgramPath());
    converter.setArguments({QStringLiteral("--version")});
    converter.start();
    // Started after start(), so the limit counts from the launch; with a 3 s limit the loop below
    // makes at most about 150 rounds of its 20 ms wait, fewer when pumping takes time.
    const QDeadlineTimer deadline(limit);
    // Pumping lets Qt notice the start and the end itself, after which waitForFinished answers
    // false.
    while (converter.state() != QProcess::NotRunning && !converter.waitForFinished(20)) {
        toolkit.PumpEvents();
        if (deadline.hasExpired() || toolkit.EndRequested()) {
            std::vector<std::unique_ptr<QProcess>> stopping;
            stopping.push_back(std::move(owned));
            StopPrograms(std::move(stopping));
            return QCoreApplication::translate("AboutBox", "did not answer");
        }
    }
    // A program that never started is NotRunning, so the loop above has already ended without
    // waiting.
    if (converter.error() == QProcess::FailedToStart) {
        return QCoreApplication::translate("AboutBox", "cannot be started (%1)")
            .arg(converter.errorString());
    }
    // trimmed() drops the trailing line break a --version answer usually ends with.
    QString answer = QString::fromUtf8(converter.readAllStandardOutput()).trimmed();
    // A crash, a nonzero exit code and an empty answer all read as no answer.
    if (converter.exitStatus() != QProcess::NormalExit || converter.exitCode() != 0 ||
        answer.isEmpty()) {
        return QCoreApplication::translate("AboutBox", "did not answer");
    }
    return answer;
}

}  // namespace marrowlake
