#pragma once
// Keeps its object at the hammer's position in every physics step (its rotation is left
// alone), so the press targets it carries stay next to the hammer wherever it lies.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"

class VarovazuFollower : public vz::Component {
 public:
  vz::Ref<vz::Transform> varovazuTr;  // scene: the hammer

  void FixedUpdate() override;
  void UpdatePos(const vz::Vector3& varovazuPos);
};
