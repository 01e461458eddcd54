#pragma once
#include "platform/physics/collider.h"

namespace vz {

// The radius follows the largest scale component of the object.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float r);

 protected:
  bool FitShape(const Vector3& lossyScale) override;
  Vector3 ScaledHalfExtents(const Vector3& lossyScale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace vz
