#pragma once
// The splash clip's player. There is no video decoder on the desktop build: the clip is a
// length of time whose picture the scene draws; the player keeps the clock and reports
// the end of the clip (at every loop when it loops), as a video player does.
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace vz {

class VideoPlayer : public Component {
 public:
  float clipLength = 2.0f;  // seconds of unscaled time
  bool isLooping = false;
  Event<VideoPlayer*> loopPointReached;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }  // seconds into the clip

  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace vz
