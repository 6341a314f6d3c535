// Test support: a ProgressDisplay that keeps every value and text it was given.
#pragma once

#include <QList>
#include <QStringList>

#include "convert/progress_display.h"

namespace marrowlake {

class RecordingProgress : public ProgressDisplay {
  public:
    double Value() const override { return value_; }
    void SetValue(double value) override {
        value_ = value;
        values.append(value);
    }
    QString Text() const override { return text_; }
    void SetText(const QString& text) override {
        text_ = text;
        texts.append(text);
    }

    QList<double> values;  // every value set, in order
    QStringList texts;     // every text set, in order

  private:
    double value_ = 0.0;
    QString text_ = QStringLiteral("Progress Bar");
};

}  // namespace marrowlake
