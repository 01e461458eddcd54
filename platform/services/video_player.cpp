/*
 * Advances a clip clock and raises the end event after its state is settled, so a handler can call
 * Play again.
 */
#include "platform/services/video_player.h"

#include <algorithm>

#include "platform/time/time.h"

namespace vz {

void VideoPlayer::Play() {
  if (!playing_) time_ = 0.0f;
  playing_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  time_ = 0.0f;
}

void VideoPlayer::Update() {
  if (!playing_) return;
  time_ += Time::unscaledDeltaTime();
  const float length = std::max(clipLength, 0.0f);
  if (time_ < length) return;
  if (isLooping && length > 0.0f) {
    // Keeps the overshoot: 2.1 seconds into a 2-second clip continues at 0.1.
    time_ -= length;
  } else {
    playing_ = false;
    time_ = length;
  }
  loopPointReached.Raise(this);
}

}  // namespace vz
