// SHA-256 (FIPS 180-4): the digest behind every part of the thumbnail mark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace contract {

// A digest taken piece by piece, so that a file's bytes can be hashed with a part of them read
// as something else (the mark's own digest as placeholders) without copying the file.
class Sha256 {
  public:
    Sha256& Add(std::string_view data);
    std::array<std::uint8_t, 32> Finish();

  private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<std::uint8_t, 64> block_{};
    std::size_t held_ = 0;  // bytes waiting in block_
    std::uint64_t length_ = 0;
};

std::array<std::uint8_t, 32> Sha256Of(std::string_view data);

// The digest as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view data);

}  // namespace contract
