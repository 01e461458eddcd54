/*
 * Start replays the three stored settings through the public on and off methods, so loading and
 * switching take the same path: write the key, set the volume if it is the sound pair, then show
 * one object of the pair.
 */
#include "interface/settings/SettingsManager.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/game_object.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"

namespace {

// With both objects set, exactly one is active afterwards; an empty reference is skipped.
void ShowPair(const vz::Ref<vz::GameObject>& onGO, const vz::Ref<vz::GameObject>& offGO, bool on) {
  if (onGO) onGO->SetActive(on);
  if (offGO) offGO->SetActive(!on);
}

// Here 0 means on, the reverse of the "isVibrationEnable" key of VibrationController, where 1
// means on.
bool StoredOn(const char* key) { return vz::PlayerPrefs::GetInt(key) == 0; }

}  // namespace

void SettingsManager::Start() {
  StoredOn(kVibrationKey) ? VibratoOn() : VibratoOf();
  StoredOn(kSoundKey) ? SoundOn() : SoundOff();
  StoredOn(kMusicKey) ? MusicOn() : MusicOff();
}

void SettingsManager::VibratoOn() {
  vz::PlayerPrefs::SetInt(kVibrationKey, 0);
  ShowPair(ON_VibratoButton, Off_VibratoButton, true);
}

void SettingsManager::VibratoOf() {
  vz::PlayerPrefs::SetInt(kVibrationKey, 1);
  ShowPair(ON_VibratoButton, Off_VibratoButton, false);
}

void SettingsManager::SoundOn() {
  vz::PlayerPrefs::SetInt(kSoundKey, 0);
  vz::AudioListener::set_volume(1.0f);
  ShowPair(ON_SoundButton, Off_SoundButton, true);
}

void SettingsManager::SoundOff() {
  vz::PlayerPrefs::SetInt(kSoundKey, 1);
  vz::AudioListener::set_volume(0.0f);
  ShowPair(ON_SoundButton, Off_SoundButton, false);
}

void SettingsManager::MusicOn() {
  vz::PlayerPrefs::SetInt(kMusicKey, 0);
  ShowPair(ON_MusicButton, Off_MusicButton, true);
}

void SettingsManager::MusicOff() {
  vz::PlayerPrefs::SetInt(kMusicKey, 1);
  ShowPair(ON_MusicButton, Off_MusicButton, false);
}

void SettingsManager::settingsPanelOn() {
  if (settingsPanel) settingsPanel->SetActive(true);
  vz::Time::set_timeScale(0.0f);
}

void SettingsManager::settingsPanelOff() {
  if (settingsPanel) settingsPanel->SetActive(false);
  // The scale goes to a fixed 1, whatever it was when the panel opened.
  vz::Time::set_timeScale(1.0f);
}
