#pragma once
// The animation step of the frame (FramePhase::Animation, after the tweens): every
// enabled animator, then every enabled rig, in the order they were enabled.
namespace vz {

class Animator;
class Rig;

class AnimationSystem {
 public:
  static void Add(Animator& animator);
  static void Remove(const Animator& animator);
  static void Add(Rig& rig);
  static void Remove(const Rig& rig);
  static void Step();
};

}  // namespace vz
