#pragma once
// The pulse of a tap-to-play prompt: while enabled its uniform scale beats between 1 and
// 1 + 0.05 × scaleFactor, restarting from 1 at each enable.
#include "platform/core/component.h"
#include "platform/time/routine.h"

class TapPlay : public vz::Component {
 public:
  static constexpr float kPulseUnit = 0.05f;

  float scaleFactor = 1.0f;  // scene
  float scaleSpeed = 1.0f;   // radians of the pulse per second

  void OnEnable() override;

  vz::Routine swipeMove();
};
