#pragma once
// A component that plays clips. Each one-shot plays to its end beside the others; Stop
// cuts all of them. Disabling or destroying the source stops it too.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace vz {

class AudioClip;

class AudioSource : public Component {
 public:
  // `volumeScale` multiplies the source's volume for this one-shot. A null clip or a
  // disabled source plays nothing (logged).
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const;

  float volume() const { return volume_; }
  // 0..1; also changes the one-shots already playing.
  void set_volume(float volume);

  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    std::uint64_t voice;
    float scale;
  };
  void DropFinished() const;

  float volume_ = 1.0f;
  mutable std::vector<OneShot> shots_;
};

}  // namespace vz
