#pragma once
// Turning helpers (the hero's eyes use TurnToThis). To turn toward a rotation is to
// slerp the world rotation toward it by (frame time x speed), at most all the way; the
// frame time is the scaled step of the update that calls it.
#include "platform/math/math.h"

namespace vz {
class Transform;
}

namespace Zerv {

class Utils {
 public:
  // Toward the point, turning about the vertical only: no pitch, no roll.
  static void TurnToThis(vz::Transform& actorTr, const vz::Vector3& targetPos, float rotationSpeed);
  // Toward the horizontal part of a direction.
  static void TurnToDirection(vz::Transform& actorTr, const vz::Vector3& targetForward, float rotationSpeed);
  static void TurnToAngle(vz::Transform& actorTr, const vz::Vector3& targetAngle, float rotationSpeed);
  // Degrees between the actor's forward axis and the direction.
  static float Angle(const vz::Transform& actorTr, const vz::Vector3& targetForward);
};

}  // namespace Zerv
