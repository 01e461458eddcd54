#pragma once
// What the game reads of the pointer and the keys, frame by frame. Down and up flags
// last exactly the frame in which they happened; a press and a release within one frame
// show both. Button 0 is the primary pointer (left mouse button or first touch), 1 the
// right button, 2 the middle one.
#include "platform/input/key_code.h"
#include "platform/math/math.h"

namespace vz {

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Game screen pixels, origin at the bottom left, z 0.
  static Vector3 mousePosition();
  // The pointer's movement since the previous frame.
  static Vector3 mouseDelta();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

namespace input {

// Registers BeginFrame as the frame loop's input hook (calling it again is harmless).
void Initialize();
// Applies what arrived since the last frame, then the next scripted frame.
void BeginFrame();
// Forgets buttons, keys, the position, queued events and scripts (test fixtures).
void Reset();

}  // namespace input
}  // namespace vz
