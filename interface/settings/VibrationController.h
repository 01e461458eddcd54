#pragma once
// The in-game vibration switch: the one the haptics entry obeys. Its state is stored
// under "isVibrationEnable" (the level builder reads it back at each level load).
#include "gameplay/core/SaveKeys.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class ZervEvents;

namespace vz {
class GameObject;
}

class VibrationController : public vz::Component {
 public:
  static constexpr const char* pfIsVibrationEnable = save_keys::kIsVibrationEnable;

  vz::Ref<ZervEvents> _zervEvents;        // found at the start step
  vz::Ref<vz::GameObject> openButtonGO;   // scene: shown while off, turns it on
  vz::Ref<vz::GameObject> closeButtonGO;  // scene: shown while on, turns it off

  void Start() override;

  void OpenVib();
  void CloseVib();
  void UpdateButtonSituation();

 private:
  void Switch(bool on);
};
