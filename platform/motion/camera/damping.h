#pragma once
// Frame-rate independent damping: `damping` seconds close 99% of a gap; 0 closes it at once.
#include <cmath>

#include "platform/math/math.h"

namespace vz {

inline float DampFraction(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  constexpr float kLogResidual = 4.60517019f;  // -ln(0.01): 1% of the gap left after `damping`
  return 1.0f - std::exp(-kLogResidual * dt / damping);
}

inline Vector3 Damp(const Vector3& gap, const Vector3& damping, float dt) {
  return {gap.x * DampFraction(damping.x, dt), gap.y * DampFraction(damping.y, dt),
          gap.z * DampFraction(damping.z, dt)};
}

}  // namespace vz
