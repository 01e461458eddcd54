/*
 * Sizes a Bullet sphere from the radius and the largest absolute scale component: radius 0.5 under
 * scale (1, -3, 2) gives 1.5.
 */
#include "platform/physics/sphere_collider.h"

#include <btBulletDynamicsCommon.h>

namespace vz {

namespace {
float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }
}  // namespace

void SphereCollider::set_radius(float r) {
  if (r == radius_) return;
  radius_ = r;
  OnSizeChanged();
}

Vector3 SphereCollider::ScaledHalfExtents(const Vector3& lossyScale) const {
  float r = std::fabs(radius_) * MaxAbs(lossyScale);
  return Vector3(r, r, r);
}

// Returns true only when it creates the shape; later calls resize the same object in place.
bool SphereCollider::FitShape(const Vector3& lossyScale) {
  btScalar r = std::fabs(radius_) * MaxAbs(lossyScale);
  if (!shape_) {
    shape_ = std::make_shared<btSphereShape>(r);
    return true;
  }
  static_cast<btSphereShape&>(*shape_).setUnscaledRadius(r);
  return false;
}

}  // namespace vz
