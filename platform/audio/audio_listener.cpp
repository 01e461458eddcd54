/*
 * Passes the global volume to and from the audio module, which keeps it.
 */
#include "platform/audio/audio_listener.h"

#include <cmath>
#include <string>

#include "platform/audio/voices.h"
#include "platform/core/log.h"

namespace vz {

float AudioListener::volume() { return audio::detail::MasterVolume(); }

void AudioListener::set_volume(float value) {
  // fmin(1, NaN) gives 1, so without this check NaN would become full volume.
  if (std::isnan(value)) {
    LogError("AudioListener.volume: not a number; kept at " + std::to_string(volume()));
    return;
  }
  audio::detail::SetMasterVolume(std::fmax(0.0f, std::fmin(1.0f, value)));
}

}  // namespace vz
