/*
 * Rotation helpers that convert, build, blend and compare quaternions in degrees. Inputs without a
 * usable direction yield the identity, and blends are renormalised so rounding doesn't build up.
 */
#include "platform/math/math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace vz::quat {

Vector3 ToEuler(const Quaternion& q) {
  // Rotation matrix of y * x * z; x comes from the forward axis' elevation.
  glm::mat3 m = glm::mat3_cast(q);
  // Rounding can push the element just past 1, where asin would return NaN.
  float sx = mathf::Clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees of x, the y and z turns share an axis and can't be separated, so z is set to
    // 0 and y takes it all: (90, 50, 20) comes back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  auto wrap = [](float rad) {
    float deg = rad * mathf::kRad2Deg;
    deg = std::fmod(deg, 360.0f);
    if (deg < 0.0f) deg += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself, which must become 0.
    return deg >= 360.0f ? 0.0f : deg;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = vec3::Normalize(forward);
  if (vec3::SqrMagnitude(f) < 1e-12f) return Identity();
  Vector3 r = glm::cross(up, f);
  if (vec3::SqrMagnitude(r) < 1e-12f) {
    // Up parallel to forward: any right-angle axis will do.
    r = glm::cross(std::fabs(f.y) < 0.99f ? vec3::kUp : vec3::kRight, f);
  }
  r = vec3::Normalize(r);
  Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = vec3::Normalize(from), b = vec3::Normalize(to);
  if (vec3::SqrMagnitude(a) < 1e-12f || vec3::SqrMagnitude(b) < 1e-12f) return Identity();
  return glm::rotation(a, b);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, mathf::Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = mathf::Clamp01(t);
  // q and -q are the same rotation; flipping the sign blends along the shorter way.
  Quaternion bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + bb * t);
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  // Differences below about 0.16 degrees count as 0, so RotateTowards then snaps to its target and
  // never divides by zero.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * mathf::kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, this covers a third of the way; the cap at 1 prevents
  // overshoot.
  return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

}  // namespace vz::quat
