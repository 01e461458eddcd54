#pragma once
// Two-bone inverse kinematics (an arm: root = upper arm, mid = forearm, tip = hand):
// bends the chain so the tip reaches the target, or points straight at it when it is out
// of reach; the hint decides which way the middle joint bends.
#include "platform/anim/rig_constraint.h"
#include "platform/core/object.h"

namespace vz {

class TwoBoneIKConstraint : public RigConstraint {
 public:
  Ref<Transform> root, mid, tip;
  Ref<Transform> target;
  Ref<Transform> hint;  // optional
  float targetPositionWeight = 1.0f;
  float targetRotationWeight = 0.0f;  // the tip takes the target's rotation
  float hintWeight = 1.0f;

  void Solve(float weight) override;
  void CollectDriven(std::vector<Transform*>& out) const override;

 private:
  void Bend(const Vector3& goal);
  void Aim(const Vector3& goal);
  void TurnTowardsHint(const Vector3& goal);
};

}  // namespace vz
