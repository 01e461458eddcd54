/*
 * Screens vectors and rotations on their way into the physics world: non-finite input yields
 * nullopt, an overlong vector is scaled down, and both report through one shared set of lines
 * already logged.
 */
#include "platform/physics/internal/motion_guard.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace vz::physics::detail {
namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void ReportOnce(const GameObject& body, std::string_view what, const std::string& repair) {
  static std::set<std::string> reported;
  const std::string line = "physics: '" + body.name() + "' was given a " + std::string(what) + repair;
  // The whole line is the key, so bodies that share a name also share a report.
  if (reported.insert(line).second) LogError(line);
}

}  // namespace

std::optional<Vector3> Admit(const Vector3& motion, float limit, const GameObject& body, std::string_view what) {
  if (!Finite(motion)) {
    ReportOnce(body, what, " that is not a finite number; ignored");
    return std::nullopt;
  }
  // Measured in double, whose square of any finite float cannot overflow.
  const double length = glm::length(glm::dvec3(motion));
  // A length equal to the limit passes unchanged. Beyond it the direction is kept: (30, 40, 0)
  // with limit 10 has length 50, is scaled by 0.2 and becomes (6, 8, 0).
  if (!(length > limit)) return motion;
  ReportOnce(
      body, what,
      " that would send it faster than " + std::to_string(static_cast<int>(kMaxSpeed)) + " m/s; cut to that speed");
  return motion * static_cast<float>(limit / length);
}

std::optional<Quaternion> AdmitRotation(const Quaternion& rotation, const GameObject& body) {
  if (std::isfinite(rotation.w) && Finite(Vector3(rotation.x, rotation.y, rotation.z))) return rotation;
  ReportOnce(body, "rotation", " that is not a finite number; ignored");
  return std::nullopt;
}

}  // namespace vz::physics::detail
