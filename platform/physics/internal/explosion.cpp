/*
 * Combines a linear falloff and a separately computed direction into one push vector.
 */
#include "platform/physics/internal/explosion.h"

namespace vz::physics::detail {

Vector3 ExplosionPush(float force, const Vector3& centre, float radius, float upwardsModifier, const Vector3& body) {
  float falloff = 1.0f;
  if (radius > 0.0f) {
    float distance = vec3::Distance(body, centre);
    if (distance >= radius) return Vector3(0, 0, 0);
    // At distance 2.5 with radius 10 the falloff is 0.75, so a force of 100 pushes with 75.
    falloff = 1.0f - distance / radius;
  }
  Vector3 direction = vec3::Normalize(body - (centre - vec3::kUp * upwardsModifier));
  if (direction == vec3::kZero) direction = vec3::kUp;
  return direction * (force * falloff);
}

}  // namespace vz::physics::detail
