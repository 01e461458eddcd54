/*
 * Offers callers one method per game occasion, so they ask for a sound without handling clips or
 * the source themselves. The shared instance comes from Singleton.
 */
#pragma once
// Plays the game's sounds on one source, obeying the sound switch of Globals.
#include "gameplay/core/Singleton.h"
#include "platform/core/object.h"

namespace vz {
class AudioSource;
class AudioClip;
}  // namespace vz

class AudioManager : public Singleton<AudioManager> {
 public:
  using Clip = const vz::AudioClip*;

  vz::Ref<vz::AudioSource> audioSource;
  // Clips are plain const pointers, null until set; unlike the source they are held without a Ref,
  // and cannot be changed through these fields.
  Clip clips_StaminaUpgrade = nullptr;
  Clip clips_PowerUpgrade = nullptr;
  Clip clips_ScaleUpgrade = nullptr;
  Clip clips_NoUpgrade = nullptr;
  Clip clips_HitWall = nullptr;
  Clip clips_HitTinyHammer = nullptr;
  Clip clips_HitBigHammer = nullptr;
  Clip clips_ThrowHammer = nullptr;
  Clip clips_Teleport = nullptr;
  Clip clips_OutOfStamina = nullptr;
  Clip clips_Success = nullptr;
  Clip clips_BrickSmall = nullptr;
  Clip clips_BrickBig = nullptr;

  void OutOfStamina();
  void NoUpgrade();
  void StaminaUpgrade();
  void ScaleUpgrade();
  void PowerUpgrade();
  void HitWall();
  void HitTinyHammer();
  void HitBigHammer();
  void ThrowHammer();
  void Teleport();
  void Success();

 private:
  void Play(Clip clip);
  void StopAll();
};
