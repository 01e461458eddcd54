#pragma once
// A frame-rate label, refreshed every `pollingTime` seconds of game time with the frames
// counted over that time.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class Text;
}

class FPSDisplay : public vz::Component {
 public:
  vz::Ref<vz::Text> fpsText;  // scene
  float pollingTime = 1.0f;
  float time = 0.0f;
  int frameCount = 0;

  void Update() override;
};
