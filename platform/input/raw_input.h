#pragma once
// Input as the sources deliver it, applied in order at the start of a frame.
#include <vector>

#include "platform/math/math.h"

namespace vz::input {

struct RawInput {
  enum class Kind { ButtonDown, ButtonUp, Move, KeyDown, KeyUp, ReleaseAll };
  Kind kind = Kind::Move;
  int code = 0;            // the button, or the KeyCode
  Vector2 position{0, 0};  // Move: game screen pixels
};
using RawFrame = std::vector<RawInput>;

// Held until the next BeginFrame.
void Queue(const RawInput& raw);
// Scripted frames: BeginFrame applies one per frame, after the queued events.
void QueueFrames(const std::vector<RawFrame>& frames);
std::size_t queuedFrames();
void ClearQueuedFrames();

}  // namespace vz::input
