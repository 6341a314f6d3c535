#include "base/step_trap.h"

#include <exception>
#include <utility>

#include <QCoreApplication>

namespace marrowlake {

StepFailure::StepFailure(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description) {}

QString ErrorReportText(const QString& description, const QString& location, int step) {
    // Three lines, the last after an empty one; line breaks are "\n" on every platform. The
    // location line is the program's own data for support, so it stays as it is in any language.
    return description + QLatin1Char('\n') + location + QLatin1String("at line ") +
           QString::number(step) + QLatin1String("\n\n") +
           QCoreApplication::translate("ErrorReport",
                                       "Please email screenshot of this message to %1")
               .arg(QLatin1String(MARROWLAKE_SUPPORT_EMAIL));
}

void ReportUnexpectedError(Toolkit& toolkit, const QString& location, const QString& description,
                           int step) {
    Toolkit::Message message;
    message.text = ErrorReportText(description, location, step);
    message.buttons = Toolkit::Buttons::Ok;
    message.icon = Toolkit::Icon::Exclamation;
    message.title = QCoreApplication::translate("ErrorReport", "Application Error");
    toolkit.ShowMessage(message);
}

StepTrap::StepTrap(Toolkit& toolkit, QString location)
    : toolkit_(toolkit), location_(std::move(location)) {}

bool StepTrap::Step(int number, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const StepFailure& failure) {
        Report(number, failure.description());
    } catch (const std::exception& failure) {
        Report(number, QString::fromLocal8Bit(failure.what()));
    }
    return false;
}

bool StepTrap::Condition(int number, const std::function<bool()>& test) {
    bool result = true;
    Step(number, [&] { result = test(); });
    return result;
}

void StepTrap::Report(int number, const QString& description) {
    ++failures_;
    if (toolkit_.EndRequested()) {
        return;  // the window is gone; nobody is left to read a report
    }
    ReportUnexpectedError(toolkit_, location_, description, number);
}

}  // namespace marrowlake
