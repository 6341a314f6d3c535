// SHA-256 (FIPS 180-4) of a short text: the digest that names a thumbnail's source in its mark.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace thumbnailer {

std::array<std::uint8_t, 32> Sha256(std::string_view data);

// The digest as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view data);

}  // namespace thumbnailer
