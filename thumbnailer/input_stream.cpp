/*
 * Serves input either as one memory span or as chunks of up to 64 KB read from a descriptor into
 * one reused buffer. Peek fills the start of that buffer and counts the bytes in peeked_, so the
 * following Next hands them over first. Each later Next overwrites the buffer from its start. Read
 * errors set failed_ rather than ending the program.
 */
#include "input_stream.h"

#include <unistd.h>

#include <cerrno>

namespace thumbnailer {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Reads until n bytes or the end; -1 on error.
long ReadFully(int fd, std::uint8_t* data, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::read(fd, data + done, n - done);
        // An interrupted read is retried, not taken for an error or the end.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long>(done);
}

}  // namespace

InputStream InputStream::FromFile(int fd) {
    InputStream stream;
    stream.fd_ = fd;
    stream.buffer_.resize(kChunk);
    return stream;
}

InputStream InputStream::FromMemory(std::span<const std::uint8_t> bytes) {
    InputStream stream;
    stream.memory_ = bytes;
    return stream;
}

std::span<const std::uint8_t> InputStream::Peek(std::size_t n) {
    if (fd_ < 0) {
        return memory_.first(std::min(n, memory_.size()));
    }
    // Reads only the missing tail, capped at one chunk, so Peek calls with a growing n extend the
    // same prefix.
    if (peeked_ < n && peeked_ < buffer_.size()) {
        const long got = ReadFully(fd_, buffer_.data() + peeked_, std::min(n, kChunk) - peeked_);
        if (got < 0) {
            failed_ = true;
        } else {
            peeked_ += static_cast<std::size_t>(got);
        }
    }
    return {buffer_.data(), std::min(n, peeked_)};
}

std::span<const std::uint8_t> InputStream::Next() {
    if (fd_ < 0) {
        // Memory input is a single chunk; the second call returns empty, which marks the end.
        if (memory_served_) {
            return {};
        }
        memory_served_ = true;
        return memory_;
    }
    if (peeked_ > 0) {
        const std::size_t n = peeked_;
        peeked_ = 0;
        return {buffer_.data(), n};
    }
    const long got = ReadFully(fd_, buffer_.data(), buffer_.size());
    if (got < 0) {
        failed_ = true;
        return {};
    }
    return {buffer_.data(), static_cast<std::size_t>(got)};
}

}  // namespace thumbnailer
