#pragma once
// A label of the map's canvas pinned to a place on the 3D map: each frame it moves to
// where the map camera sees that place, smaller when farther, and hides behind the camera.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"

namespace vz {
class Camera;
class Transform;
}  // namespace vz

class MapPointLabel : public vz::Component {
 public:
  vz::Ref<vz::Transform> target;
  vz::Ref<vz::Camera> view;
  vz::Vector3 offset{0.0f, 0.0f, 0.0f};  // from the target, world units
  // The label shows at its own size at this distance from the camera.
  float referenceDistance = 12.0f;
  float minScale = 0.35f;
  float maxScale = 1.15f;

  // Late, after the routines that move the map camera.
  void LateUpdate() override;
};
