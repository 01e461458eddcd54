#pragma once
// On the obstacle template: the obstacle takes the look of the level's platform.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class MeshRenderer;
}

class Obstacle : public vz::Component {
 public:
  vz::Ref<vz::MeshRenderer> thisMesh;

  void Start() override;
};
