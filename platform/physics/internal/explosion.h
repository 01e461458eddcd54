#pragma once
// The explosion push of Rigidbody::AddExplosionForce as a plain function.
#include "platform/math/math.h"

namespace vz::physics::detail {

// The push (in the units of the force mode) that an explosion of `force` at `centre` gives a
// body whose centre of mass is at `body`: full at the centre, falling off linearly with the
// distance from `centre` to zero at `radius` and beyond (radius 0: no fall-off). It points
// away from `centre` moved down by `upwardsModifier`, straight up for a body on that point.
Vector3 ExplosionPush(float force, const Vector3& centre, float radius, float upwardsModifier, const Vector3& body);

}  // namespace vz::physics::detail
