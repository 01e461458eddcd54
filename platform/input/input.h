#pragma once
// What the game reads of the pointer and the keys, frame by frame. Down and up flags
// last exactly the frame in which they happened; a press and a release within one frame
// show both. Button 0 is the primary pointer (left mouse button or first touch), 1 the
// right button, 2 the middle one.
//
// While an outside screen covers the game (a full-screen advertisement), the pointer is
// not the game's: no button reads as pressed, held or released, and a press that was
// held when the cover came ends without a release; the game hears of it through
// GetMouseButtonCancelled on the frame after the cover lifts. A press made under the
// cover stays the cover's until it is released. The interface's event routing reads the
// devices' pointer, so the cover's own buttons work.
#include "platform/input/key_code.h"
#include "platform/math/math.h"

namespace vz {

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // A press the game had seen was taken away by a cover; true for the one frame after
  // the cover lifted. No release follows it.
  static bool GetMouseButtonCancelled(int button);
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
// Forgets buttons, keys, the position, the cover, queued events and scripts (test
// fixtures).
void Reset();

// Set by the service whose screen covers the game (see above).
void SetCovered(bool covered);
bool covered();

// The primary pointer as the devices report it, cover or not.
struct DevicePointer {
  Vector2 position{0, 0};
  bool down = false, held = false, up = false;
};
DevicePointer PrimaryDevicePointer();

}  // namespace input
}  // namespace vz
