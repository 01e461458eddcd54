#pragma once
// What the two hand attach points share: the spin cap from the stored power level, and
// the physics step that keeps the point on its hand in the plane of play and spins it.
#include "platform/core/transform.h"

class VarovazuSettings;

namespace hand_attach {

// The plane of play's depth at which the attach points (and the held hammer) stay.
inline constexpr float kDepth = -0.5f;

// maxRotSpeedValues at the stored "expPowerIndex", the index clamped to the table; with
// no settings or an empty table, `fallback` (logged, naming `who`).
float SpinCap(const VarovazuSettings* settings, float fallback, const char* who);

// One physics step: onto the target's x and y at kDepth, the speed raised by `incSpeed`
// per second up to `cap`, then a turn about the own z axis. `dt` is the frame's unscaled
// time, applied in every step of the frame.
void FollowAndSpin(vz::Transform& self, const vz::Transform* target, float& currentSpeed, float cap, float incSpeed,
                   bool rotating, float dt);

}  // namespace hand_attach
