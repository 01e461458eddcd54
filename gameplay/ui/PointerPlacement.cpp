#include "gameplay/ui/PointerPlacement.h"

#include <algorithm>
#include <cmath>

namespace pointer_placement {

bool IsOnScreen(const vz::Vector3& p, int screenWidth, int screenHeight) {
  const auto w = static_cast<float>(screenWidth);
  const auto h = static_cast<float>(screenHeight);
  return p.x > kScreenMargin && p.x < w - kScreenMargin && p.y > kScreenMargin && p.y < h - kScreenMargin;
}

namespace {

// Upper bound first, then the lower one: on a screen narrower than twice the inset the
// lower bound wins.
float ClampToInset(float offset, int half) {
  offset = std::min(offset, static_cast<float>(half - kEdgeInset));
  return std::max(offset, static_cast<float>(-half + kEdgeInset));
}

}  // namespace

vz::Vector2 AnchoredPosition(const vz::Vector3& p, int screenWidth, int screenHeight) {
  const int halfW = screenWidth / 2;
  const int halfH = screenHeight / 2;
  return {ClampToInset(p.x - static_cast<float>(halfW), halfW), ClampToInset(p.y - static_cast<float>(halfH), halfH)};
}

float ArrowAngle(const vz::Vector3& direction) {
  if (vz::vec3::SqrMagnitude(direction) < 9.9999994e-11f) return 0.0f;
  // The game's degrees were always taken with 3.14 for pi; the arrow's tilt keeps that.
  constexpr float kDegreesPerRadian = 180.0f / 3.14f;
  const float halfTurn = 1.5707964f;
  float radians = 0.0f;
  if (direction.y != 0.0f) {
    radians = std::atan(direction.x / direction.y);
  } else if (direction.x != 0.0f) {
    radians = direction.x > 0.0f ? halfTurn : -halfTurn;
  }
  float angle = radians * kDegreesPerRadian;
  if (direction.y < 0.0f) angle += 180.0f;
  return angle;
}

}  // namespace pointer_placement
