#pragma once
// A panel that pops in whenever it is enabled: shown, then scaled up from nothing.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/motion/tween/tween.h"

namespace vz {
class GameObject;
}

class AdPanelController : public vz::Component {
 public:
  static constexpr float kPopSeconds = 1.0f;

  vz::Ref<vz::GameObject> bigGO;

  void OnEnable() override;
  void OnDisable() override;

 private:
  vz::Tween _pop;
};
