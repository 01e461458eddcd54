#pragma once
// A rig: a set of constraints blended in or out together by its weight, solved once per
// frame after the animators. Each frame the constrained bones start again from the pose
// they had before the rig last moved them (or the animator's new pose), so a weight
// below 1 is a blend, not a drift; weight 0 gives the unconstrained pose back.
#include <vector>

#include "platform/anim/rig_constraint.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {

class Rig : public Component {
 public:
  float weight = 1.0f;

  // Constraints in solving order; with none added, the rig takes those on its object
  // and below it at its first evaluation.
  void AddConstraint(RigConstraint& constraint) { constraints_.emplace_back(&constraint); }
  const std::vector<Ref<RigConstraint>>& constraints() const { return constraints_; }

  void OnEnable() override;
  void OnDisable() override;
  void Evaluate();

 private:
  struct DrivenBone {
    Transform* transform;
    Quaternion input;   // the pose the constraints start from
    Quaternion output;  // what the rig left there last frame
  };
  void Gather();
  DrivenBone& Track(Transform& t);
  void RestoreInputs();

  std::vector<Ref<RigConstraint>> constraints_;
  bool gathered_ = false;
  std::vector<DrivenBone> driven_;
  std::vector<Transform*> scratch_;
};

}  // namespace vz
