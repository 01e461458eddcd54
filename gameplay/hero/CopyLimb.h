#pragma once
// The joint drive of one bone of the physical hero: every physics step its configurable
// joint is driven to turn, relative to its start, as the partner bone of the animated copy
// has turned since the start step. The joint's own drive settings decide how hard.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"

namespace vz {
class ConfigurableJoint;
}

class CopyLimb : public vz::Component {
 public:
  vz::Ref<vz::Transform> targetLimb;  // scene data: the partner bone in the animated copy
  vz::Ref<vz::ConfigurableJoint> _configurableJoint;
  vz::Quaternion targetInitialRotation{1, 0, 0, 0};

  void Start() override;
  void FixedUpdate() override;
};
