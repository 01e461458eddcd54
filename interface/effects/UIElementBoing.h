#pragma once
// An endless scale pulse while enabled: scale = (1, 1, 1) × (1 + maxScaleFactor ×
// |sin(c)|), c growing by incSpeed radians per second of game time. The pulse is about
// (1, 1, 1), not about the object's own scale, which comes back when it is disabled.
#include "platform/core/component.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

namespace Zerv::UI {

class UIElementBoing : public vz::Component {
 public:
  vz::Vector3 _initScale{1, 1, 1};
  vz::Vector3 _vector3One{1, 1, 1};
  float incSpeed = 1.0f;
  float decSpeed = 1.0f;  // not read
  float maxScaleFactor = 1.25f;
  bool _isIncreasing = false;
  bool _isDecreasing = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  vz::Routine Boing();
};

}  // namespace Zerv::UI

namespace Zerv::UI::LevelProcessSlider {

// The bonus-level progress panel's copy: the same pulse.
class UIElementBoing : public Zerv::UI::UIElementBoing {};

}  // namespace Zerv::UI::LevelProcessSlider
