#pragma once
// The animated copy of the hero: every frame it is put on the physical pelvis so its
// animation plays where the body is, it feeds the animator's seven parameters, ends a
// fall when the hero is below the ground height and shows the lightning at the first deep
// fall of the scene.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace vz {
class Animator;
class GameObject;
}  // namespace vz

class UpdateAnimVuviTransform : public vz::Component {
 public:
  // World heights (y).
  static constexpr float kGroundHeight = -5.0f;
  static constexpr float kDeepFallHeight = -7.5f;

  vz::Ref<vz::Transform> ragdollVuviPelvisTr;  // scene data
  vz::Ref<vz::Animator> anim;                  // scene data
  bool onGround = false;
  bool falling = false;
  bool success = false;
  bool isFirst = false;
  vz::Ref<vz::GameObject> ligthningParticle;  // scene data, inactive until shown

  void Start() override;
  void OnDestroy() override;

  // The per-frame step (on the frame stream from the start step): follow the pelvis,
  // then the landing and lightning tests.
  void Obs_Update();

  void Fall();
  void FallingFalse();
  void TargettingTrigger();
  void IdleTrigger();
  void SetTargetBlend(float value);
  void WinTrigger();
  void FailTrigger();

  // Hub handlers.
  void OnStart();
  void OnSuccess();
  void OnFail();
  void EquipAnim();

 private:
  void Subscribe();
  void Unsubscribe();
  void Trigger(const char* parameter);
  void SetFalling(bool value);
  void ShowLightning(float x);
};
