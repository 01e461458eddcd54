#pragma once
// Forces and velocities from scripts pass here on their way into the physics world. A
// value that is not a finite number is refused, and one beyond what the world can
// integrate is cut to that bound, so one runaway number never turns every body it meets
// into NaN. Each repair is logged once per body and kind.
#include <optional>
#include <string_view>

#include "platform/math/math.h"

namespace vz {
class GameObject;
}

namespace vz::physics::detail {

// The fastest a body may be sent, in metres per second: far beyond any throw or blast,
// far below the speeds at which the solver's arithmetic overflows.
inline constexpr float kMaxSpeed = 1e4f;

// `motion` as the world may take it; nullopt when it is not a finite vector.
std::optional<Vector3> Admit(const Vector3& motion, float limit, const GameObject& body, std::string_view what);

// A finite rotation, or nullopt (logged as Admit does).
std::optional<Quaternion> AdmitRotation(const Quaternion& rotation, const GameObject& body);

}  // namespace vz::physics::detail
