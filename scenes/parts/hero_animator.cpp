#include "scenes/parts/hero_animator.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "scenes/parts/hero_skeleton.h"

namespace scenes::hero {
namespace {

using vz::Vector3;

// A whole-body key pose: Euler angles (degrees) of each bone against its bind pose, in the
// hero's frame (facing +z, right +x). Signs: +x bends the spine and head forward, lifts
// the toes down and bends the knee; -x swings an arm or a thigh forward; +z lifts the
// right arm (or leg) sideways, -z the left one; +y turns toward the hero's right.
struct Pose {
  Vector3 spine{}, chest{}, head{};
  Vector3 upperArmR{}, lowerArmR{}, handR{};
  Vector3 upperArmL{}, lowerArmL{}, handL{};
  Vector3 upperLegR{}, lowerLegR{}, footR{};
  Vector3 upperLegL{}, lowerLegL{}, footL{};
};

// The same rotation seen in the mirror of the hero's middle plane.
Vector3 Mirrored(const Vector3& e) { return {e.x, -e.y, -e.z}; }

// The right side's angles copied to the left side, mirrored.
Pose Symmetric(Pose p) {
  p.upperArmL = Mirrored(p.upperArmR);
  p.lowerArmL = Mirrored(p.lowerArmR);
  p.handL = Mirrored(p.handR);
  p.upperLegL = Mirrored(p.upperLegR);
  p.lowerLegL = Mirrored(p.lowerLegR);
  p.footL = Mirrored(p.footR);
  return p;
}

// Left and right swapped, as in a mirror.
Pose Mirror(const Pose& p) {
  Pose m;
  m.spine = Mirrored(p.spine);
  m.chest = Mirrored(p.chest);
  m.head = Mirrored(p.head);
  m.upperArmR = Mirrored(p.upperArmL);
  m.lowerArmR = Mirrored(p.lowerArmL);
  m.handR = Mirrored(p.handL);
  m.upperArmL = Mirrored(p.upperArmR);
  m.lowerArmL = Mirrored(p.lowerArmR);
  m.handL = Mirrored(p.handR);
  m.upperLegR = Mirrored(p.upperLegL);
  m.lowerLegR = Mirrored(p.lowerLegL);
  m.footR = Mirrored(p.footL);
  m.upperLegL = Mirrored(p.upperLegR);
  m.lowerLegL = Mirrored(p.lowerLegR);
  m.footL = Mirrored(p.footR);
  return m;
}

void KeyPose(vz::AnimationClip& clip, float time, const Pose& p) {
  const std::pair<std::string_view, const Vector3*> bones[] = {
      {kSpine, &p.spine},         {kChest, &p.chest},         {kHead, &p.head},           {kUpperArmR, &p.upperArmR},
      {kLowerArmR, &p.lowerArmR}, {kHandR, &p.handR},         {kUpperArmL, &p.upperArmL}, {kLowerArmL, &p.lowerArmL},
      {kHandL, &p.handL},         {kUpperLegR, &p.upperLegR}, {kLowerLegR, &p.lowerLegR}, {kFootR, &p.footR},
      {kUpperLegL, &p.upperLegL}, {kLowerLegL, &p.lowerLegL}, {kFootL, &p.footL},
  };
  for (const auto& [bone, euler] : bones) clip.Key(std::string(bone), time, *euler);
}

std::shared_ptr<const vz::AnimationClip> Clip(const char* name, float length, bool loop,
                                              const std::vector<std::pair<float, Pose>>& keys) {
  auto clip = std::make_shared<vz::AnimationClip>(name, length, loop);
  for (const auto& [time, pose] : keys) KeyPose(*clip, time, pose);
  return clip;
}

// Standing at rest: arms a little out, elbows soft, feet flat under the hips.
Pose Stand() {
  Pose p;
  p.upperArmR = {0, 0, 9};
  p.lowerArmR = {-12, 0, 0};
  p.upperLegR = {0, 0, 3};
  p.footR = {0, 0, -3};
  return Symmetric(p);
}

// Breathing in: the chest rises and opens, the arms float out, the head lifts.
Pose StandInhale() {
  Pose p = Stand();
  p.spine = {2.5f, 0, 0};
  p.chest = {-7, 0, 0};
  p.head = {-4, 0, 0};
  p.upperArmR = {3, 0, 16};
  p.lowerArmR = {-18, 0, 0};
  Pose s = Symmetric(p);
  s.spine = p.spine;
  s.chest = p.chest;
  s.head = p.head;
  return s;
}

std::shared_ptr<const vz::AnimationClip> IdleClip() {
  Pose exhale = Stand();
  exhale.head = {3, 0, 0};
  return Clip("Idle", 2.4f, true, {{0.0f, exhale}, {1.2f, StandInhale()}, {2.4f, exhale}});
}

// Aiming with the hammer in front of the chest: knees bent, leaning in, looking up.
Pose AimCentre(float bob) {
  Pose p;
  p.spine = {8 + bob, 0, 0};
  p.head = {-6, 0, 0};
  p.upperArmR = {-35, 0, 20};
  p.lowerArmR = {-40, 0, 0};
  p.upperLegR = {-14 - bob, 0, 12};
  p.lowerLegR = {24 + 2 * bob, 0, 0};
  p.footR = {-10 - bob, 0, -12};
  return Symmetric(p);
}

// Wound up to the hero's right: the hammer arm (right) is the arm rig's; the left arm
// points at the target on his left, the body leans into the wind-up on the back leg.
Pose AimWoundRight(float bob) {
  Pose p = AimCentre(bob);
  p.spine = {6 + bob, 12, -8};
  p.chest = {0, 10, 0};
  p.upperArmL = {-25, 0, -80};
  p.lowerArmL = {-8, 0, 0};
  p.upperLegR = {-8, 0, 18};
  p.lowerLegR = {30 + 2 * bob, 0, 0};
  p.footR = {-22 - bob, 0, -18};
  p.upperLegL = {-20 - bob, 0, -6};
  p.lowerLegL = {14, 0, 0};
  p.footL = {6, 0, 6};
  return p;
}

std::shared_ptr<const vz::AnimationClip> AimClip(const char* name, Pose (*pose)(float)) {
  return Clip(name, 1.2f, true, {{0.0f, pose(0)}, {0.6f, pose(3)}, {1.2f, pose(0)}});
}

Pose AimWoundLeft(float bob) { return Mirror(AimWoundRight(bob)); }

// The throw's follow-through as the kick takes him: arms flung forward, back arched,
// knees drawn up.
Pose ThrowFollowThrough() {
  Pose p;
  p.spine = {-12, 0, 0};
  p.chest = {-8, 0, 0};
  p.head = {-18, 0, 0};
  p.upperArmR = {-100, 0, 35};
  p.lowerArmR = {-30, 0, 0};
  p.upperLegR = {-40, 0, 8};
  p.lowerLegR = {60, 0, 0};
  p.footR = {20, 0, -8};
  return Symmetric(p);
}

std::shared_ptr<const vz::AnimationClip> FallClip() {
  return Clip("Fall", 0.45f, false, {{0.0f, AimCentre(0)}, {0.45f, ThrowFollowThrough()}});
}

// Flailing through the air: arms windmill against each other, legs pedal.
Pose FlailA() {
  Pose p;
  p.spine = {-8, 0, 0};
  p.head = {-14, 0, 0};
  p.upperArmR = {-150, 0, 40};
  p.lowerArmR = {-25, 0, 0};
  p.upperArmL = {-50, 0, -75};
  p.lowerArmL = {-35, 0, 0};
  p.upperLegR = {-55, 0, 8};
  p.lowerLegR = {75, 0, 0};
  p.footR = {15, 0, 0};
  p.upperLegL = {-5, 0, -8};
  p.lowerLegL = {25, 0, 0};
  p.footL = {10, 0, 0};
  return p;
}

std::shared_ptr<const vz::AnimationClip> FallingClip() {
  return Clip("Falling", 0.7f, true, {{0.0f, FlailA()}, {0.35f, Mirror(FlailA())}, {0.7f, FlailA()}});
}

// Touch-down: a deep crouch with the feet kept flat, arms out for balance.
Pose Crouch() {
  Pose p;
  p.spine = {25, 0, 0};
  p.head = {-15, 0, 0};
  p.upperArmR = {-30, 0, 40};
  p.lowerArmR = {-20, 0, 0};
  p.upperLegR = {-55, 0, 10};
  p.lowerLegR = {95, 0, 0};
  p.footR = {-40, 0, -10};
  return Symmetric(p);
}

std::shared_ptr<const vz::AnimationClip> LandClip() {
  // Held long enough to meet the floor: the landing test fires three metres above it.
  return Clip("Land", 0.8f, false, {{0.0f, Crouch()}, {0.45f, Crouch()}, {0.8f, Stand()}});
}

// Cheering: both arms high, bouncing on the knees.
Pose Cheer(bool low) {
  Pose p;
  p.spine = {low ? 4.0f : -4.0f, 0, 0};
  p.head = {-15, 0, 0};
  p.upperArmR = {0, 0, low ? 140.0f : 165.0f};
  p.lowerArmR = {low ? -40.0f : -8.0f, 0, 0};
  p.upperLegR = {low ? -22.0f : 0.0f, 0, 5};
  p.lowerLegR = {low ? 40.0f : 0.0f, 0, 0};
  p.footR = {low ? -18.0f : 0.0f, 0, -5};
  return Symmetric(p);
}

std::shared_ptr<const vz::AnimationClip> WinClip() {
  return Clip("Win", 0.8f, true, {{0.0f, Cheer(false)}, {0.4f, Cheer(true)}, {0.8f, Cheer(false)}});
}

// Slumped: head hung, shoulders forward, a slow shake of the head.
Pose Slump(float shake) {
  Pose p;
  p.spine = {20, 0, 0};
  p.chest = {10, 0, 0};
  p.head = {32, shake, 0};
  p.upperArmR = {-12, 0, 4};
  p.lowerArmR = {-18, 0, 0};
  p.upperLegR = {-6, 0, 3};
  p.lowerLegR = {10, 0, 0};
  p.footR = {-4, 0, -3};
  Pose s = Symmetric(p);
  s.head = p.head;
  return s;
}

std::shared_ptr<const vz::AnimationClip> LoseClip() {
  return Clip("Lose", 2.0f, true, {{0.0f, Slump(0)}, {0.5f, Slump(12)}, {1.5f, Slump(-12)}, {2.0f, Slump(0)}});
}

vz::AnimatorTransition OnTrigger(const char* trigger, const char* to, float duration) {
  return {.from = "", .to = to, .conditions = {{trigger}}, .duration = duration, .canTransitionToSelf = true};
}

std::shared_ptr<vz::AnimatorController> Build() {
  auto c = std::make_shared<vz::AnimatorController>();
  c->name = "Vuvi";
  c->AddTrigger("fall").AddBool("isFalling").AddTrigger("targeting").AddTrigger("idle");
  c->AddTrigger("win").AddTrigger("lose").AddFloat("targetBlend");
  c->AddState({.name = "Idle", .clip = IdleClip()});
  c->AddState({.name = "Targeting",
               .blendParameter = "targetBlend",
               .blend = {{-kAimBlendReach, AimClip("Aim Wound Right", AimWoundRight)},
                         {0.0f, AimClip("Aim Centre", AimCentre)},
                         {kAimBlendReach, AimClip("Aim Wound Left", AimWoundLeft)}}});
  c->AddState({.name = "Fall", .clip = FallClip()});
  c->AddState({.name = "Falling", .clip = FallingClip()});
  c->AddState({.name = "Land", .clip = LandClip()});
  c->AddState({.name = "Win", .clip = WinClip()});
  c->AddState({.name = "Lose", .clip = LoseClip()});
  c->defaultState = "Idle";
  // Every trigger is taken from any state (and consumed even in its own state), so none
  // stays set to fire long after it was meant.
  c->AddTransition(OnTrigger("targeting", "Targeting", 0.12f));
  c->AddTransition(OnTrigger("fall", "Fall", 0.08f));
  c->AddTransition(OnTrigger("idle", "Idle", 0.2f));
  c->AddTransition(OnTrigger("win", "Win", 0.25f));
  c->AddTransition(OnTrigger("lose", "Lose", 0.3f));
  // The follow-through always plays out; then he flails while he falls, or lands.
  c->AddTransition({.from = "Fall",
                    .to = "Falling",
                    .conditions = {{"isFalling"}},
                    .hasExitTime = true,
                    .exitTime = 1.0f,
                    .duration = 0.15f});
  c->AddTransition({.from = "Fall",
                    .to = "Land",
                    .conditions = {{"isFalling", vz::ConditionMode::IfNot}},
                    .hasExitTime = true,
                    .exitTime = 1.0f,
                    .duration = 0.1f});
  c->AddTransition(
      {.from = "Falling", .to = "Land", .conditions = {{"isFalling", vz::ConditionMode::IfNot}}, .duration = 0.1f});
  c->AddTransition({.from = "Land", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.25f});
  return c;
}

}  // namespace

std::shared_ptr<const vz::AnimatorController> HeroAnimatorController() {
  static const std::shared_ptr<const vz::AnimatorController> controller = Build();
  return controller;
}

}  // namespace scenes::hero
