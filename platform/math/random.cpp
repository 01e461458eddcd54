/*
 * Draws integers, floats and points on or in the unit sphere from one shared generator. Each draw
 * advances its state, so a result depends on how many draws came before it. Seeding replaces the
 * whole state and restarts the sequence.
 */
#include "platform/math/random.h"

#include <cmath>

#include "platform/core/reset.h"

namespace vz {
namespace {

// The seed a launch starts with.
constexpr std::uint64_t kStartSeed = 0x5EEDu;

// xoshiro128** with a splitmix64 seeding: small, fast and reproducible everywhere.
struct Xoshiro {
  std::uint32_t s[4];
  void Seed(std::uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
    }
  }
  // Needs k in 1..31; at 0 the right shift would be by 32, which is undefined.
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t Next() {
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

Xoshiro& Gen() {
  static Xoshiro gen = [] {
    Xoshiro g;
    g.Seed(kStartSeed);
    return g;
  }();
  return gen;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "random", [] { Gen().Seed(kStartSeed); });

}  // namespace

void Random::InitState(std::uint64_t seed) { Gen().Seed(seed); }

int Random::Range(int min, int max) {
  // An empty range returns without using up a draw.
  if (max <= min) return min;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Scales the draw onto the span: for Range(1, 7), 0x80000000 * 6 >> 32 is 3, giving 4.
  return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(Gen().Next()) * span) >> 32));
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
float Random::value() { return static_cast<float>(Gen().Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector3 Random::onUnitSphere() {
  // Equal steps in z cover equal areas of a sphere, so the poles are not crowded.
  float z = Range(-1.0f, 1.0f);
  float a = Range(0.0f, 2.0f * mathf::kPi);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

// Volume grows with the radius cubed, so the cube root spreads points evenly: 0.125 becomes radius
// 0.5.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

}  // namespace vz
