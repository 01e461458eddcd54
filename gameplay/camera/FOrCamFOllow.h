#pragma once
// A follow target for the cameras: its x moves freely (with its parent), its height is
// held at `y` and its depth at 0.
#include "platform/core/component.h"

class FOrCamFOllow : public vz::Component {
 public:
  float y = 0.0f;

  void Update() override;
};
