/*
 * Switches a map point's objects and materials between its looks. Locked and Unlock take effect at
 * once. Open changes the materials, then starts OpenDelayImage for a level point or OpenDelayBox
 * for a bonus point. Both coroutines move pictures through UpMove and show or hide objects after
 * their own waits, which run alongside the tweens.
 */
#include "interface/map/MapButton.h"

#include <cmath>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/math/math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"

namespace {

void SetActive(const vz::Ref<vz::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// A bonus point never shows a lock.
void MapButton::Start() {
  if (isBonus()) SetActive(lockedImage, false);
}

void MapButton::SetBonusBox() {
  if (isBonus()) SetActive(box, true);
}

void MapButton::Locked() {
  SetMaterials(upLocked_Mat, bottomLocked_Mat);
  SetActive(lockedImage, true);
}

void MapButton::Unlock() {
  SetActive(unlockedImage, true);
  SetActive(lockedImage, false);
  SetMaterials(upUnlock_Mat, bottomUnlock_Mat);
  if (isBonus()) SetActive(box, false);
}

void MapButton::Open() {
  SetMaterials(upOpen_Mat, bottomOpen_Mat);
  if (!isBonus()) {
    StartCoroutine(OpenDelayImage());
    return;
  }
  vz::Animator* animator = box ? box->GetComponent<vz::Animator>() : nullptr;
  if (animator) {
    animator->SetTrigger(kOpenBoxTrigger);
  } else {
    vz::LogError("MapButton \"" + gameObject().name() + "\": the box has no animator to open it");
  }
  StartCoroutine(OpenDelayBox());
}

vz::Routine MapButton::OpenDelayBox() {
  // The wait leaves the box animation triggered in Open 0.9 s before the picture appears.
  co_await vz::seconds(0.9f);
  SetActive(unlockedImage, true);
  SetActive(boxOpenEffect, true);
  if (unlockedImage) UpMove(unlockedImage->transform(), 0.0f, 3.0f, 0.0f, 1.0f, 0.5f, vz::Ease::OutElastic);
}

// The lock sinks away, then the picture springs up from below its place.
vz::Routine MapButton::OpenDelayImage() {
  SetActive(lockedImage, true);
  SetActive(unlockedImage, false);
  if (lockedImage) {
    tempTR = &lockedImage->transform();
    // The tween lasts 0.8 s but the lock is hidden after 0.2 s, so only the start of the sinking
    // shows. Ending at 0.85 of the way, it comes to rest 2.55 units below its place.
    UpMove(lockedImage->transform(), 0.0f, -3.0f, 0.0f, 0.85f, 0.8f, vz::Ease::OutFlash);
  }
  co_await vz::seconds(0.2f);
  SetActive(lockedImage, false);
  // Starts while the picture is still hidden, so it is already moving when shown 0.2 s later. It
  // travels from -3 towards +1 and ends at 0.85 of those 4 units, 0.4 above its place.
  if (unlockedImage) UpMove(unlockedImage->transform(), -3.0f, 1.0f, 0.0f, 0.85f, 1.0f, vz::Ease::OutElastic);
  co_await vz::seconds(0.2f);
  SetActive(unlockedImage, true);
  if (unlockedImage) tempTR = &unlockedImage->transform();
}

vz::Tween MapButton::UpMove(vz::Transform& prt, float yFirstPos, float yLastPos, float value, float lastValue,
                            float duration, vz::Ease type) {
  // Both offsets count from where the object stands at the call, so a repeated move starts from
  // wherever the last one left it.
  const vz::Vector3 place = prt.position();
  const vz::Vector3 first = place + vz::Vector3(0.0f, yFirstPos, 0.0f);
  const vz::Vector3 target = place + vz::Vector3(0.0f, yLastPos, 0.0f);
  prt.set_position(first);
  // The setter holds a Ref and tests it at each step, because the tween can outlast the object.
  vz::Ref<vz::Transform> moved(prt);
  return vz::Tween::To([value] { return value; },
                       [moved, first, target](float v) {
                         // An elastic swing past the end stops at the target.
                         if (moved) moved->set_position(first + (target - first) * vz::mathf::Clamp(v, 0.0f, 1.0f));
                       },
                       lastValue, duration)
      .SetEase(type)
      .SetTarget(prt);
}

// A wobble of the last animated picture; nothing in the game starts it.
vz::Routine MapButton::RotImage() {
  float c = 0.0f;
  for (bool first = true;; first = false) {
    // At 5 radians per second, c reaches pi after about 0.63 s. The sine goes from 0 to 1 and back
    // over that time, so the picture ends almost flat in x and its scale and rotation have to be
    // restored.
    if (!first && c >= vz::mathf::kPi) {
      if (unlockedImage) unlockedImage->transform().set_rotation(vz::quat::Identity());
      if (lockedImage) lockedImage->transform().set_localScale(vz::vec3::kOne);
      if (unlockedImage) unlockedImage->transform().set_localScale(vz::vec3::kOne);
      co_return;
    }
    const float dt = vz::Time::deltaTime();
    c += dt * 5.0f;
    const float s = std::sin(c);
    if (tempTR) {
      tempTR->Rotate(vz::Vector3(0.0f, s * 5000.0f * dt, 0.0f));
      tempTR->set_localScale(vz::Vector3(s, 1.0f, 1.0f));
    }
    co_await vz::next_frame();
  }
}

void MapButton::SetMaterials(const std::shared_ptr<vz::Material>& up, const std::shared_ptr<vz::Material>& bottom) {
  if (upMesh) upMesh->set_sharedMaterial(up);
  if (bottomMesh) bottomMesh->set_sharedMaterial(bottom);
}
