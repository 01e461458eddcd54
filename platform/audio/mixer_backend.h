#pragma once
// Voices on SDL_mixer channels. Clips are converted once to the device's format and kept
// until the clip goes away or the device closes.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/backend.h"

namespace vz::audio {

class MixerBackend final : public Backend {
 public:
  // nullptr with `error` set when no audio device opens.
  static std::unique_ptr<MixerBackend> Open(std::string& error);
  ~MixerBackend() override;

  bool Play(detail::VoiceId voice, const AudioClip& clip, float volume) override;
  void Stop(detail::VoiceId voice) override;
  bool IsPlaying(detail::VoiceId voice) override;
  void SetVolume(detail::VoiceId voice, float volume) override;
  void SetMasterVolume(float volume) override;
  void Forget(const AudioClip& clip) override;

 private:
  struct Chunk {
    std::vector<Uint8> pcm;  // owned here: Mix_QuickLoad_RAW does not copy
    Mix_Chunk* chunk = nullptr;
    ~Chunk() { Mix_FreeChunk(chunk); }
  };
  // What our own calls last started on a channel; only this code starts channels.
  struct Channel {
    detail::VoiceId voice = 0;
    std::uint64_t clip = 0;
  };

  MixerBackend(int frequency, Uint16 format, int channels);
  Chunk* ChunkFor(const AudioClip& clip);
  int FreeChannel();
  int ChannelOf(detail::VoiceId voice);

  int frequency_;
  Uint16 format_;
  int outputChannels_;
  std::vector<Channel> channels_;
  std::unordered_map<std::uint64_t, std::unique_ptr<Chunk>> chunks_;
};

}  // namespace vz::audio
