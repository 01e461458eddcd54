#pragma once
// Flat pixel-art colours, 8 bits a channel as the PNG stores them.
#include <cstdint>

namespace vz::levelgen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// An opaque colour from 0xRRGGBB, the way pixel artists write them.
constexpr Rgba Hex(std::uint32_t rgb) {
  return Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
              255};
}

constexpr Rgba kClear{0, 0, 0, 0};

}  // namespace vz::levelgen
