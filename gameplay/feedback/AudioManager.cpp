/*
 * Plays one-shot clips through a single source, with each named sound tested against the sound
 * setting at the moment of the call. Hits silence the source first, while the other sounds start
 * over whatever is playing. With no source set, the calls do nothing.
 */
#include "gameplay/feedback/AudioManager.h"

#include "gameplay/core/Globals.h"
#include "platform/audio/audio_source.h"

// Does not look at the sound setting; the callers test it first.
void AudioManager::Play(Clip clip) {
  if (vz::AudioSource* source = audioSource.get()) source->PlayOneShot(clip);
}

void AudioManager::StopAll() {
  if (vz::AudioSource* source = audioSource.get()) source->Stop();
}

void AudioManager::OutOfStamina() {
  if (Globals::isSoundEnable) Play(clips_OutOfStamina);
}
void AudioManager::NoUpgrade() {
  if (Globals::isSoundEnable) Play(clips_NoUpgrade);
}
void AudioManager::StaminaUpgrade() {
  if (Globals::isSoundEnable) Play(clips_StaminaUpgrade);
}
void AudioManager::ScaleUpgrade() {
  if (Globals::isSoundEnable) Play(clips_ScaleUpgrade);
}
void AudioManager::PowerUpgrade() {
  if (Globals::isSoundEnable) Play(clips_PowerUpgrade);
}
void AudioManager::ThrowHammer() {
  if (Globals::isSoundEnable) Play(clips_ThrowHammer);
}
void AudioManager::Teleport() {
  if (Globals::isSoundEnable) Play(clips_Teleport);
}
void AudioManager::Success() {
  if (Globals::isSoundEnable) Play(clips_Success);
}

// A hit cuts whatever the source still plays (the throw's whoosh).
void AudioManager::HitWall() {
  // Returns before StopAll, so with sound off a hit leaves the source alone.
  if (!Globals::isSoundEnable) return;
  StopAll();
  Play(clips_HitWall);
}
void AudioManager::HitTinyHammer() {
  if (!Globals::isSoundEnable) return;
  // Must precede both clips: the hit and the brick sound overlap, and a stop between them would
  // cut the first.
  StopAll();
  Play(clips_HitTinyHammer);
  Play(clips_BrickSmall);
}
void AudioManager::HitBigHammer() {
  if (!Globals::isSoundEnable) return;
  StopAll();
  Play(clips_HitBigHammer);
  Play(clips_BrickBig);
}
