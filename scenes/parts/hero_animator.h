#pragma once
// The animated copy's controller: the states and transitions that serve the seven
// parameters the hero's components set ("fall", "isFalling", "targeting", "idle", "win",
// "lose", "targetBlend"), with every clip written as key poses in code.
#include <memory>

namespace vz {
class AnimatorController;
}

namespace scenes::hero {

// Shared by every hero (built once).
std::shared_ptr<const vz::AnimatorController> HeroAnimatorController();

// The targeting blend's ends: "targetBlend" is the wind-up target's x minus the pelvis's,
// negative when the hammer is wound up on the hero's right.
inline constexpr float kAimBlendReach = 3.0f;

}  // namespace scenes::hero
