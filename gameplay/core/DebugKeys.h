#pragma once
// The developer's shortcuts on the keyboard (Space: points and a level, 1 to 7: colours
// and hammer models, R: the ragdoll). On a phone no player has a keyboard; on the
// desktop every player does, so they answer only when the game was started with
// --debug-keys.
#include "platform/input/key_code.h"

class DebugKeys {
 public:
  static void Enable(bool on);
  static bool enabled();
  // The key went down in this frame and the shortcuts are on.
  static bool Pressed(vz::KeyCode key);
};
