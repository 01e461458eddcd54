#pragma once
#include "platform/physics/collider.h"

namespace vz {

// A capsule along one local axis; `height` includes both caps. The height follows the
// scale along the axis, the radius the larger of the two other components.
class CapsuleCollider : public Collider {
 public:
  enum Direction { kX = 0, kY = 1, kZ = 2 };

  float radius() const { return radius_; }
  void set_radius(float r);
  float height() const { return height_; }
  void set_height(float h);
  int direction() const { return direction_; }
  void set_direction(int axis);

 protected:
  bool FitShape(const Vector3& lossyScale) override;
  Vector3 ScaledHalfExtents(const Vector3& lossyScale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = kY;
};

}  // namespace vz
