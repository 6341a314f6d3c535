// The progress bar as the run and the process runner see it; the window implements it over its
// bar and keeps the real (fractional) value, since the bar itself holds whole numbers.
#pragma once

#include <QString>

namespace marrowlake {

class ProgressDisplay {
  public:
    virtual ~ProgressDisplay() = default;
    virtual double Value() const = 0;
    virtual void SetValue(double value) = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

}  // namespace marrowlake
