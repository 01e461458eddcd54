#pragma once
// The tap-to-play pulse: the element swells to 1.15 and back, endlessly, from its start
// step. Its depth scale goes to 0 with it; the element is flat.
#include "platform/core/component.h"

class TapToPlay : public vz::Component {
 public:
  static constexpr float kScale = 1.15f;
  static constexpr float kHalfPeriod = 1.0f;

  void Start() override;
};
