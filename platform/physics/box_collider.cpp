/*
 * Fits a Bullet box to the collider's local size times the transform's scale. A real size change
 * is reported through OnSizeChanged; FitShape then reuses the existing box, so only the first fit
 * returns true.
 */
#include "platform/physics/box_collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/internal/convert.h"

namespace vz {

void BoxCollider::set_size(const Vector3& s) {
  if (s == size_) return;
  size_ = s;
  OnSizeChanged();
}

Vector3 BoxCollider::ScaledHalfExtents(const Vector3& lossyScale) const { return glm::abs(size_ * lossyScale) * 0.5f; }

bool BoxCollider::FitShape(const Vector3& lossyScale) {
  btVector3 half = physics::detail::ToBt(ScaledHalfExtents(lossyScale));
  bool fresh = !shape_;
  if (fresh) shape_ = std::make_shared<btBoxShape>(half);
  auto& box = static_cast<btBoxShape&>(*shape_);
  // Bullet keeps the margin inside the box; a small box needs a smaller margin.
  box.setMargin(CONVEX_DISTANCE_MARGIN);
  // setSafeMargin can only lower the margin, so without the reset above a box that was once small
  // would keep its small margin after growing. A smallest half extent of 0.1 gives a margin of
  // 0.01.
  box.setSafeMargin(half);
  btScalar m = box.getMargin();
  // The implicit dimensions exclude the margin: a half extent of 0.5 with a margin of 0.04 is
  // stored as 0.46.
  box.setImplicitShapeDimensions(half - btVector3(m, m, m));
  return fresh;
}

}  // namespace vz
