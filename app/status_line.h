// The status line under the list: what the next run would do with the listed files, and during
// a run how far it has come.
#pragma once

#include <chrono>
#include <optional>

#include <QString>

#include "convert/row_planner.h"

namespace marrowlake {

// "3 files, 1 up to date, 2 would be converted", with the rows still being checked said too;
// empty for an empty list.
QString PlanStatusText(const PlanCounts& counts);

// How long the files not yet ended will take at the pace of those that have: nothing before
// the first has ended.
std::optional<std::chrono::seconds> TimeLeft(std::chrono::milliseconds elapsed, int ended,
                                             int total);

// "12 of 40 done, 1 failed, about 2 minutes left".
QString RunStatusText(int done, int failed, int total, std::optional<std::chrono::seconds> left);

}  // namespace marrowlake
