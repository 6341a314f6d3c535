// A bounded hand-over of row bands from one thread (decoding) to another (encoding).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "outcome.h"

namespace thumbnailer {

// A fixed ring of bands, filled and drained in order, so memory stays a few bands whatever the
// picture's height. One producer, one consumer.
class BandQueue {
  public:
    struct Band {
        std::uint8_t* rows = nullptr;  // band_rows() rows of row_bytes each
        std::uint32_t count = 0;       // rows filled
    };

    BandQueue(std::size_t row_bytes, std::uint32_t band_rows, std::uint32_t band_count);

    std::size_t row_bytes() const { return row_bytes_; }
    std::uint32_t band_rows() const { return band_rows_; }

    // Producer: the next band to fill, waiting for the consumer to free one; null once the
    // consumer has cancelled.
    Band* AcquireEmpty();
    // Producer: hands the band from AcquireEmpty() over, with band->count rows in it.
    void PushFull();
    // Producer: no more bands; outcome says whether decoding ended well.
    void Close(Outcome outcome);

    // Consumer: the next filled band, waiting for it; null when the producer closed and every
    // band was taken.
    Band* PopFull();
    // Consumer: the band from PopFull() may be refilled.
    void Release();
    // Consumer: gives up; the producer's next AcquireEmpty() returns null.
    void Cancel();
    // The producer's outcome once PopFull() returned null.
    Outcome TakeOutcome();

  private:
    std::size_t row_bytes_;
    std::uint32_t band_rows_;
    std::vector<std::uint8_t> storage_;
    std::vector<Band> bands_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t pushed_ = 0;
    std::uint64_t released_ = 0;
    bool closed_ = false;
    bool cancelled_ = false;
    Outcome outcome_;
};

}  // namespace thumbnailer
