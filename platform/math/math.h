#pragma once
// Vectors, quaternions and the engine conventions on top of glm: a left-handed frame
// (x right, y up, z forward), angles in degrees, Euler angles applied z, then x, then y.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace vz {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

namespace mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1.17549435e-38f;

inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Equal within a tolerance scaled to the operands, as engines compare floats.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace mathf

namespace vec3 {

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kBack{0, 0, -1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kLeft{-1, 0, 0};

inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
// Zero for a vector too short to have a direction, instead of NaN.
inline Vector3 Normalize(const Vector3& v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : kZero;
}
inline Vector3 ClampMagnitude(const Vector3& v, float max) {
  float m = glm::length(v);
  return m > max && m > 0.0f ? v * (max / m) : v;
}
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * mathf::Clamp01(t); }
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  Vector3 d = target - current;
  float m = glm::length(d);
  if (m <= maxDelta || m == 0.0f) return target;
  return current + d / m * maxDelta;
}
// Unsigned angle in degrees.
inline float Angle(const Vector3& a, const Vector3& b) {
  float denom = std::sqrt(SqrMagnitude(a) * SqrMagnitude(b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(mathf::Clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * mathf::kRad2Deg;
}
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sq = SqrMagnitude(normal);
  return sq < 1e-12f ? v : v - normal * (glm::dot(v, normal) / sq);
}
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

}  // namespace vec3

namespace quat {

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
inline Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * mathf::kDeg2Rad, vec3::Normalize(axis));
}
// Rotation about z, then x, then y (degrees).
inline Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, vec3::kUp) * AngleAxis(x, vec3::kRight) * AngleAxis(z, vec3::kForward);
}
inline Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
// Degrees in [0, 360), the inverse of Euler.
Vector3 ToEuler(const Quaternion& q);
// Rotation taking +z to forward and +y as near to up as it can; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

}  // namespace quat

}  // namespace vz
