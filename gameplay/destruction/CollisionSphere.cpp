/*
 * Grows an explosion trigger with a tween, knocks loose the standing bricks it touches and counts
 * them towards the level's success. OnCreate starts the growth, the tween's end starts the Close
 * countdown, and Close switches the object off. The static _levelFinished is shared, so the
 * spheres raise success once between them.
 */
#include "gameplay/destruction/CollisionSphere.h"

#include "gameplay/core/GameLayers.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/progress/ProgressBarManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

void CollisionSphere::Start() { FindSceneParts(); }

// Runs again at each counted brick, so a reference that was missing at Start can still be found
// later.
void CollisionSphere::FindSceneParts() {
  if (!_builder) _builder = vz::FindObjectOfType<Builder>();
  if (!_zervEvents) _zervEvents = vz::FindObjectOfType<ZervEvents>();
}

void CollisionSphere::OnDisable() {
  _tween.Kill(false);
  // Clearing the flag also ends a Close loop at its next check.
  a = false;
}

float CollisionSphere::Radius() const {
  if (!_s) {
    vz::LogError("CollisionSphere: no VarovazuSettings set; the sphere does not grow");
    return 0.0f;
  }
  return hammer_tables::ExplosionRadius(*_s);
}

void CollisionSphere::OnCreate(const vz::Vector3& pos) {
  _tween.Kill(false);
  // A sphere handed out again while still closing must live its new life in full.
  if (a) {
    StopCoroutine(close_);
    a = false;
  }
  transform().set_localScale(vz::vec3::kZero);
  transform().set_position(pos);
  const float r = Radius();
  // With a unit diameter, radius r needs scale 2r: r = 3 grows to scale 6 in 0.05 * 3 = 0.15 s.
  _tween = vz::DOScale(transform(), 2.0f * r, kSecondsPerRadius * r);
  _tween.OnComplete([this] { close_ = StartCoroutine(Close(kSecondsPerRadius * Radius())); });
}

vz::Routine CollisionSphere::Close(float t) {
  a = true;
  float elapsed = 0.0f;
  while (a) {
    elapsed += vz::Time::deltaTime();
    if (elapsed > t) {
      a = false;
      gameObject().SetActive(false);
      co_return;
    }
    co_await vz::next_frame();
  }
}

void CollisionSphere::Obs_TriggerEnter(vz::Collider& other) {
  vz::GameObject& brick = other.gameObject();
  vz::Rigidbody* body = brick.GetComponent<vz::Rigidbody>();
  if (!body) return;
  // Two spheres can meet the same brick in one step: the first one takes it.
  if (brick.layer() != game_layers::kStandingBrick) return;
  brick.set_layer(game_layers::kKnockedOffBrick);
  // A kinematic body ignores forces, so this must come before the push.
  body->set_isKinematic(false);
  IncreaseActivatedBrickCount(brick);
  // Without settings the brick still comes loose and counts, but gets no push.
  if (!_s) return;
  const vz::Vector3 p = transform().position();
  body->AddExplosionForce(hammer_tables::ExplosionPower(*_s) * kPushPerPower, vz::Vector3(p.x, p.y, kPushDepth),
                          Radius(), 0.0f, vz::ForceMode::VelocityChange);
}

void CollisionSphere::IncreaseActivatedBrickCount(vz::GameObject& go) {
  Globals::activatedBrickCount += 1;
  if (ProgressBarManager* bar = ProgressBarManager::Instance()) bar->UpdateProgressBar();
  if (PointPopUpManager* wallet = PointPopUpManager::Instance()) wallet->PointPopUp(go.transform(), 1);
  FindSceneParts();
  if (_builder) _builder->BrickDestroy(go);
  if (!_levelFinished && IsLevelCompleted()) {
    // Set before the event, so a brick counted while the listeners run cannot raise success again.
    _levelFinished = true;
    if (_zervEvents) {
      _zervEvents->GameSuccessEvent();
    } else {
      ZervEvents::GameSuccess.Raise();
    }
  }
}

bool CollisionSphere::IsLevelCompleted() {
  // With 200 bricks, 190 are enough. A level of ten or fewer passes at its first counted brick.
  return Globals::activatedBrickCount >= Globals::currentLevelBrickCount - kBricksLeftToWin;
}
