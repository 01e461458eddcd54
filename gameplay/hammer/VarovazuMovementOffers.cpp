// The throw controller's answers to the hub events around the throws: the win, the end
// of stamina's panel, the time-out, the leaderboard and the advertisement offers. The
// offers are answered by a later part of the game; their handlers are in place here.
#include "gameplay/core/ZervEvents.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/storage/prefs.h"

namespace {
constexpr const char* kContinueAdWatchedKey = "continueAdWatched";
}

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
  vz::PlayerPrefs::SetInt(kContinueAdWatchedKey, 0);
  success = true;
  UnSubscribePointerEvents();
}

void VarovazuMovement::OutOfStaminaPanelPopped() { UnSubscribePointerEvents(); }

// The decline of the out-of-stamina panel: the only road to a lost level.
void VarovazuMovement::OutOfStaminaPanelClosed() {
  HideAim();
  vz::PlayerPrefs::SetInt(kContinueAdWatchedKey, 0);
  ZervEvents::GameFail.Raise();
}

void VarovazuMovement::OnLeaderboardOpened() {
  AtStart();
  if (vuviLeftHandRig) vuviLeftHandRig->weight = 0.0f;
}

// Answered by the offers' part of the game.
void VarovazuMovement::OnTimeOut() {}
void VarovazuMovement::EndlessStaminaAdPopped() {}
void VarovazuMovement::EndlessStaminaPanelClosedWithAdWatch() {}
void VarovazuMovement::EndlessStaminaAdWatched() {}
void VarovazuMovement::EndlessStaminaTimeEnd() {}
void VarovazuMovement::GoldenHammerAdPopped() {}
void VarovazuMovement::GoldenHammerPanelClosedWithAdWatch() {}
void VarovazuMovement::GoldenHammerAdWatched() {}
void VarovazuMovement::GoldenHammerTimeEnd() {}
void VarovazuMovement::EndlessStaminaAdCancelled() {}
void VarovazuMovement::GoldenHammerAdCancelled() {}
void VarovazuMovement::NoThanksButtonClicked() {}
void VarovazuMovement::OnRewardedAdClosed() {}
