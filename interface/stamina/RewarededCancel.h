#pragma once
// A button that reports a rewarded advertisement given up, so that the throw controller
// takes pointer input back.
#include "platform/core/component.h"
#include "platform/core/object.h"

class ZervEvents;
namespace vz {
class Button;
}

class RewarededCancel : public vz::Component {
 public:
  vz::Ref<vz::Button> button;
  vz::Ref<ZervEvents> _zervEvents;

  void Start() override;
  // Click handler of `button`.
  void Reset();
};
