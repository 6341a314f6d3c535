// The common error trap of the program's command handlers: runs numbered steps, reports a
// failing step in the "Application Error" box, and lets the procedure carry on with the next.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include <QString>

#include "base/toolkit.h"

namespace marrowlake {

// The failure of one step; its description is the first line of the report.
class StepFailure : public std::runtime_error {
  public:
    explicit StepFailure(const QString& description);
    const QString& description() const { return description_; }

  private:
    QString description_;
};

// The value of an optional, or a StepFailure with the description when there is none.
template <typename T>
T Require(const std::optional<T>& value, const QString& description) {
    if (!value) {
        throw StepFailure(description);
    }
    return *value;
}

// The procedures that carry the trap, with the location texts their reports show.
namespace trap_location {
inline constexpr const char* kFormLoad = "in Corvandel2021/08/31.Form1.Form_Load ";
inline constexpr const char* kAddFiles = "in Corvandel2021/08/31.Form1.PushButton1_Click ";
inline constexpr const char* kStartConverting = "in Corvandel2021/08/31.Form1.PushButton2_Click ";
inline constexpr const char* kAddFolder = "in Corvandel2021/08/31.Form1.PushButton3_Click ";
inline constexpr const char* kClearList = "in Corvandel2021/08/31.Form1.PushButton4_Click ";
inline constexpr const char* kLoadSamples = "in Corvandel2021/08/31.Form1.PushButton5_Click ";
inline constexpr const char* kQualityHelp = "in Corvandel2021/08/31.Form1.PushButton8_Click ";
inline constexpr const char* kBrowseOutput = "in Corvandel2021/08/31.Form1.PushButton9_Click ";
inline constexpr const char* kSubDirectories =
    "in OrvelleTitle2021/08/31.AddFolder.GetSubDirectories2016 ";
}  // namespace trap_location

// The text of the report box: description, location, step, and the request for a screenshot.
QString ErrorReportText(const QString& description, const QString& location, int step);

// Shows the report box for one failure.
void ReportUnexpectedError(Toolkit& toolkit, const QString& location, const QString& description,
                           int step);

class StepTrap {
  public:
    StepTrap(Toolkit& toolkit, QString location);

    // Runs one step. A StepFailure or other exception thrown by it is reported with the step's
    // number, and the caller goes on with its next step. True when the step succeeded.
    bool Step(int number, const std::function<void()>& body);

    // The test of a conditional. A test that fails is reported and counts as true, so the
    // branch it guards runs (the step after a failed test is the first of its branch).
    bool Condition(int number, const std::function<bool()>& test);

    // Reports a failure found without an exception (for example a result value).
    void Report(int number, const QString& description);

    int failures() const { return failures_; }

  private:
    Toolkit& toolkit_;
    QString location_;
    int failures_ = 0;
};

}  // namespace marrowlake
