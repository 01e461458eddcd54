#pragma once
// One frame of the engine, in this order:
//  1. poll input                      (hook: Input)
//  2. a requested scene load           (unload, notification, creation, enable)
//  3. start steps
//  4. fixed steps: per step, component physics steps, then the physics world's step
//     and its contact and trigger notifications (hook: PhysicsStep)
//  5. per-frame steps, then timed routines and delayed calls, then tweens
//     (hooks: AfterUpdate, then Tweens), then animation (hook: Animation)
//  6. late per-frame steps, then the camera brain (hook: CameraBrain)
//  7. render (hook: Render), destruction of what was destroyed during the frame,
//     end-of-frame work such as the preferences commit (hook: EndOfFrame)
// Modules of the engine layer register their work with AddHook.
#include <functional>
#include <string>

namespace vz {

enum class FramePhase { Input, PhysicsStep, AfterUpdate, Tweens, Animation, CameraBrain, Render, EndOfFrame, Quit };

class FrameLoop {
 public:
  // Hooks run in the order they were added within a phase. The name allows replacing
  // a hook (a module re-initialised in tests) instead of adding it twice.
  static void AddHook(FramePhase phase, std::string name, std::function<void()> hook);
  static void RemoveHook(FramePhase phase, const std::string& name);

  // Runs one frame of `realDelta` seconds of real time.
  static void Tick(float realDelta);
  // Component quit steps, then the Quit hooks.
  static void Quit();
};

}  // namespace vz
