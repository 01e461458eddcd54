#pragma once
// Turns a bone (a head, a spine) so its aim axis points at the weighted average of its
// sources, by the smallest rotation from its present pose, at most `maxAngle` degrees.
#include <vector>

#include "platform/anim/rig_constraint.h"
#include "platform/core/object.h"

namespace vz {

class MultiAimConstraint : public RigConstraint {
 public:
  struct Source {
    Ref<Transform> transform;
    float weight = 1.0f;
  };

  Ref<Transform> constrainedObject;
  std::vector<Source> sources;
  Vector3 aimAxis = vec3::kForward;  // in the bone's own space
  float maxAngle = 180.0f;

  void Solve(float weight) override;
  void CollectDriven(std::vector<Transform*>& out) const override;

 private:
  bool AimPoint(Vector3& out) const;
};

}  // namespace vz
