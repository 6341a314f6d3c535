/*
 * Builds the status line's texts through Qt's translation with plural forms. It covers the summary
 * of the plans, the run's progress, and the estimate of time left that RunStatusText shows.
 */
#include "app/status_line.h"

#include <QCoreApplication>

namespace marrowlake {

QString PlanStatusText(const PlanCounts& counts) {
    if (counts.files == 0) {
        return {};
    }
    QString text = QCoreApplication::translate("StatusLine", "%n file(s)", nullptr, counts.files);
    // While rows remain unplanned, only the count still being checked is given. With 10 files and
    // 7 planned, the line reads "10 files, checking 3 more…".
    if (counts.planned < counts.files) {
        return text + QStringLiteral(", ") +
               QCoreApplication::translate("StatusLine", "checking %n more…", nullptr,
                                           counts.files - counts.planned);
    }
    return text + QStringLiteral(", ") +
           QCoreApplication::translate("StatusLine", "%n up to date", nullptr, counts.up_to_date) +
           QStringLiteral(", ") +
           QCoreApplication::translate("StatusLine", "%n would be converted", nullptr,
                                       counts.to_convert);
}

std::optional<std::chrono::seconds> TimeLeft(std::chrono::milliseconds elapsed, int ended,
                                             int total) {
    // Once the ended files reach the total, the estimate is zero seconds; before any file has
    // ended there is none.
    if (ended <= 0 || total <= ended) {
        return ended > 0 ? std::optional(std::chrono::seconds(0)) : std::nullopt;
    }
    // Rounded up: "0 seconds left" while a file is still being converted would be untrue.
    const auto left_ms = elapsed.count() * (total - ended) / ended;
    return std::chrono::seconds((left_ms + 999) / 1000);
}

QString RunStatusText(int done, int failed, int total, std::optional<std::chrono::seconds> left) {
    QString text =
        QCoreApplication::translate("StatusLine", "%n of %1 done", nullptr, done).arg(total);
    if (failed > 0) {
        text += QStringLiteral(", ") +
                QCoreApplication::translate("StatusLine", "%n failed", nullptr, failed);
    }
    // The estimate is dropped once every file has ended, even when left holds zero.
    if (left && done + failed < total) {
        // Seconds while they still mean something, whole minutes (rounded up) after that.
        const auto seconds = static_cast<int>(left->count());
        QString time_left;
        if (seconds < 120) {
            time_left = QCoreApplication::translate("StatusLine", "about %n second(s) left",
                                                    nullptr, seconds);
        } else {
            // For example, 125 seconds gives (125 + 59) / 60 = 3 minutes, while 120 seconds gives
            // exactly 2.
            const int minutes = (seconds + 59) / 60;
            time_left = QCoreApplication::translate("StatusLine", "about %n minute(s) left",
                                                    nullptr, minutes);
        }
        text += QStringLiteral(", ") + time_left;
    }
    return text;
}

}  // namespace marrowlake
