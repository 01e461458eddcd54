#pragma once
// The hammer's contacts. A thrown hammer's first hit of a standing brick (at once) or of
// a wall (from 0.15 s after the throw) ends the throw: the hammer is pushed back and falls,
// a hit sound and a short vibration play, the camera shakes and an explosion sphere goes
// out. Other brick contacts only nudge the hammer; on the ground it raises dust and slows.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/time/routine.h"

class Builder;
class CollisionSphereContainer;
class VarovazuMovement;
class VarovazuSettings;
class ZervEvents;
namespace vz {
class Collider;
class ParticleSystem;
class Rigidbody;
class Transform;
struct Collision;
}  // namespace vz

class HammerCollision : public vz::Component {
 public:
  static constexpr float kWallGuardSeconds = 0.15f;
  static constexpr float kIdleBrickPush = 0.5f;
  static constexpr int kBigHitLevels = 10;  // stored radius-and-scale + power levels
  static constexpr int kVibrationMs = 35;
  static constexpr int kVibrationAmplitude = 80;

  vz::Ref<CollisionSphereContainer> collisionSphereContainer;  // scene
  VarovazuSettings* _s = nullptr;                              // scene
  vz::Ref<VarovazuMovement> varovazuMovement;                  // scene
  vz::Ref<vz::Rigidbody> varovazuRigidbody;
  vz::Ref<Builder> _builder;
  bool _active = false;  // thrown and nothing hit yet
  bool _levelFinished = false;
  float shakeValue = 0.05f;
  vz::Ref<vz::ParticleSystem> dustParticle0, dustParticle1, dustParticle2;  // scene
  float wallSlowK = 1.0f;
  vz::Ref<vz::Transform> collisionTr;  // scene: the explosion point of a wall hit
  bool _wallCanColl = false;
  vz::Ref<ZervEvents> _zervEvents;
  vz::Seconds _w{kWallGuardSeconds};

  void Start() override;
  void OnDisable() override;
  void OnCollisionEnter(const vz::Collision& c) override { Obs_CollisionEnter(c); }
  void OnCollisionStay(const vz::Collision& c) override { Obs_CollisionStay(c); }
  void OnCollisionExit(const vz::Collision& c) override { Obs_CollisionExit(c); }

  // Hub handler of HammerCollisionActivate.
  void Activate();
  // Hub handler of OnHammerPowerChanged.
  void SetCamShakeValue();
  void StopDust();
  void ZervReflect(const vz::Vector3& collisionPos, float multiplier);
  void Explode(const vz::Vector3& contactPoint);

  void Obs_CollisionEnter(const vz::Collision& c);
  void Obs_CollisionStay(const vz::Collision& c);
  void Obs_CollisionExit(const vz::Collision& c);

  // Nothing in the game calls these.
  void ReflectHammer(vz::Rigidbody& rb, const vz::Vector3& reflectVector, float multiplier);
  void ReflectHammer2(vz::Rigidbody& rb, const vz::Vector3& reflectVector, float multiplier);
  vz::Routine LayerByLayerExplode(std::vector<vz::Collider*> colliders, vz::Vector3 explosionPos);
  void IncreaseActivatedBrickCount(vz::GameObject& go);
  static bool IsLevelCompleted();

 private:
  vz::Routine WallCollActivate();
  void HitBrick(vz::GameObject& brick);
  void HitWall();
  void EndThrow();
  void OnGround(const vz::Collision& c);
};
