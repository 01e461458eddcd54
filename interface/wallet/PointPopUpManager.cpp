/*
 * Counts points into a stored total and turns every sixth into a delayed particle effect.
 * PointPopUp stores the new total at once but leaves the label alone; DelayRandom refreshes it
 * when its wait ends, so the text can trail `point`. UpdatePointTMP is the common end of the paths
 * that change the label, and it restarts both pulses.
 */
#include "interface/wallet/PointPopUpManager.h"

#include <cstdint>
#include <string>

#include "gameplay/core/DebugKeys.h"
#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/math/saturating.h"
#include "platform/motion/tween/shortcuts.h"
#include "platform/render/particle_system.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

void PointPopUpManager::Awake() {
  Singleton<PointPopUpManager>::Awake();
  point = vz::PlayerPrefs::GetInt(save_keys::kPoint);
}

void PointPopUpManager::Start() {
  // Taken once here; PointPopUp relies on it as the divisor and tests it for zero first.
  popUpCount = static_cast<int>(popUps.size());
  point = vz::PlayerPrefs::GetInt(save_keys::kPoint);
  UpdatePointTMP(point);
}

void PointPopUpManager::Update() {
  if (DebugKeys::Pressed(vz::KeyCode::Space)) AddMoneyButton();
}

void PointPopUpManager::PointPopUp(vz::Transform& tr, int /*amountOfPoint*/) {
  point = vz::SaturatingAdd(point, 1);
  StorePoint();
  // The cadence follows the running total, not the bricks of this level.
  if (point % kPopUpEvery != 0) return;
  if (popUpCount <= 0) {
    if (!loggedNoPopUps_) vz::LogError("PointPopUpManager: no pop-up effects in popUps; points count without them");
    loggedNoPopUps_ = true;
    return;
  }
  // Effects go round in turn: with four of them, popUpIndex 5 picks slot 1. The unsigned casts
  // keep the slot in range for a negative index too.
  const auto index = static_cast<unsigned>(popUpIndex) % static_cast<unsigned>(popUpCount);
  vz::Ref<vz::ParticleSystem> popUp = popUps[index];
  popUpIndex += 1;
  StartCoroutine(DelayRandom(popUp, vz::Ref<vz::Transform>(&tr)));
}

vz::Routine PointPopUpManager::DelayRandom(vz::Ref<vz::ParticleSystem> popUp, vz::Ref<vz::Transform> tr) {
  co_await vz::seconds(vz::Random::Range(minDelay, maxDelay));
  // The brick may have fallen meanwhile: the effect plays where it lies now.
  if (popUp) {
    if (tr) popUp->transform().set_position(tr->position());
    // Stopped first because the rotation can return to an effect that is still playing.
    popUp->Stop();
    popUp->Play();
  }
  // Reads the total now, not at the hit: a wait begun at 6 points shows $9 if three more came
  // meanwhile.
  UpdatePointTMP(point);
}

void PointPopUpManager::UpdatePointTMP(int p) {
  if (pointTMP) pointTMP->text = "$" + std::to_string(p);
  // Old grows go first, or two tweens would drive the same scale.
  _tween0.Kill();
  _tween1.Kill();
  if (pointTextGO) _tween0 = Pulse(*pointTextGO);
  if (pointImageGO) _tween1 = Pulse(*pointImageGO);
}

// Grows to the pulse scale, then back to rest. Only the grow is kept: a refresh during
// the shrink-back leaves it running.
vz::Tween PointPopUpManager::Pulse(vz::GameObject& go) {
  // Held as a Ref and tested on completion, since the object may be gone before the grow ends.
  vz::Ref<vz::Transform> tr(&go.transform());
  const vz::Vector3 rest = targetScale0;
  return vz::DOScale(go.transform(), targetScale1, 0.1f).OnComplete([tr, rest] {
    if (tr) vz::DOScale(*tr, rest, 0.05f);
  });
}

void PointPopUpManager::UsePoint(int upgradePoint) {
  point = vz::SaturatingSub(point, upgradePoint);
  StorePoint();
  UpdatePointTMP(point);
}

bool PointPopUpManager::CanAffordUpgradeCost(int upgradePoint) const { return point >= upgradePoint; }

void PointPopUpManager::AddMoneyButton() {
  vz::PlayerPrefs::SetInt(save_keys::kPoint, kDebugMoney);
  point = vz::PlayerPrefs::GetInt(save_keys::kPoint);
  UpdatePointTMP(point);
  ZervEvents::CheckAffordMoney.Raise();
}

void PointPopUpManager::NextLevelButton() { ZervEvents::GameSuccess.Raise(); }

void PointPopUpManager::IncreasePopUpIndex() { popUpIndex += 1; }

void PointPopUpManager::StorePoint() const { vz::PlayerPrefs::SetInt(save_keys::kPoint, point); }
