#pragma once
// Seeded noise: the same seed writes the same file on every machine.
#include <cstdint>

#include "tools/soundgen/signal.h"

namespace soundgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  std::uint64_t Next();
  float Uniform(float lo, float hi);

 private:
  std::uint64_t state_;
};

Signal WhiteNoise(float seconds, Rng& rng);

}  // namespace soundgen
