#pragma once
// The running tweens as a whole: kill by target or all, delayed calls, and the frame
// update (hooked into FramePhase::Tweens on first use).
#include <functional>

#include "platform/core/object.h"
#include "platform/motion/tween/tween.h"

namespace vz {

class Tweens {
 public:
  // Each returns how many tweens it ended. A game object as target also stands for its
  // transform, the target of the shortcuts.
  static int KillAll(bool complete = false);
  static int Kill(const Object& target, bool complete = false);

  static bool IsTweening(const Object& target);
  static int ActiveCount();

  // Calls `call` after `delay` seconds of scaled (or real) time; kill the tween to cancel.
  static Tween DelayedCall(float delay, std::function<void()> call, bool unscaledTime = false);

  // One frame of every tween; the Tweens hook runs it.
  static void Update();
  // Adds the frame hook; done by the first tween, callable at start-up.
  static void Install();
  // Drops every tween without a callback (tests, shutdown).
  static void Clear();
};

}  // namespace vz
