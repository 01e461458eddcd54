/*
 * Turns a transform step by step toward a direction and measures how far its forward is from one.
 * The turning calls differ only in the direction they build for TurnToward; each covers part of
 * the remaining turn, so a full turn needs repeated calls.
 */
#include "gameplay/hammer/ZervUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace Zerv {
namespace {

void TurnToward(vz::Transform& actorTr, const vz::Vector3& direction, float rotationSpeed) {
  const vz::Quaternion target = vz::quat::LookRotation(direction, vz::vec3::kUp);
  // At speed 1 and a 0.02 s frame, 2% of the remaining turn is made; the cap stops a long frame
  // from overshooting.
  const float t = std::min(1.0f, vz::Time::deltaTime() * rotationSpeed);
  actorTr.set_rotation(vz::quat::Slerp(actorTr.rotation(), target, t));
}

}  // namespace

void Utils::TurnToThis(vz::Transform& actorTr, const vz::Vector3& targetPos, float rotationSpeed) {
  vz::Vector3 d = targetPos - actorTr.position();
  // Without the height difference the actor turns level and doesn't tilt.
  d.y = 0.0f;
  TurnToward(actorTr, d, rotationSpeed);
}

void Utils::TurnToDirection(vz::Transform& actorTr, const vz::Vector3& targetForward, float rotationSpeed) {
  TurnToward(actorTr, vz::Vector3(targetForward.x, 0.0f, targetForward.z), rotationSpeed);
}

void Utils::TurnToAngle(vz::Transform& actorTr, const vz::Vector3& targetAngle, float rotationSpeed) {
  TurnToward(actorTr, targetAngle, rotationSpeed);
}

float Utils::Angle(const vz::Transform& actorTr, const vz::Vector3& targetForward) {
  const vz::Vector3 f = actorTr.forward();
  const float root = std::sqrt(vz::vec3::SqrMagnitude(f) * vz::vec3::SqrMagnitude(targetForward));
  if (root < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos gives NaN; the factor converts radians to
  // degrees.
  return std::acos(vz::mathf::Clamp(glm::dot(f, targetForward) / root, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace Zerv
