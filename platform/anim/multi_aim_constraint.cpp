/*
 * Turns one bone so that its aim axis points at the weighted average of the source positions,
 * limited to a largest angle and mixed in by the given weight.
 */
#include "platform/anim/multi_aim_constraint.h"

namespace vz {

void MultiAimConstraint::CollectDriven(std::vector<Transform*>& out) const {
  if (constrainedObject) out.push_back(constrainedObject.get());
}

bool MultiAimConstraint::AimPoint(Vector3& out) const {
  Vector3 sum{0, 0, 0};
  float total = 0.0f;
  for (const Source& s : sources) {
    if (!s.transform || s.weight <= 0.0f) continue;
    sum += s.transform->position() * s.weight;
    total += s.weight;
  }
  if (total <= 0.0f) return false;
  out = sum / total;
  return true;
}

void MultiAimConstraint::Solve(float w) {
  Vector3 point;
  if (!constrainedObject || w <= 0.0f || !AimPoint(point)) return;
  Transform& bone = *constrainedObject;
  Vector3 toPoint = point - bone.position();
  // A target on the bone itself gives no direction to turn to.
  if (vec3::SqrMagnitude(toPoint) < 1e-10f) return;
  Quaternion current = bone.rotation();
  Quaternion turn = quat::FromToRotation(current * aimAxis, toPoint);
  float angle = quat::Angle(quat::Identity(), turn);
  // Shortens the turn about the same axis: with a limit of 60 and a turn of 90, Slerp goes two
  // thirds of the way.
  if (angle > maxAngle && angle > 0.0f) turn = quat::Slerp(quat::Identity(), turn, maxAngle / angle);
  bone.set_rotation(quat::Slerp(current, glm::normalize(turn * current), w));
}

}  // namespace vz
