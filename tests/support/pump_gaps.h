// Test support: the longest time the window went without pumping its events, measured through
// the scripted toolkit's pumps from the moment the watch is made.
#pragma once

#include <algorithm>

#include <QElapsedTimer>

#include "tests/support/scripted_toolkit.h"

namespace marrowlake {

class PumpGaps {
  public:
    // Hooks the toolkit's pumps; the toolkit must outlive the watch's use.
    explicit PumpGaps(ScriptedToolkit& toolkit) {
        toolkit.on_pump = [this] {
            longest_ = std::max(longest_, clock_.elapsed() - last_pump_);
            last_pump_ = clock_.elapsed();
        };
        clock_.start();
    }

    qint64 ElapsedMs() const { return clock_.elapsed(); }
    qint64 LongestMs() const { return longest_; }

  private:
    QElapsedTimer clock_;
    qint64 last_pump_ = 0;
    qint64 longest_ = 0;
};

}  // namespace marrowlake
