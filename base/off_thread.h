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
// the work is done, and then returns its result, or rethrows what it threw. Nothing when
// abandon() says so, checked before the work starts (then it never starts) and at every pump:
// the work is then left to finish on its own, unseen, so a call that never returns cannot hold
// the window. The work must own everything it touches (copies of paths, no references into
// the caller). A quick call returns before any pump.
template <typename Work, typename Abandon>
std::optional<std::invoke_result_t<Work>> RunOffThreadUnless(
    Toolkit& toolkit, Work work, Abandon abandon,
    std::chrono::milliseconds pump_every = std::chrono::milliseconds(10)) {
    using Result = std::invoke_result_t<Work>;
    if (abandon()) {
        return std::nullopt;
    }
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
    std::future<Result> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    while (result.wait_for(pump_every) != std::future_status::ready) {
        toolkit.PumpEvents();
        if (abandon()) {
            return std::nullopt;
        }
    }
    return result.get();
}

// The same, abandoned only when the program's end is requested.
template <typename Work>
std::optional<std::invoke_result_t<Work>> RunOffThread(
    Toolkit& toolkit, Work work,
    std::chrono::milliseconds pump_every = std::chrono::milliseconds(10)) {
    return RunOffThreadUnless(
        toolkit, std::move(work), [&toolkit] { return toolkit.EndRequested(); }, pump_every);
}

}  // namespace marrowlake
