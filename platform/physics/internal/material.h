#pragma once
// The surface every collider has. The engine's default material has friction 0.6 and no
// bounce, combined by averaging; Bullet multiplies the two frictions of a contact, so each
// object carries the square root to give 0.6 between two of them.
#include <LinearMath/btScalar.h>

namespace vz::physics::detail {

inline constexpr btScalar kObjectFriction = 0.7745967f;  // sqrt(0.6)
inline constexpr btScalar kObjectRestitution = 0.0f;

}  // namespace vz::physics::detail
