/*
 * Holds the hero in one of two opposite states: the bodies under the pelvis simulated with the
 * animator off, or those bodies kinematic with the animator, root body and capsule on. Awake
 * collects the bones and their starting pose, which every later enable restores, and
 * RagdollActivate then works on those cached lists. The blast searches the hierarchy itself
 * instead.
 */
#include "gameplay/hero/RagdollToggle.h"

#include "gameplay/core/DebugKeys.h"
#include "gameplay/hero/HeroPose.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

void RagdollToggle::Awake() {
  // The pose is recorded before the pelvis check, so OnEnable can restore it even without a
  // pelvis; the collider and body lists then stay empty.
  childrenTransform = hero_pose::Gather(transform());
  hero_pose::Record(childrenTransform, firstPosition, firstRotation);
  childrenCollider.clear();
  childrenRigidbody.clear();
  if (!pelvis) {
    vz::LogError("RagdollToggle on '" + gameObject().name() + "': no pelvis");
    return;
  }
  for (vz::Collider* c : pelvis->GetComponentsInChildren<vz::Collider>()) childrenCollider.emplace_back(c);
  for (vz::Rigidbody* b : pelvis->GetComponentsInChildren<vz::Rigidbody>()) childrenRigidbody.emplace_back(b);
}

void RagdollToggle::OnEnable() { SetTRansform(); }

void RagdollToggle::Start() { RagdollActivate(true); }

void RagdollToggle::Update() {
  if (!DebugKeys::Pressed(vz::KeyCode::R)) return;
  _active = !_active;
  RagdollActivate(_active);
}

void RagdollToggle::SetTRansform() { hero_pose::Restore(childrenTransform, firstPosition, firstRotation); }

void RagdollToggle::RagdollActivate(bool active) {
  for (const vz::Ref<vz::Collider>& c : childrenCollider) {
    if (c) c->set_enabled(active);
  }
  for (const vz::Ref<vz::Rigidbody>& b : childrenRigidbody) {
    if (!b) continue;
    b->set_detectCollisions(active);
    b->set_isKinematic(!active);
    b->set_useGravity(active);
  }
  if (animator) animator->set_enabled(!active);
  if (rb) {
    rb->set_detectCollisions(!active);
    rb->set_isKinematic(active);
  }
  if (capsuleCollider) capsuleCollider->set_enabled(!active);
}

void RagdollToggle::AddMorePower(vz::Transform& hitTr) {
  vz::Vector3 d = vz::vec3::Normalize(transform().position() - hitTr.position());
  // The second normalize keeps the push at full speed after the lift is added. A hit from the left
  // at equal height gives (1, 0.75, 0), which becomes (0.8, 0.6, 0): 24 sideways and 18 up,
  // whatever the body's mass.
  d = vz::vec3::Normalize(d + vz::Vector3(0, 0.75f, 0));
  vz::Rigidbody* body = pelvis ? pelvis->GetComponent<vz::Rigidbody>() : nullptr;
  if (!body) {
    vz::LogError("RagdollToggle on '" + gameObject().name() + "': the pelvis has no rigid body to push");
    return;
  }
  body->AddForce(d * kPushSpeed, vz::ForceMode::VelocityChange);
}

void RagdollToggle::RagdollExplosion(bool active, const vz::Vector3& direction) {
  for (vz::Collider* c : gameObject().GetComponentsInChildren<vz::Collider>()) {
    c->set_enabled(active);
    // A collider with its own body keeps it and stays enabled; one without gets a body here and
    // loses its collision after the delay.
    if (c->GetComponent<vz::Rigidbody>()) continue;
    c->gameObject().AddComponent<vz::Rigidbody>().set_mass(kAddedBodyMass);
    StartCoroutine(Destroy(vz::Ref<vz::Collider>(c)));
  }
  // Searched after the loop above, so the bodies just added are blasted too; childrenRigidbody
  // doesn't hold them.
  for (vz::Rigidbody* b : gameObject().GetComponentsInChildren<vz::Rigidbody>()) {
    b->set_detectCollisions(active);
    b->set_isKinematic(!active);
    // Must follow the kinematic switch, since a kinematic body ignores forces. Force mode acts
    // over one physics step: at 0.02 s a mass of 30 gains 10000 * 0.02 / 30, about 6.7 units per
    // second, for a unit direction.
    b->AddForce(direction * kBlastForce, vz::ForceMode::Force);
    b->AddTorque(direction * kBlastTorque, vz::ForceMode::Force);
  }
  if (animator) animator->set_enabled(!active);
  if (GetComponent<vz::Rigidbody>() && rb) {
    rb->set_detectCollisions(true);
    // Freed whatever `active` says, so the lift takes effect; it points straight up and ignores
    // `direction`.
    rb->set_isKinematic(false);
    rb->AddForce(vz::Vector3(0, 1, 0) * kRootLiftForce, vz::ForceMode::Force);
    rb->AddTorque(vz::Vector3(0, 1, 0) * kBlastTorque, vz::ForceMode::Force);
  }
  if (capsuleCollider) capsuleCollider->set_enabled(active);
}

void RagdollToggle::VehicleImpulse(vz::Rigidbody& RB, const vz::Vector3& forceDirection, float impulse) {
  RB.AddForce(forceDirection * impulse, vz::ForceMode::Force);
  RB.AddTorque(forceDirection * kBlastTorque, vz::ForceMode::Force);
}

vz::Routine RagdollToggle::Destroy(vz::Ref<vz::Collider> collider) {
  co_await vz::seconds(vz::Random::Range(2.0f, 2.5f));
  // The collider may have been destroyed during the wait, so the reference is tested again. The
  // added body itself remains.
  if (collider) collider->set_enabled(false);
}
