/*
 * Keeps the events static and wraps them in thin methods that raise them. Listeners add and remove
 * handlers on the class itself, while a caller may go through a hub object or raise an event
 * directly; both ways reach the same handlers, so a second hub would not give a separate set. The
 * hub object itself only supplies the moments: creation empties the events, Start sets up the
 * effects, Update drives the frame event.
 */
#pragma once
// The game-wide event hub: thirty class-level events through which the game's components
// talk, cleared whenever a game scene's hub is created, and GameUpdate raised each frame.
#include "platform/core/component.h"
#include "platform/core/event.h"

class ZervEvents : public vz::Component {
 public:
  using Event = vz::Event<>;

  static inline Event GameStart;
  // The one event without a raise method below, since the hub's own Update raises it.
  static inline Event GameUpdate;
  // Closes the play-camera volumes, as GameSuccess does.
  static inline Event GameTimeOut;
  // Raised when a counted brick brings the level to its win threshold.
  static inline Event GameSuccess;
  static inline Event GameFail;
  static inline Event PopProgressPanel;
  // The only event with a payload: the int given to HammerThrowedEvent reaches the handlers as it
  // is.
  static inline vz::Event<int> OnHammerThrowed;
  static inline Event OnHammerScaleChanged;
  // The hammer rereads its camera shake from the stored power level on this event, so the new
  // level has to be stored before the raise.
  static inline Event OnHammerPowerChanged;
  static inline Event CheckAffordMoney;
  // The endless-stamina and golden-hammer events form matching sets: ad popped, panel closed, ad
  // watched, time ended and, further down, ad cancelled.
  static inline Event EndlessStaminaAdPopped;
  static inline Event EndlessStaminaPanelClosed;
  static inline Event EndlessStaminaAdWatched;
  static inline Event EndlessStaminaTimeEnd;
  static inline Event GoldenHammerAdPopped;
  static inline Event GoldenHammerPanelClosed;
  static inline Event GoldenHammerAdWatched;
  static inline Event GoldenHammerTimeEnd;
  static inline Event EndlessStaminaAdCancelled;
  static inline Event GoldenHammerAdCancelled;
  static inline Event NoThanksButtonClicked;
  static inline Event OutOfStaminaPanelPopped;
  static inline Event OutOfStaminaPanelClosed;
  static inline Event OutOfStaminaPanelAdWatched;
  // Arms the hammer for one throw; the next brick hit, or a wall hit after the guard time, disarms
  // it.
  static inline Event HammerCollisionActivate;
  static inline Event VibrationButtonClick;
  static inline Event StaminaUp;
  static inline Event PowerUp;
  static inline Event LeaderboardOpened;
  static inline Event OnRewardedAdCancelled;

  // Raise operations: they act on the class-level events, from any hub reference.
  void GameStartEvent() { GameStart.Raise(); }
  void GameTimeOutEvent() { GameTimeOut.Raise(); }
  void GameSuccessEvent() { GameSuccess.Raise(); }
  void GameFailEvent() { GameFail.Raise(); }
  void PopProgressPanelEvent() { PopProgressPanel.Raise(); }
  void HammerThrowedEvent(int value) { OnHammerThrowed.Raise(value); }
  void HammerScaleChangedEvent() { OnHammerScaleChanged.Raise(); }
  void HammerPowerChangedEvent() { OnHammerPowerChanged.Raise(); }
  void CheckAffordMoneyEvent() { CheckAffordMoney.Raise(); }
  void EndlessStaminaAdPoppedEvent() { EndlessStaminaAdPopped.Raise(); }
  void EndlessStaminaPanelClosedEvent() { EndlessStaminaPanelClosed.Raise(); }
  void EndlessStaminaAdWatchedEvent() { EndlessStaminaAdWatched.Raise(); }
  void EndlessStaminaTimeEndEvent() { EndlessStaminaTimeEnd.Raise(); }
  void GoldenHammerAdPoppedEvent() { GoldenHammerAdPopped.Raise(); }
  void GoldenHammerPanelClosedEvent() { GoldenHammerPanelClosed.Raise(); }
  void GoldenHammerAdWatchedEvent() { GoldenHammerAdWatched.Raise(); }
  void GoldenHammerTimeEndEvent() { GoldenHammerTimeEnd.Raise(); }
  void EndlessStaminaAdCancelledEvent() { EndlessStaminaAdCancelled.Raise(); }
  void GoldenHammerAdCancelledEvent() { GoldenHammerAdCancelled.Raise(); }
  void NoThanksButtonClickedEvent() { NoThanksButtonClicked.Raise(); }
  void OutOfStaminaPoppedEvent() { OutOfStaminaPanelPopped.Raise(); }
  void OutOfStaminaPanelClosedEvent() { OutOfStaminaPanelClosed.Raise(); }
  void OutofStaminaAdWatchEvent() { OutOfStaminaPanelAdWatched.Raise(); }
  void HammerCollisionActivateEvent() { HammerCollisionActivate.Raise(); }
  void VibrationButtonClickEvent() { VibrationButtonClick.Raise(); }
  void StaminaUpEvent() { StaminaUp.Raise(); }
  void PowerUpEvent() { PowerUp.Raise(); }
  void LeaderboardOpenedEvent() { LeaderboardOpened.Raise(); }
  void OnRewadedAdCancelledEvent() { OnRewardedAdCancelled.Raise(); }

  // Empties all thirty events: handlers of the unloaded scene go with them.
  static void ClearAll();

  void Awake() override;
  // Initializes the effect manager when there is one.
  void Start() override;
  void Update() override;
};
