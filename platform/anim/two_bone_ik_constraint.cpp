#include "platform/anim/two_bone_ik_constraint.h"

#include <cmath>

namespace vz {
namespace {

// Keeps a fully folded chain from putting its tip on its root, where no aim is defined.
constexpr float kSlack = 1e-4f;

float AngleBetween(const Vector3& a, const Vector3& b) {
  return std::acos(mathf::Clamp(glm::dot(vec3::Normalize(a), vec3::Normalize(b)), -1.0f, 1.0f));
}

// Interior angle opposite side c of a triangle with sides a, b, c.
float LawOfCosines(float a, float b, float c) {
  return std::acos(mathf::Clamp((a * a + b * b - c * c) / (2.0f * a * b), -1.0f, 1.0f));
}

Vector3 AnyPerpendicular(const Vector3& v) {
  Vector3 p = glm::cross(v, std::fabs(v.y) < 0.99f * glm::length(v) ? vec3::kUp : vec3::kRight);
  return vec3::Normalize(p);
}

void RotateWorld(Transform& t, const Quaternion& delta) { t.set_rotation(glm::normalize(delta * t.rotation())); }

}  // namespace

void TwoBoneIKConstraint::CollectDriven(std::vector<Transform*>& out) const {
  for (const Ref<Transform>& t : {root, mid, tip}) {
    if (t) out.push_back(t.get());
  }
}

// Opens or closes the middle joint so the root-to-tip distance matches the goal's.
void TwoBoneIKConstraint::Bend(const Vector3& goal) {
  Vector3 a = root->position(), b = mid->position(), c = tip->position();
  float upper = glm::length(b - a), lower = glm::length(c - b);
  if (upper < 1e-6f || lower < 1e-6f) return;
  float reach = mathf::Clamp(glm::length(goal - a), std::fabs(upper - lower) + kSlack, upper + lower);
  float current = AngleBetween(a - b, c - b);
  float wanted = LawOfCosines(upper, lower, reach);
  Vector3 axis = glm::cross(a - b, c - b);
  if (vec3::SqrMagnitude(axis) < 1e-12f) {
    // A straight chain bends towards the hint, or any way at all without one.
    axis = hint ? glm::cross(a - b, hint->position() - b) : Vector3(0.0f);
    if (vec3::SqrMagnitude(axis) < 1e-12f) axis = AnyPerpendicular(a - b);
  }
  // Turning c-b about (a-b)x(c-b) by a positive angle opens the joint.
  RotateWorld(*mid, glm::angleAxis(wanted - current, vec3::Normalize(axis)));
}

// Swings the whole chain about the root so the tip lies on the line to the goal.
void TwoBoneIKConstraint::Aim(const Vector3& goal) {
  Vector3 a = root->position();
  RotateWorld(*root, quat::FromToRotation(tip->position() - a, goal - a));
}

// Rolls the chain about the root-to-goal line so the middle joint faces the hint.
void TwoBoneIKConstraint::TurnTowardsHint(const Vector3& goal) {
  if (!hint || hintWeight <= 0.0f) return;
  Vector3 a = root->position();
  Vector3 line = vec3::Normalize(goal - a);
  if (vec3::SqrMagnitude(line) == 0.0f) return;
  Vector3 toMid = vec3::ProjectOnPlane(mid->position() - a, line);
  Vector3 toHint = vec3::ProjectOnPlane(hint->position() - a, line);
  if (vec3::SqrMagnitude(toMid) < 1e-10f || vec3::SqrMagnitude(toHint) < 1e-10f) return;
  float angle = AngleBetween(toMid, toHint);
  if (glm::dot(glm::cross(toMid, toHint), line) < 0.0f) angle = -angle;
  RotateWorld(*root, glm::angleAxis(angle * mathf::Clamp01(hintWeight), line));
}

void TwoBoneIKConstraint::Solve(float w) {
  if (!root || !mid || !tip || !target || w <= 0.0f) return;
  Quaternion rootIn = root->localRotation(), midIn = mid->localRotation(), tipIn = tip->localRotation();
  Quaternion tipWorld = tip->rotation();
  Vector3 goal = glm::mix(tip->position(), target->position(), mathf::Clamp01(targetPositionWeight));
  Bend(goal);
  Aim(goal);
  TurnTowardsHint(goal);
  tip->set_rotation(quat::Slerp(tipWorld, target->rotation(), targetRotationWeight));
  if (w >= 1.0f) return;
  root->set_localRotation(quat::Slerp(rootIn, root->localRotation(), w));
  mid->set_localRotation(quat::Slerp(midIn, mid->localRotation(), w));
  tip->set_localRotation(quat::Slerp(tipIn, tip->localRotation(), w));
}

}  // namespace vz
