#include "tools/soundgen/noise.h"

namespace soundgen {

// xorshift64*: tiny, fast and identical everywhere, unlike the standard distributions.
std::uint64_t Rng::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545F4914F6CDD1Dull;
}

float Rng::Uniform(float lo, float hi) {
  const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
  return lo + (hi - lo) * unit;
}

Signal WhiteNoise(float seconds, Rng& rng) {
  Signal out = Silence(seconds);
  for (float& s : out) s = rng.Uniform(-1.0f, 1.0f);
  return out;
}

}  // namespace soundgen
