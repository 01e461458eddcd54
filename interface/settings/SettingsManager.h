#pragma once
// The settings panel: it pauses the game while open, and holds three on/off pairs whose
// state is stored under "vibration", "sound" and "music" (0 on, 1 off). Only the sound
// pair acts, on the listener's volume; the vibration pair records its own state apart
// from the in-game vibration switch.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace vz {
class GameObject;
}

class SettingsManager : public vz::Component {
 public:
  static constexpr const char* kVibrationKey = "vibration";
  static constexpr const char* kSoundKey = "sound";
  static constexpr const char* kMusicKey = "music";

  // Scene: for each setting, the object shown while it is on and the one shown while off.
  vz::Ref<vz::GameObject> ON_VibratoButton;
  vz::Ref<vz::GameObject> Off_VibratoButton;
  vz::Ref<vz::GameObject> ON_SoundButton;
  vz::Ref<vz::GameObject> Off_SoundButton;
  vz::Ref<vz::GameObject> ON_MusicButton;
  vz::Ref<vz::GameObject> Off_MusicButton;
  vz::Ref<vz::GameObject> settingsPanel;

  void Start() override;

  void VibratoOn();
  void VibratoOf();
  void SoundOn();
  void SoundOff();
  void MusicOn();
  void MusicOff();
  void settingsPanelOn();
  void settingsPanelOff();
};
