// The bytes of an input, read in chunks from an open file or served from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace thumbnailer {

class InputStream {
  public:
    // Reads from fd (not owned) through a small buffer, so memory never follows the file size.
    static InputStream FromFile(int fd);
    // Serves bytes the caller keeps alive (the fuzz target, tests).
    static InputStream FromMemory(std::span<const std::uint8_t> bytes);

    // The first n bytes, without consuming them; fewer when the input is shorter or n is more
    // than one chunk (64 KB). Only before the first Next(): it does not see past that.
    std::span<const std::uint8_t> Peek(std::size_t n);
    // The next chunk of bytes; empty at the end of the input. Valid until the next call.
    std::span<const std::uint8_t> Next();
    // True when a read failed (as opposed to a clean end of the input).
    bool failed() const { return failed_; }

  private:
    InputStream() = default;

    int fd_ = -1;
    std::span<const std::uint8_t> memory_;
    bool memory_served_ = false;
    std::vector<std::uint8_t> buffer_;
    std::size_t peeked_ = 0;  // bytes at the start of buffer_ read by Peek, not yet served
    bool failed_ = false;
};

}  // namespace thumbnailer
