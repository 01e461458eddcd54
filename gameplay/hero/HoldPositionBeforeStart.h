#pragma once
// Keeps the horizontal position of its object fixed from its start step until the level
// starts (GameStart); y and z move freely.
#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

class HoldPositionBeforeStart : public vz::Component {
 public:
  bool _holding = false;
  vz::Vector3 startPos{0, 0, 0};

  void Start() override;
  void GameStart() { _holding = false; }

 private:
  vz::Routine Hold();
};
