#pragma once
// Spins the model store's preview about its own up axis.
#include "platform/core/component.h"

class UIModelRot : public vz::Component {
 public:
  static constexpr float kDegreesPerSecond = 50.0f;
  void Update() override;
};
