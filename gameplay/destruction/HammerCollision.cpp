/*
 * Turns the hammer's physics contacts into the end of a throw, the hit effects and the drag on the
 * ground. Activate arms a throw; the first accepted brick or wall contact disarms it through
 * EndThrow, pushes the hammer back and sends a pooled sphere to the hit point. That sphere, not
 * the hammer, then knocks the bricks loose. _active marks a throw in flight, and _wallCanColl
 * holds back wall hits in its opening moment.
 */
#include "gameplay/destruction/HammerCollision.h"

#include <string>

#include "gameplay/camera/CameraManager.h"
#include "gameplay/core/GameLayers.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/destruction/CollisionSphereContainer.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/feedback/Brumel.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/progress/ProgressBarManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"

namespace {
// Offsets shorter than this give no usable direction and are treated as zero, which also avoids a
// division by zero.
constexpr float kNoDirection = 0.00001f;
// The slow-down takes a share of the speed each step, so the speed only tends to zero
// (and gravity against the floor keeps a trace of it): below this the hammer is at rest.
constexpr float kRestSpeed = 0.05f;
// List entries LayerByLayerExplode goes through per frame, skipped ones included.
constexpr int kCollidersPerFrame = 300;
constexpr float kLayerPushPerPower = 0.01f;
constexpr float kLayerPushDepth = -0.45f;

void Vibrate() {
  Brumel::Vibration::Vibrate(HammerCollision::kVibrationMs, HammerCollision::kVibrationAmplitude, true);
}
AudioManager* Audio() { return AudioManager::Instance(); }
}  // namespace

void HammerCollision::Start() {
  _zervEvents = vz::FindObjectOfType<ZervEvents>();
  StopDust();
  // Globals outlive a scene load, so the count starts again with the new hammer.
  Globals::activatedBrickCount = 0;
  varovazuRigidbody = GetComponent<vz::Rigidbody>();
  _builder = vz::FindObjectOfType<Builder>();
  // The power event reports only later changes, so the stored level is read once here.
  SetCamShakeValue();
  ZervEvents::HammerCollisionActivate.Add(this, &HammerCollision::Activate);
  ZervEvents::OnHammerPowerChanged.Add(this, &HammerCollision::SetCamShakeValue);
  if (!_s) vz::LogError("HammerCollision: no VarovazuSettings set; hits push nothing back");
  if (!collisionSphereContainer) vz::LogError("HammerCollision: no CollisionSphereContainer set; hits explode nothing");
}

void HammerCollision::OnDisable() {
  ZervEvents::HammerCollisionActivate.Remove(this, &HammerCollision::Activate);
  ZervEvents::OnHammerPowerChanged.Remove(this, &HammerCollision::SetCamShakeValue);
}

void HammerCollision::Activate() {
  // The previous throw left this open, so it is closed again before the new wait starts.
  _wallCanColl = false;
  _active = true;
  StartCoroutine(WallCollActivate());
}

vz::Routine HammerCollision::WallCollActivate() {
  co_await _w;
  _wallCanColl = true;
}

void HammerCollision::SetCamShakeValue() {
  // Without settings shakeValue keeps its default of 0.05.
  if (!_s) return;
  shakeValue = hammer_tables::At(_s->camShakeValues, hammer_tables::StoredPowerIndex(), "camShakeValues",
                                 "stored \"expPowerIndex\"", 0.0f);
}

void HammerCollision::StopDust() {
  for (const vz::Ref<vz::ParticleSystem>& dust : {dustParticle0, dustParticle1, dustParticle2}) {
    // Particles already in the air are removed too, not just the emission.
    if (dust) dust->Stop(true, vz::ParticleStopBehavior::StopEmittingAndClear);
  }
}

// Pushes the hammer straight away from collisionPos, changing its speed by multiplier whatever its
// mass. With the hammer at the origin and a brick at (3, 4, 0), the length is 5 and u is (0.6,
// 0.8, 0), so a multiplier of 2 adds (-1.2, -1.6, 0). When both points coincide nothing is added.
void HammerCollision::ZervReflect(const vz::Vector3& collisionPos, float multiplier) {
  if (!varovazuRigidbody) return;
  const vz::Vector3 d = collisionPos - transform().position();
  const float length = vz::vec3::Magnitude(d);
  const vz::Vector3 u = length > kNoDirection ? d / length : vz::vec3::kZero;
  varovazuRigidbody->AddForce(-u * multiplier, vz::ForceMode::VelocityChange);
}

void HammerCollision::Explode(const vz::Vector3& contactPoint) {
  // The shake comes before the sphere is fetched, so a hit is felt even when the pool has none to
  // give.
  if (CameraManager* cameras = CameraManager::Instance()) cameras->Shake(shakeValue, shakeValue, 0.0f);
  if (!collisionSphereContainer) return;
  vz::GameObject* sphere = collisionSphereContainer->SendCollisionSphere();
  if (!sphere) return;
  if (CollisionSphere* s = sphere->GetComponent<CollisionSphere>()) {
    // SendCollisionSphere has already switched the object on; OnCreate then sets its place and
    // starts it from zero size.
    s->OnCreate(contactPoint);
  } else {
    vz::LogError("HammerCollision: collision sphere \"" + sphere->name() + "\" has no CollisionSphere");
  }
}

void HammerCollision::Obs_CollisionEnter(const vz::Collision& c) {
  if (!c.gameObject) return;
  if (c.gameObject->layer() == game_layers::kStandingBrick) {
    HitBrick(*c.gameObject);
  } else if (c.gameObject->layer() == game_layers::kWall && _wallCanColl && _active) {
    HitWall();
  }
}

void HammerCollision::EndThrow() {
  _active = false;
  if (varovazuMovement) varovazuMovement->HammerCollNotActive();
}

void HammerCollision::HitBrick(vz::GameObject& brick) {
  const vz::Vector3 at = brick.transform().position();
  if (!_active) {
    ZervReflect(at, kIdleBrickPush);
    return;
  }
  // Disarmed before the effects, so a second brick touched in the same step takes the idle branch
  // above and gets just a nudge.
  EndThrow();
  // Stored levels 6 and 4 add up to 10 and sound big; 5 and 4 sound tiny.
  const bool big = hammer_tables::StoredRadiusAndScaleIndex() + hammer_tables::StoredPowerIndex() >= kBigHitLevels;
  if (AudioManager* audio = Audio()) {
    if (big) {
      audio->HitBigHammer();
    } else {
      audio->HitTinyHammer();
    }
  }
  if (_s) ZervReflect(at, _s->hammerReflectBuildingPart);
  Explode(at);
  Vibrate();
}

void HammerCollision::HitWall() {
  EndThrow();
  // Without collisionTr the explosion starts at the hammer itself. ZervReflect then finds no
  // direction, so the hammer is not pushed back.
  const vz::Vector3 at = collisionTr ? collisionTr->position() : transform().position();
  if (_s) ZervReflect(at, _s->hammerReflectWall);
  Explode(at);
  if (AudioManager* audio = Audio()) audio->HitWall();
  Vibrate();
}

void HammerCollision::Obs_CollisionStay(const vz::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag(game_layers::kGroundTag)) OnGround(c);
}

// Runs on each physics step that the hammer touches the ground, thrown or not.
void HammerCollision::OnGround(const vz::Collision& c) {
  if (!varovazuRigidbody) return;
  vz::Vector3 v = varovazuRigidbody->velocity();
  // The first particle system stands for all three when asking whether dust is up.
  const bool playing = dustParticle0 && dustParticle0->isPlaying();
  if (vz::vec3::Magnitude(v) > kRestSpeed) {
    if (!playing) {
      for (const vz::Ref<vz::ParticleSystem>& dust : {dustParticle0, dustParticle1, dustParticle2}) {
        if (dust) dust->Play();
      }
    }
    // With a 0.02 s step and wallSlowK at 1, each step takes 2% of the velocity, so a speed of 5
    // falls to 4.9.
    v -= v * vz::Time::fixedDeltaTime() * wallSlowK;
  } else {
    if (playing) StopDust();
    v = vz::vec3::kZero;
  }
  // Moves the first emitter to the touching point; a contact list can be empty, hence the count.
  if (dustParticle0 && c.contactCount() > 0) dustParticle0->transform().set_position(c.GetContact(0).point);
  varovazuRigidbody->set_velocity(v);
}

void HammerCollision::Obs_CollisionExit(const vz::Collision& c) {
  if (c.gameObject && c.gameObject->layer() == game_layers::kWall) StopDust();
}

namespace {
// Projected here rather than by vec3::ProjectOnPlane, which keeps the velocity whole for
// any normal shorter than 1e-6: only a normal below the smallest float is no plane.
vz::Vector3 ReflectedDirection(const vz::Vector3& velocity, const vz::Vector3& reflectVector) {
  const float sq = vz::vec3::SqrMagnitude(reflectVector);
  // Takes away the part of the velocity along reflectVector, which need not be of unit length.
  // Velocity (3, -4, 0) with vector (0, 2, 0) gives sq 4 and a dot product of -8, so (3, 0, 0)
  // remains and the result is (1, 0, 0).
  const vz::Vector3 projected =
      sq < vz::mathf::kEpsilon ? velocity : velocity - reflectVector * (glm::dot(velocity, reflectVector) / sq);
  const float length = vz::vec3::Magnitude(projected);
  // A velocity straight along the vector leaves nothing to normalize, and the caller then adds no
  // push.
  return length < kNoDirection ? vz::vec3::kZero : projected / length;
}
}  // namespace

// Both act on the hammer's own body, not on `rb`.
void HammerCollision::ReflectHammer(vz::Rigidbody&, const vz::Vector3& reflectVector, float multiplier) {
  if (!varovazuRigidbody) return;
  // The push is added to the current velocity and does not replace it.
  varovazuRigidbody->AddForce(ReflectedDirection(varovazuRigidbody->velocity(), reflectVector) * multiplier,
                              vz::ForceMode::VelocityChange);
}

void HammerCollision::ReflectHammer2(vz::Rigidbody& rb, const vz::Vector3& reflectVector, float multiplier) {
  ReflectHammer(rb, reflectVector, multiplier);
}

// The list and the position are taken by value, because the routine still needs them after the
// caller has returned. The colliders themselves are plain pointers and have to outlive the run.
vz::Routine HammerCollision::LayerByLayerExplode(std::vector<vz::Collider*> colliders, vz::Vector3 explosionPos) {
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    // Index 0 waits as well, so nothing breaks before the next frame. A list of 700 waits at 0,
    // 300 and 600.
    if (i % kCollidersPerFrame == 0) co_await vz::next_frame();
    vz::Collider* collider = colliders[i];
    // The layer is read after the wait, so a brick that a sphere has knocked off meanwhile is not
    // counted twice.
    if (!collider || collider->gameObject().layer() != game_layers::kStandingBrick) continue;
    vz::Rigidbody* body = collider->gameObject().GetComponent<vz::Rigidbody>();
    // Checked before the brick is touched: without settings this path neither loosens nor counts
    // it, unlike the sphere's trigger.
    if (!body || !_s) continue;
    collider->gameObject().set_layer(game_layers::kKnockedOffBrick);
    body->set_isKinematic(false);
    IncreaseActivatedBrickCount(collider->gameObject());
    body->AddExplosionForce(hammer_tables::ExplosionPower(*_s) * kLayerPushPerPower,
                            vz::Vector3(explosionPos.x, explosionPos.y, kLayerPushDepth),
                            hammer_tables::ExplosionRadius(*_s), 0.0f, vz::ForceMode::VelocityChange);
  }
}

void HammerCollision::IncreaseActivatedBrickCount(vz::GameObject& go) {
  Globals::activatedBrickCount += 1;
  if (ProgressBarManager* bar = ProgressBarManager::Instance()) bar->UpdateProgressBar();
  if (PointPopUpManager* wallet = PointPopUpManager::Instance()) wallet->PointPopUp(go.transform(), 1);
  if (_builder) _builder->BrickDestroy(go);
  // This guard is the component's own flag, separate from the static one the spheres share.
  if (!_levelFinished && IsLevelCompleted()) {
    _levelFinished = true;
    ZervEvents::GameSuccess.Raise();
  }
}

bool HammerCollision::IsLevelCompleted() { return CollisionSphere::IsLevelCompleted(); }
