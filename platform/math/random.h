#pragma once
// The game's random source: seedable, the same sequence on every machine for a seed.
#include <cstdint>

#include "platform/math/math.h"

namespace vz {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  // [min, max): the upper bound is excluded; max <= min gives min.
  static int Range(int min, int max);
  // [min, max]: both bounds included.
  static float Range(float min, float max);
  static float value();  // [0, 1]
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
};

}  // namespace vz
