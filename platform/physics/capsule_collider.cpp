/*
 * Builds a Bullet capsule from a radius, a total height and an axis, at the object's scale.
 * Setters report real changes through OnSizeChanged. FitShape takes its dimensions from
 * ScaledHalfExtents, so shape and bounds agree, and it makes a new shape only when axis, radius or
 * length differ.
 */
#include "platform/physics/capsule_collider.h"

#include <btBulletDynamicsCommon.h>

namespace vz {

void CapsuleCollider::set_radius(float r) {
  if (r == radius_) return;
  radius_ = r;
  OnSizeChanged();
}

void CapsuleCollider::set_height(float h) {
  if (h == height_) return;
  height_ = h;
  OnSizeChanged();
}

void CapsuleCollider::set_direction(int axis) {
  // Clamped because direction_ is used as a vector index; 5 becomes 2.
  axis = std::clamp(axis, 0, 2);
  if (axis == direction_) return;
  direction_ = axis;
  OnSizeChanged();
}

Vector3 CapsuleCollider::ScaledHalfExtents(const Vector3& lossyScale) const {
  Vector3 s = glm::abs(lossyScale);
  int a = direction_, b = (a + 1) % 3, c = (a + 2) % 3;
  float r = std::fabs(radius_) * std::max(s[b], s[c]);
  // The half height never falls below the radius, so a capsule that is too short becomes a sphere:
  // radius 0.5 and height 0.6 at scale 1 give 0.5, not 0.3.
  float half = std::max(std::fabs(height_) * s[a] * 0.5f, r);
  Vector3 h(r, r, r);
  h[a] = half;
  return h;
}

// Bullet's capsule keeps its whole radius as margin and cannot be resized in place.
bool CapsuleCollider::FitShape(const Vector3& lossyScale) {
  Vector3 h = ScaledHalfExtents(lossyScale);
  int b = (direction_ + 1) % 3;
  btScalar r = h[b];
  // Bullet wants the distance between the cap centres, not the total height: radius 0.5 and height
  // 2 at scale 1 give 1.
  btScalar between = std::max(0.0f, 2.0f * h[direction_] - 2.0f * r);
  if (shape_) {
    auto& cap = static_cast<btCapsuleShape&>(*shape_);
    if (cap.getUpAxis() == direction_ && cap.getRadius() == r && cap.getHalfHeight() * 2 == between) return false;
  }
  if (direction_ == kX) {
    shape_ = std::make_shared<btCapsuleShapeX>(r, between);
  } else if (direction_ == kZ) {
    shape_ = std::make_shared<btCapsuleShapeZ>(r, between);
  } else {
    shape_ = std::make_shared<btCapsuleShape>(r, between);
  }
  return true;
}

}  // namespace vz
