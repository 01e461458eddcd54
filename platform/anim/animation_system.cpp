/*
 * Keeps the registered animators and rigs in two lists and evaluates them from one frame-loop
 * hook. The first Add installs that hook and later ones find it in place. Step finishes the
 * animators before it starts on the rigs, so a rig works on this frame's pose.
 */
#include "platform/anim/animation_system.h"

#include <algorithm>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/rig.h"
#include "platform/core/frame_loop.h"
#include "platform/time/time.h"

namespace vz {
namespace {

struct Lists {
  std::vector<Ref<Animator>> animators;
  std::vector<Ref<Rig>> rigs;
};

Lists& L() {
  static Lists lists;
  return lists;
}

void Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  FrameLoop::AddHook(FramePhase::Animation, "animation", [] { AnimationSystem::Step(); });
}

template <class T>
void Drop(std::vector<Ref<T>>& list, const T& item) {
  // Empty references are swept out along with the item itself.
  std::erase_if(list, [&item](const Ref<T>& r) { return !r || r.get() == &item; });
}

}  // namespace

void AnimationSystem::Add(Animator& animator) {
  Install();
  L().animators.emplace_back(&animator);
}

void AnimationSystem::Remove(const Animator& animator) { Drop(L().animators, animator); }

void AnimationSystem::Add(Rig& rig) {
  Install();
  L().rigs.emplace_back(&rig);
}

void AnimationSystem::Remove(const Rig& rig) { Drop(L().rigs, rig); }

void AnimationSystem::Step() {
  // Copies: an evaluation may enable or disable others.
  std::vector<Ref<Animator>> animators = L().animators;
  for (const Ref<Animator>& a : animators) {
    if (a && a->isActiveAndEnabled()) a->Evaluate(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  // Copied only now, so a rig enabled during an animator's evaluation still runs in this step.
  std::vector<Ref<Rig>> rigs = L().rigs;
  for (const Ref<Rig>& r : rigs) {
    if (r && r->isActiveAndEnabled()) r->Evaluate();
  }
}

}  // namespace vz
