/*
 * Builds input scripts as a list of frames and hands them to the input queue. Actions append to
 * the last frame and waiting opens new ones, so the list always has a frame to write to. Playing a
 * script registers the input hook first, then copies its frames.
 */
#include "platform/input/input_script.h"

#include <algorithm>

#include "platform/input/input.h"

namespace vz::input {

using Kind = RawInput::Kind;

Script& Script::Add(RawInput raw) {
  frames_.back().push_back(raw);
  return *this;
}

Script& Script::Press(Vector2 at, int button) {
  MoveTo(at);
  return Add({Kind::ButtonDown, button, at});
}

Script& Script::MoveTo(Vector2 to) { return Add({Kind::Move, 0, to}); }
Script& Script::Release(int button) { return Add({Kind::ButtonUp, button, {}}); }
Script& Script::KeyDown(KeyCode key) { return Add({Kind::KeyDown, static_cast<int>(key), {}}); }
Script& Script::KeyUp(KeyCode key) { return Add({Kind::KeyUp, static_cast<int>(key), {}}); }
Script& Script::KeyPress(KeyCode key) { return KeyDown(key).KeyUp(key); }

Script& Script::Wait(int frames) {
  // New frames start empty and the last becomes current; a negative count adds none.
  frames_.resize(frames_.size() + static_cast<std::size_t>(std::max(frames, 0)));
  return *this;
}

Script& Script::Drag(Vector2 from, Vector2 to, int frames) {
  // At least one step, so the division below is valid. Dragging from y 0 to y 100 over 4 frames
  // presses at 0, then moves to 25, 50, 75 and 100.
  frames = std::max(frames, 1);
  Press(from);
  for (int step = 1; step <= frames; ++step) {
    Wait();
    MoveTo(from + (to - from) * (static_cast<float>(step) / static_cast<float>(frames)));
  }
  return Release();
}

void Play(const Script& script) {
  Initialize();
  QueueFrames(script.frames());
}

int pendingScriptFrames() { return static_cast<int>(queuedFrames()); }
void StopScripts() { ClearQueuedFrames(); }

}  // namespace vz::input
