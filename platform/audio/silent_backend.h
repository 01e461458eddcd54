#pragma once
// No device: a voice "plays" for its clip's length of real frame time, so sources report
// isPlaying as they would with sound (headless runs, tests, machines without audio).
#include <cstdint>
#include <unordered_map>

#include "platform/audio/backend.h"

namespace vz::audio {

class SilentBackend final : public Backend {
 public:
  bool Play(detail::VoiceId voice, const AudioClip& clip, float volume) override;
  void Stop(detail::VoiceId voice) override;
  bool IsPlaying(detail::VoiceId voice) override;
  void SetVolume(detail::VoiceId, float) override {}
  void SetMasterVolume(float) override {}
  void Forget(const AudioClip& clip) override;

 private:
  struct Voice {
    std::uint64_t clip;
    double endsAt;
  };
  void DropFinished();

  std::unordered_map<detail::VoiceId, Voice> voices_;
};

}  // namespace vz::audio
