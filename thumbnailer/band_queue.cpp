/*
 * Hands bands of one shared buffer from producer to consumer: the producer fills the band at
 * pushed_ modulo the ring size and the consumer reads the one at released_ modulo it. Both
 * counters only grow, so their difference is the number of filled bands waiting. Every change is
 * followed by notify_all on the single condition variable both sides wait on.
 */
#include "band_queue.h"

#include <utility>

namespace thumbnailer {

BandQueue::BandQueue(std::size_t row_bytes, std::uint32_t band_rows, std::uint32_t band_count)
    : row_bytes_(row_bytes),
      band_rows_(band_rows),
      storage_(row_bytes * band_rows * band_count),
      bands_(band_count) {
    for (std::uint32_t i = 0; i < band_count; ++i) {
        bands_[i].rows = storage_.data() + row_bytes * band_rows * i;
    }
}

BandQueue::Band* BandQueue::AcquireEmpty() {
    std::unique_lock lock(mutex_);
    // Blocks while every band is filled but unreleased; with 3 bands, pushed_ 5 and released_ 2,
    // the producer waits for the next Release().
    changed_.wait(lock, [this] { return cancelled_ || pushed_ - released_ < bands_.size(); });
    if (cancelled_) {
        return nullptr;
    }
    Band& band = bands_[pushed_ % bands_.size()];
    band.count = 0;
    return &band;
}

void BandQueue::PushFull() {
    {
        const std::lock_guard lock(mutex_);
        ++pushed_;
    }
    changed_.notify_all();
}

void BandQueue::Close(Outcome outcome) {
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        outcome_ = std::move(outcome);
    }
    changed_.notify_all();
}

BandQueue::Band* BandQueue::PopFull() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closed_ || released_ < pushed_; });
    if (released_ == pushed_) {
        return nullptr;
    }
    return &bands_[released_ % bands_.size()];
}

void BandQueue::Release() {
    {
        const std::lock_guard lock(mutex_);
        ++released_;
    }
    changed_.notify_all();
}

void BandQueue::Cancel() {
    {
        const std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    changed_.notify_all();
}

Outcome BandQueue::TakeOutcome() {
    const std::lock_guard lock(mutex_);
    return std::move(outcome_);
}

}  // namespace thumbnailer
