/*
 * Starts one-shots and remembers the voice and scale of each, so that a stop or a volume change
 * can reach those still playing. Nothing reports the end of a voice; DropFinished weeds out ended
 * ones when the list is next used.
 */
#include "platform/audio/audio_source.h"

#include <cmath>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voices.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace vz {
namespace {

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::fmax(0.0f, std::fmin(1.0f, v)); }

}  // namespace

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  if (!clip) {
    LogWarning("AudioSource on \"" + gameObject().name() + "\": PlayOneShot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    LogWarning("AudioSource on \"" + gameObject().name() + "\": cannot play \"" + clip->name() +
               "\" on a disabled source");
    return;
  }
  DropFinished();
  // The scale may exceed 1; only its product with the volume is clamped. Scale 2 at volume 0.25
  // plays at 0.5, and at 1 if the volume rises to 0.75.
  const float scale = std::isnan(volumeScale) ? 0.0f : std::fmax(0.0f, volumeScale);
  // Voice 0 means nothing started, so there is nothing to track.
  if (auto voice = audio::detail::StartVoice(*clip, Clamp01(scale * volume_))) shots_.push_back({voice, scale});
}

void AudioSource::Stop() {
  for (const OneShot& shot : shots_) audio::detail::StopVoice(shot.voice);
  shots_.clear();
}

bool AudioSource::isPlaying() const {
  DropFinished();
  return !shots_.empty();
}

void AudioSource::set_volume(float volume) {
  volume_ = Clamp01(volume);
  DropFinished();
  for (const OneShot& shot : shots_) audio::detail::SetVoiceVolume(shot.voice, Clamp01(shot.scale * volume_));
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::DropFinished() const {
  std::erase_if(shots_, [](const OneShot& shot) { return !audio::detail::IsVoicePlaying(shot.voice); });
}

}  // namespace vz
