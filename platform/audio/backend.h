#pragma once
// Where voices really go: an audio device, or nowhere (the silent backend).
#include "platform/audio/voices.h"

namespace vz::audio {

class Backend {
 public:
  virtual ~Backend() = default;
  // False when the voice could not start.
  virtual bool Play(detail::VoiceId voice, const AudioClip& clip, float volume) = 0;
  virtual void Stop(detail::VoiceId voice) = 0;
  virtual bool IsPlaying(detail::VoiceId voice) = 0;
  virtual void SetVolume(detail::VoiceId voice, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual void Forget(const AudioClip& clip) = 0;
};

}  // namespace vz::audio
