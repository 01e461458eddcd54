#pragma once
// A hint that goes at the first press of the primary pointer anywhere (a press on a
// button counts too), read from the platform's input rather than the input handler so
// that it also sees the start tap.
#include "platform/core/component.h"

class TutorialManager : public vz::Component {
 public:
  void Update() override;
};
