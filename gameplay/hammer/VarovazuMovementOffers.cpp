// The throw controller's answers to what happens around the throws: the win, the end of
// stamina's panel and its continue, the time-out, the leaderboard, the quit, and the
// endless-stamina and golden-hammer offers. Whenever an offer takes the screen pointer
// input is dropped; one frame after its outcome it comes back.
#include <algorithm>

#include "gameplay/core/Globals.h"
#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/hammer/VarovazuScaleCommandListener.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "interface/stamina/StaminaSliderController.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"

void VarovazuMovement::SubscribeHub() {
  using M = VarovazuMovement;
  ZervEvents::GameStart.Add(this, &M::OnGameStart);
  ZervEvents::GameTimeOut.Add(this, &M::OnTimeOut);
  ZervEvents::GameSuccess.Add(this, &M::OnSuccess);
  ZervEvents::EndlessStaminaAdPopped.Add(this, &M::EndlessStaminaAdPopped);
  ZervEvents::EndlessStaminaPanelClosed.Add(this, &M::EndlessStaminaPanelClosedWithAdWatch);
  ZervEvents::EndlessStaminaAdWatched.Add(this, &M::EndlessStaminaAdWatched);
  ZervEvents::EndlessStaminaTimeEnd.Add(this, &M::EndlessStaminaTimeEnd);
  ZervEvents::GoldenHammerAdPopped.Add(this, &M::GoldenHammerAdPopped);
  ZervEvents::GoldenHammerPanelClosed.Add(this, &M::GoldenHammerPanelClosedWithAdWatch);
  ZervEvents::GoldenHammerAdWatched.Add(this, &M::GoldenHammerAdWatched);
  ZervEvents::GoldenHammerTimeEnd.Add(this, &M::GoldenHammerTimeEnd);
  ZervEvents::EndlessStaminaAdCancelled.Add(this, &M::EndlessStaminaAdCancelled);
  ZervEvents::GoldenHammerAdCancelled.Add(this, &M::GoldenHammerAdCancelled);
  ZervEvents::NoThanksButtonClicked.Add(this, &M::NoThanksButtonClicked);
  ZervEvents::OutOfStaminaPanelPopped.Add(this, &M::OutOfStaminaPanelPopped);
  ZervEvents::OutOfStaminaPanelClosed.Add(this, &M::OutOfStaminaPanelClosed);
  ZervEvents::LeaderboardOpened.Add(this, &M::OnLeaderboardOpened);
  ZervEvents::OnRewardedAdCancelled.Add(this, &M::OnRewardedAdClosed);
}

// The cancellations, the panel's decline and the leaderboard stay subscribed until the
// hub clears its events at the next scene load.
void VarovazuMovement::UnsubscribeHub() {
  using M = VarovazuMovement;
  ZervEvents::GameStart.Remove(this, &M::OnGameStart);
  ZervEvents::GameTimeOut.Remove(this, &M::OnTimeOut);
  ZervEvents::GameSuccess.Remove(this, &M::OnSuccess);
  ZervEvents::EndlessStaminaAdPopped.Remove(this, &M::EndlessStaminaAdPopped);
  ZervEvents::EndlessStaminaPanelClosed.Remove(this, &M::EndlessStaminaPanelClosedWithAdWatch);
  ZervEvents::EndlessStaminaAdWatched.Remove(this, &M::EndlessStaminaAdWatched);
  ZervEvents::EndlessStaminaTimeEnd.Remove(this, &M::EndlessStaminaTimeEnd);
  ZervEvents::GoldenHammerAdPopped.Remove(this, &M::GoldenHammerAdPopped);
  ZervEvents::GoldenHammerPanelClosed.Remove(this, &M::GoldenHammerPanelClosedWithAdWatch);
  ZervEvents::GoldenHammerAdWatched.Remove(this, &M::GoldenHammerAdWatched);
  ZervEvents::GoldenHammerTimeEnd.Remove(this, &M::GoldenHammerTimeEnd);
  ZervEvents::NoThanksButtonClicked.Remove(this, &M::NoThanksButtonClicked);
  ZervEvents::OutOfStaminaPanelPopped.Remove(this, &M::OutOfStaminaPanelPopped);
}

void VarovazuMovement::OnSuccess() {
  vz::PlayerPrefs::SetInt(save_keys::kContinueAdWatched, 0);
  success = true;
  UnSubscribePointerEvents();
}

void VarovazuMovement::OnApplicationQuit() {
  vz::PlayerPrefs::SetInt(save_keys::kContinueAdWatched, 0);
  GoBackToCachedHammerValues();
}

void VarovazuMovement::OutOfStaminaPanelPopped() { UnSubscribePointerEvents(); }

// The decline of the out-of-stamina panel: the only road to a lost level.
void VarovazuMovement::OutOfStaminaPanelClosed() {
  HideAim();
  vz::PlayerPrefs::SetInt(save_keys::kContinueAdWatched, 0);
  ZervEvents::GameFail.Raise();
}

void VarovazuMovement::OnLeaderboardOpened() {
  AtStart();
  if (vuviLeftHandRig) vuviLeftHandRig->weight = 0.0f;
}

void VarovazuMovement::OnTimeOut() { Invoke(&VarovazuMovement::timOut, kTimeOutDelay); }

// The lightning is switched off and on so that its effect plays anew.
void VarovazuMovement::timOut() {
  _rb->set_isKinematic(true);
  if (ligthningParticle) {
    ligthningParticle->SetActive(false);
    ligthningParticle->SetActive(true);
  }
  animVuvi->IdleTrigger();
  AtStart();
}

// The press on an offer's button may have started the slow motion of an aim.
void VarovazuMovement::TakeTheScreenForAnOffer(bool& flag) {
  flag = true;
  vz::Time::set_timeScale(1.0f);
  HideAim();
  UnSubscribePointerEvents();
}

// The count is reset before the advertisement's outcome is known.
void VarovazuMovement::OutOfStaminaAdButtonClicked() {
  throwCount = 0;
  TakeTheScreenForAnOffer(Globals::outOfStaminaAdClicked);
}

void VarovazuMovement::OutOfStaminaAdWatched() {
  vz::PlayerPrefs::SetInt(save_keys::kContinueAdWatched, 1);
  ZervEvents::OutOfStaminaPanelAdWatched.Raise();
  StartCoroutine(AddPointerRemovedEventBack_AfterOutOfStaminaAdWatched());
}

void VarovazuMovement::StaminaAdButtonClicked() { TakeTheScreenForAnOffer(Globals::endlessStaminaAdClicked); }

void VarovazuMovement::GoldenHammerAdButtonClicked() { TakeTheScreenForAnOffer(Globals::goldenHammerAdClicked); }

void VarovazuMovement::EndlessStaminaAdPopped() { UnSubscribePointerEvents(); }

void VarovazuMovement::EndlessStaminaPanelClosedWithAdWatch() {
  HideAim();
  StartCoroutine(SubscribePointerEventsBackWith_EndlessStaminaAdWatch());
}

void VarovazuMovement::EndlessStaminaAdWatched() {
  throwCount = 0;
  _isOnEndlessStaminaTime = true;
  StartCoroutine(AddPointerRemovedEventBack_AfterEndlessStaminaWatched());
}

// The count stays 0 from the reward: the level has its whole stamina again.
void VarovazuMovement::EndlessStaminaTimeEnd() { _isOnEndlessStaminaTime = false; }

void VarovazuMovement::EndlessStaminaAdCancelled() {
  StartCoroutine(AddPointerRemovedEventBack_AfterEndlessStaminaWatched());
}

void VarovazuMovement::GoldenHammerAdPopped() { UnSubscribePointerEvents(); }

void VarovazuMovement::GoldenHammerPanelClosedWithAdWatch() {
  HideAim();
  StartCoroutine(SubscribePointerEventsBackWith_GoldenHammerAdWatch());
}

void VarovazuMovement::GoldenHammerAdWatched() {
  EvolveToGoldenHammer(true);
  StartCoroutine(AddPointerRemovedEventBack_AfterGoldenHammerAdWatched());
}

void VarovazuMovement::GoldenHammerTimeEnd() {
  if (auto* meter = vz::FindObjectOfType<StaminaSliderController>()) {
    meter->UpdateSlider(static_cast<float>(throwCount));
  } else {
    vz::LogError("VarovazuMovement: no StaminaSliderController in the scene; the meter is not redrawn");
  }
  GoBackToCachedHammerValues();
}

void VarovazuMovement::GoldenHammerAdCancelled() {
  StartCoroutine(AddPointerRemovedEventBack_AfterGoldenHammerAdWatched());
}

void VarovazuMovement::NoThanksButtonClicked() {
  HideAim();
  StartCoroutine(SubscribePointerEventsBackNoThanks());
}

void VarovazuMovement::OnRewardedAdClosed() { StartCoroutine(OnReawardedAdLocesed_D()); }

// Every call caches the live levels anew, as they stand at that moment.
void VarovazuMovement::EvolveToGoldenHammer(bool b) {
  if (!b) {
    GoBackToCachedHammerValues();
    return;
  }
  _isCachedUpgradeIndexes = true;
  _cachedStaminaIndex = _s->staminaIndex;
  _cachedPowerIndex = _s->expPowerIndex;
  _cachedRadiusAndScaleIndex = _s->expRadAndScaleIndex;
  // Without a bound for the level nothing is raised: no table is read past its end.
  const int bound = hammer_tables::At(_s->levelBounds, Globals::levelIndex, "levelBounds", "Globals.levelIndex", -1);
  auto raised = [bound](int level) { return bound < 0 ? level : std::min(level + Globals::goldenHammerBuff, bound); };
  _s->staminaIndex = raised(_cachedStaminaIndex);
  _s->expPowerIndex = raised(_cachedPowerIndex);
  _s->expRadAndScaleIndex = raised(_cachedRadiusAndScaleIndex);
  if (auto* listener = vz::FindObjectOfType<VarovazuScaleCommandListener>()) {
    listener->SetScaleWithGoldenHammerOperation();
  } else {
    vz::LogError("VarovazuMovement: no VarovazuScaleCommandListener in the scene; the golden hammer keeps its size");
  }
}

vz::Routine VarovazuMovement::AddPointerRemovedEventBack_AfterOutOfStaminaAdWatched() {
  co_await vz::next_frame();
  Globals::outOfStaminaAdClicked = false;
  SubscribePointerEvents();
}

// The watched event that follows brings pointer input back.
vz::Routine VarovazuMovement::SubscribePointerEventsBackWith_EndlessStaminaAdWatch() {
  co_await vz::next_frame();
  Globals::endlessStaminaAdClicked = false;
}

vz::Routine VarovazuMovement::AddPointerRemovedEventBack_AfterEndlessStaminaWatched() {
  co_await vz::next_frame();
  Globals::endlessStaminaAdClicked = false;
  SubscribePointerEvents();
}

vz::Routine VarovazuMovement::SubscribePointerEventsBackWith_GoldenHammerAdWatch() {
  co_await vz::next_frame();
  Globals::goldenHammerAdClicked = false;
}

vz::Routine VarovazuMovement::AddPointerRemovedEventBack_AfterGoldenHammerAdWatched() {
  co_await vz::next_frame();
  Globals::goldenHammerAdClicked = false;
  SubscribePointerEvents();
}

vz::Routine VarovazuMovement::SubscribePointerEventsBackNoThanks() {
  co_await vz::next_frame();
  SubscribePointerEvents();
}

// The continue's own flag stays: its panel is still the way out.
vz::Routine VarovazuMovement::OnReawardedAdLocesed_D() {
  co_await vz::next_frame();
  Globals::endlessStaminaAdClicked = false;
  Globals::goldenHammerAdClicked = false;
  SubscribePointerEvents();
}
