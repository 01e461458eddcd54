#pragma once
// A constraint of a Rig: moves some bones after the animator has posed them.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace vz {

class RigConstraint : public Component {
 public:
  float weight = 1.0f;

  // Applies the constraint at `weight` (its own times its rig's), 0..1.
  virtual void Solve(float weight) = 0;
  // The bones whose local rotations Solve writes.
  virtual void CollectDriven(std::vector<Transform*>& out) const = 0;
};

}  // namespace vz
