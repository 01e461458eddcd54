/*
 * A box collider whose size holds full edge lengths in local units; halving and scaling happen in
 * ScaledHalfExtents.
 */
#pragma once
#include "platform/physics/collider.h"

namespace vz {

class BoxCollider : public Collider {
 public:
  const Vector3& size() const { return size_; }
  void set_size(const Vector3& s);

 protected:
  bool FitShape(const Vector3& lossyScale) override;
  Vector3 ScaledHalfExtents(const Vector3& lossyScale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace vz
