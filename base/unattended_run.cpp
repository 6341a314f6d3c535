/*
 * Keeps the report-errors-at-end choice in the settings store as boolean text; anything unreadable
 * reads as false.
 */
#include "base/unattended_run.h"

#include "base/settings.h"

namespace marrowlake {

bool ReadReportErrorsAtEnd() {
    return ToBoolean(GetSetting(SettingKey::ReportErrorsAtEnd)).value_or(false);
}

bool SaveReportErrorsAtEnd(bool at_end) {
    return SaveSetting(SettingKey::ReportErrorsAtEnd, BooleanText(at_end));
}

}  // namespace marrowlake
