/*
 * Empties the event hub when a scene's hub object awakes, then raises GameUpdate on every frame.
 * The collision and flow components subscribe in their own Start, which runs after this clearing,
 * so handlers left by an earlier scene are gone before new ones arrive.
 */
#include "gameplay/core/ZervEvents.h"

#include "gameplay/feedback/EffectManager.h"

void ZervEvents::ClearAll() {
  // clang-format off
  for (Event* e : {&GameStart, &GameUpdate, &GameTimeOut, &GameSuccess, &GameFail, &PopProgressPanel,
                   &OnHammerScaleChanged, &OnHammerPowerChanged, &CheckAffordMoney, &EndlessStaminaAdPopped,
                   &EndlessStaminaPanelClosed, &EndlessStaminaAdWatched, &EndlessStaminaTimeEnd,
                   &GoldenHammerAdPopped, &GoldenHammerPanelClosed, &GoldenHammerAdWatched, &GoldenHammerTimeEnd,
                   &EndlessStaminaAdCancelled, &GoldenHammerAdCancelled, &NoThanksButtonClicked,
                   &OutOfStaminaPanelPopped, &OutOfStaminaPanelClosed, &OutOfStaminaPanelAdWatched,
                   &HammerCollisionActivate, &VibrationButtonClick, &StaminaUp, &PowerUp, &LeaderboardOpened,
                   &OnRewardedAdCancelled}) {
    // clang-format on
    e->Clear();
  }
  OnHammerThrowed.Clear();
}

// A handler added before this runs, say in another object's Awake, is lost.
void ZervEvents::Awake() { ClearAll(); }

void ZervEvents::Start() {
  if (EffectManager* effects = EffectManager::Instance.get()) effects->Initialize();
}

void ZervEvents::Update() { GameUpdate.Raise(); }
