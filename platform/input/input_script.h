#pragma once
// Scripted input for tests and the built-in test player: actions grouped into frames,
// applied one frame per frame-loop tick. Positions are game screen pixels.
//
//   input::Script s;
//   s.Press({270, 300}).Wait().MoveTo({270, 200}).Wait(10).Release();
//   input::Play(s);   // press on the next frame, move one frame later, release ten after
#include <vector>

#include "platform/input/key_code.h"
#include "platform/input/raw_input.h"
#include "platform/math/math.h"

namespace vz::input {

class Script {
 public:
  // Actions go into the current frame, in the order given.
  Script& Press(Vector2 at, int button = 0);  // moves there, then presses
  Script& MoveTo(Vector2 to);
  Script& Release(int button = 0);
  Script& KeyDown(KeyCode key);
  Script& KeyUp(KeyCode key);
  Script& KeyPress(KeyCode key);  // down and up within the current frame
  // The next actions happen `frames` frames later.
  Script& Wait(int frames = 1);
  // Press at `from`, then on each of the next `frames` frames a step nearer `to`; the
  // release comes with the last step, and the script stands on that frame.
  Script& Drag(Vector2 from, Vector2 to, int frames);

  // Frames the script spans, the current one included.
  int frameCount() const { return static_cast<int>(frames_.size()); }
  const std::vector<RawFrame>& frames() const { return frames_; }

 private:
  Script& Add(RawInput raw);

  std::vector<RawFrame> frames_{RawFrame{}};
};

// Plays after the frames still queued from earlier scripts.
void Play(const Script& script);
// Scripted frames not applied yet.
int pendingScriptFrames();
void StopScripts();

}  // namespace vz::input
