#pragma once
// The physical hero's pose memory: at its start step it records the local pose of its
// object and of every active descendant, and SetInitTransform puts them all back (the
// throw puts the hero at the hammer from this pose at every press).
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"

namespace vz {
class Collider;
}

class ActiveRagdollVuvi : public vz::Component {
 public:
  std::vector<vz::Ref<vz::Collider>> _childrenColliders;
  std::vector<vz::Ref<vz::Transform>> childrenTransforms;
  std::vector<vz::Vector3> firstPositions;
  std::vector<vz::Quaternion> firstRotations;

  void Start() override;

  // Every recorded transform back to its recorded local position, then rotation; the
  // bodies keep their velocities.
  void SetInitTransform();
};
