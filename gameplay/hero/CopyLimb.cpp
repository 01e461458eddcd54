#include "gameplay/hero/CopyLimb.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/configurable_joint.h"

void CopyLimb::Start() {
  _configurableJoint = GetComponent<vz::ConfigurableJoint>();
  if (!_configurableJoint) vz::LogError("CopyLimb on '" + gameObject().name() + "': no configurable joint");
  if (!targetLimb) {
    vz::LogError("CopyLimb on '" + gameObject().name() + "': no target limb");
    return;
  }
  targetInitialRotation = targetLimb->localRotation();
}

void CopyLimb::FixedUpdate() {
  if (!_configurableJoint || !targetLimb) return;
  // The joint takes its target relative to its own start, inverted: hence the inverse on
  // the left.
  _configurableJoint->set_targetRotation(vz::quat::Inverse(targetLimb->localRotation()) * targetInitialRotation);
}
