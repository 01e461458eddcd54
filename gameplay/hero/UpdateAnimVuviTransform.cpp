/*
 * Moves the animated copy onto the physical pelvis every frame and turns height and game events
 * into animator parameters. Start registers the event handlers and the frame stream; the success
 * flag, set by a win or a loss, then stops the ground tests while the following goes on. The
 * falling flag mirrors the animator's bool, so both change together in SetFalling.
 */
#include "gameplay/hero/UpdateAnimVuviTransform.h"

#include "gameplay/core/ZervEvents.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/rx/frame_streams.h"

void UpdateAnimVuviTransform::Start() {
  // A missing reference is only reported; the later uses test for it, so the component runs on
  // without that part.
  if (!anim) vz::LogError("UpdateAnimVuviTransform on '" + gameObject().name() + "': no animator");
  if (!ragdollVuviPelvisTr) vz::LogError("UpdateAnimVuviTransform on '" + gameObject().name() + "': no pelvis");
  Subscribe();
  // Ends with the component.
  vz::rx::Updates(*this).Subscribe([this](vz::rx::Unit&) { Obs_Update(); });
}

void UpdateAnimVuviTransform::OnDestroy() { Unsubscribe(); }

void UpdateAnimVuviTransform::Subscribe() {
  ZervEvents::GameStart.Add(this, &UpdateAnimVuviTransform::OnStart);
  ZervEvents::GameSuccess.Add(this, &UpdateAnimVuviTransform::OnSuccess);
  ZervEvents::GameFail.Add(this, &UpdateAnimVuviTransform::OnFail);
  ZervEvents::PowerUp.Add(this, &UpdateAnimVuviTransform::EquipAnim);
  ZervEvents::LeaderboardOpened.Add(this, &UpdateAnimVuviTransform::IdleTrigger);
}

void UpdateAnimVuviTransform::Unsubscribe() {
  // This list must match Subscribe entry for entry. It runs after a loss and again at destruction.
  ZervEvents::GameStart.Remove(this, &UpdateAnimVuviTransform::OnStart);
  ZervEvents::GameSuccess.Remove(this, &UpdateAnimVuviTransform::OnSuccess);
  ZervEvents::GameFail.Remove(this, &UpdateAnimVuviTransform::OnFail);
  ZervEvents::PowerUp.Remove(this, &UpdateAnimVuviTransform::EquipAnim);
  ZervEvents::LeaderboardOpened.Remove(this, &UpdateAnimVuviTransform::IdleTrigger);
}

void UpdateAnimVuviTransform::Obs_Update() {
  // The move comes before the height tests because they read this object's own position, which is
  // then the pelvis position of this frame.
  if (ragdollVuviPelvisTr) {
    transform().SetPositionAndRotation(ragdollVuviPelvisTr->position(), ragdollVuviPelvisTr->rotation());
  }
  if (success) return;
  // Cleared and decided anew each frame. At y = -6 the hero is on the ground and a fall ends; at y
  // = -8 the lightning test passes as well.
  onGround = false;
  vz::Vector3 own = transform().position();
  if (own.y >= kGroundHeight) return;
  onGround = true;
  if (falling) SetFalling(false);
  if (!isFirst && own.y < kDeepFallHeight) ShowLightning(own.x);
}

void UpdateAnimVuviTransform::ShowLightning(float x) {
  // Set before the effect is looked for, so the one chance is used up even when no effect is
  // assigned.
  isFirst = true;
  if (!ligthningParticle) return;
  vz::Transform& effect = ligthningParticle->transform();
  vz::Vector3 at = effect.position();
  // Only x follows the hero; the effect keeps its own height and depth. It is placed before it is
  // activated, so it starts at the right spot.
  effect.set_position({x, at.y, at.z});
  ligthningParticle->SetActive(true);
}

void UpdateAnimVuviTransform::SetFalling(bool value) {
  falling = value;
  if (anim) anim->SetBool("isFalling", value);
}

void UpdateAnimVuviTransform::Trigger(const char* parameter) {
  if (anim) anim->SetTrigger(parameter);
}

void UpdateAnimVuviTransform::Fall() {
  // Repeated calls during one fall do nothing, so the trigger fires once until a landing or
  // FallingFalse clears the flag.
  if (falling) return;
  SetFalling(true);
  Trigger("fall");
}

void UpdateAnimVuviTransform::FallingFalse() {
  if (falling) SetFalling(false);
}

void UpdateAnimVuviTransform::TargettingTrigger() { Trigger("targeting"); }
void UpdateAnimVuviTransform::IdleTrigger() { Trigger("idle"); }
void UpdateAnimVuviTransform::WinTrigger() { Trigger("win"); }
void UpdateAnimVuviTransform::FailTrigger() { Trigger("lose"); }

void UpdateAnimVuviTransform::SetTargetBlend(float value) {
  if (anim) anim->SetFloat("targetBlend", value);
}

// Turns the ground tests back on after an earlier win.
void UpdateAnimVuviTransform::OnStart() { success = false; }

void UpdateAnimVuviTransform::OnSuccess() {
  // The handlers stay registered after a win, unlike after a loss, so opening the leaderboard can
  // still trigger idle.
  success = true;
  Trigger("win");
}

void UpdateAnimVuviTransform::OnFail() {
  success = true;
  Trigger("lose");
  Unsubscribe();  // after a loss the copy answers no hub event
}

void UpdateAnimVuviTransform::EquipAnim() {}
