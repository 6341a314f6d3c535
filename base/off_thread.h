// Work that may wait on a file system (a stalled network share, a phone that stopped
// answering), run on a thread of its own while the window goes on answering.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "base/toolkit.h"

namespace marrowlake {

// Runs work on a new thread; the calling (window) thread lets the toolkit's events run until
// the work is done, and then returns its result, or rethrows what it threw. Nothing when the
// program's end is requested meanwhile: the work is then left to finish on its own, unseen, so
// a read that never returns cannot hold the program. The work must own everything it touches
// (copies of paths, no references into the caller). A quick read returns before any pump.
template <typename Work>
std::optional<std::invoke_result_t<Work>> RunOffThread(
    Toolkit& toolkit, Work work,
    std::chrono::milliseconds pump_every = std::chrono::milliseconds(10)) {
    using Result = std::invoke_result_t<Work>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    while (result.wait_for(pump_every) != std::future_status::ready) {
        toolkit.PumpEvents();
        if (toolkit.EndRequested()) {
            return std::nullopt;
        }
    }
    return result.get();
}

}  // namespace marrowlake
