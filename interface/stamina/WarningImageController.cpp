/*
 * Watches each throw and, once few are left, shows a warning and offers two boosts, each with its
 * own countdown. OnHammerThrowed leads through OpenAdsIfAppropriate to PopOffer, gated by loss
 * counters that OnFail raises and stores. A watched advertisement enters through one of the two
 * WatchedEvent methods, which closes the offers, tells the hub and starts SecondsCountdown, with
 * CountdownBar running beside it. Both boosts share one text and one bar, and _shownClock says
 * whose seconds these show.
 */
#include "interface/stamina/WarningImageController.h"

#include "gameplay/core/ZervEvents.h"
#include "interface/stamina/StaminaKeys.h"
#include "interface/stamina/StaminaTable.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {
constexpr const char* kName = "WarningImageController";
}

bool WarningImageController::Shown(const vz::Ref<vz::GameObject>& go) { return go && go->activeSelf(); }

// Scene references may be left unset; an unset one is skipped here and counts as hidden in Shown.
void WarningImageController::SetShown(const vz::Ref<vz::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void WarningImageController::Start() {
  _zervEvents = vz::FindObjectOfType<ZervEvents>();
  // The hub's events are class-level: without a hub in the scene the offers still reach their listeners.
  if (!_zervEvents) vz::LogError("WarningImageController: no ZervEvents in the scene");
  HideSmallButtons();
  for (auto* go :
       {&countdownGO, &countdownSliderGO, &sliderImageEndlessStamina, &sliderImageGoldenHammer, &infinityImage}) {
    SetShown(*go, false);
  }
  SetShown(staminaBatteryImageGO, true);
  SetSliderPartsAlpha(1.0f);
  goldenHammerInt = vz::PlayerPrefs::GetInt(stamina_keys::kGoldenHammerInt);
  staminaInt = vz::PlayerPrefs::GetInt(stamina_keys::kStaminaInt);
  // Seeding with 1 means six losses bring this counter to its gate of 7, while the golden counter
  // needs three losses to go from 0 to 3.
  if (staminaInt == 0) {
    staminaInt = 1;
    vz::PlayerPrefs::SetInt(stamina_keys::kStaminaInt, staminaInt);
  }
  SetShown(warningImage, false);
  Subscribe();
  _bigGoldenHammerPanelPoppedOneTime = vz::PlayerPrefs::GetInt(stamina_keys::kBigGoldenHammerPanelPopped) == 1;
  _bigEndlessStaminaPanelPoppedOneTime = vz::PlayerPrefs::GetInt(stamina_keys::kBigEndlessStaminaPanelPopped) == 1;
}

void WarningImageController::Subscribe() {
  using W = WarningImageController;
  ZervEvents::GameStart.Add(this, &W::OnGameStart);
  ZervEvents::GameSuccess.Add(this, &W::OnSuccess);
  ZervEvents::GameFail.Add(this, &W::OnFail);
  ZervEvents::OnHammerThrowed.Add(this, &W::OnHammerThrowed);
  ZervEvents::OutOfStaminaPanelPopped.Add(this, &W::OutOfStaminaPanelPopped);
  ZervEvents::OutOfStaminaPanelAdWatched.Add(this, &W::OutOfStaminaPanelAdWatched);
}

void WarningImageController::OnDisable() {
  using W = WarningImageController;
  ZervEvents::GameStart.Remove(this, &W::OnGameStart);
  ZervEvents::GameSuccess.Remove(this, &W::OnSuccess);
  ZervEvents::GameFail.Remove(this, &W::OnFail);
  ZervEvents::OnHammerThrowed.Remove(this, &W::OnHammerThrowed);
  ZervEvents::OutOfStaminaPanelPopped.Remove(this, &W::OutOfStaminaPanelPopped);
  ZervEvents::OutOfStaminaPanelAdWatched.Remove(this, &W::OutOfStaminaPanelAdWatched);
}

void WarningImageController::OnGameStart() { ShowSmallButtonsOfPoppedOffers(); }

void WarningImageController::AtStartOpenAdsIfAppropriate() { ShowSmallButtonsOfPoppedOffers(); }

// The flags are loaded from storage in Start, so an offer whose big panel popped in an earlier run
// has its small button from the game start on.
void WarningImageController::ShowSmallButtonsOfPoppedOffers() {
  if (_bigGoldenHammerPanelPoppedOneTime) SetShown(goldenHammerAdButtonHolder, true);
  if (_bigEndlessStaminaPanelPoppedOneTime) SetShown(staminaAdButtonHolder, true);
}

void WarningImageController::HideSmallButtons() {
  SetShown(staminaAdButtonHolder, false);
  SetShown(goldenHammerAdButtonHolder, false);
}

// The share ignores the golden bonus: it is measured on the stored stamina level.
void WarningImageController::OnHammerThrowed(int value) {
  const int allowed = stamina_table::StaminaAt(_s, stamina_table::StoredStaminaIndex(), kName);
  // With 5 throws allowed and a table maximum of 10, the second throw leaves 3 / 10 = 0.3, which
  // is not above kWarningShare, so the warning shows. A low level gets there sooner: 4 allowed
  // warns after one throw.
  const float share = static_cast<float>(allowed - value) / static_cast<float>(stamina_table::MaxStamina(_s, kName));
  if (share > kWarningShare) return;
  OpenAdsIfAppropriate();
  SetShown(warningImage, true);
}

void WarningImageController::OpenAdsIfAppropriate() {
  // Either boost blocks both offers, and neither flag is cleared again in this component.
  if (_goldenHammerWatched || _endlessStaminaWatched) return;
  if (goldenHammerInt >= kGoldenHammerGate) {
    PopOffer({_bigGoldenHammerPanelPoppedOneTime, stamina_keys::kBigGoldenHammerPanelPopped, goldenHammerAdButtonHolder,
              bigGoldenHammerPanel, ZervEvents::GoldenHammerAdPopped});
  }
  if (staminaInt >= kEndlessStaminaGate) {
    PopOffer({_bigEndlessStaminaPanelPoppedOneTime, stamina_keys::kBigEndlessStaminaPanelPopped, staminaAdButtonHolder,
              bigStaminaPanel, ZervEvents::EndlessStaminaAdPopped});
  }
}

// Offer holds references, so setting poppedOnce changes the controller's own flag. The first low
// throw pops the big panel; the next one finds the flag set and brings up the small button
// instead.
void WarningImageController::PopOffer(const Offer& offer) {
  if (offer.poppedOnce) {
    if (!Shown(offer.smallButton)) SetShown(offer.smallButton, true);
    return;
  }
  // Stored at the moment of popping, whether or not the player accepts, so that the panel stays a
  // one-time event across runs.
  vz::PlayerPrefs::SetInt(offer.poppedKey, 1);
  offer.poppedOnce = true;
  SetShown(offer.bigPanel, true);
  offer.popped.Raise();
}

void WarningImageController::OnSuccess() { HideSmallButtons(); }

void WarningImageController::OutOfStaminaPanelPopped() { HideSmallButtons(); }

void WarningImageController::OnFail() {
  IncreaseGoldenHammerInt();
  IncreaseStaminaInt();
  HideSmallButtons();
}

// Member and stored value move together: the offer gate reads the member, the next scene's Start
// reads the store.
void WarningImageController::IncreaseGoldenHammerInt() {
  goldenHammerInt += 1;
  vz::PlayerPrefs::SetInt(stamina_keys::kGoldenHammerInt, goldenHammerInt);
}

void WarningImageController::IncreaseStaminaInt() {
  staminaInt += 1;
  vz::PlayerPrefs::SetInt(stamina_keys::kStaminaInt, staminaInt);
}

void WarningImageController::OutOfStaminaPanelAdWatched() {
  SetShown(warningImage, false);
  ShowSmallButtonsOfPoppedOffers();
}

// Both big panels can pop on one throw; a granted boost closes the other one too, so
// that only one countdown ever runs.
void WarningImageController::EndlessStaminaAdWatchedEvent() {
  vz::Log("Watched");
  _endlessStaminaWatched = true;
  SetShown(warningImage, false);
  // Endless throws must not bring the warning back; the end of the countdown subscribes this
  // handler again.
  ZervEvents::OnHammerThrowed.Remove(this, &WarningImageController::OnHammerThrowed);
  CloseOffersForBoost({bigStaminaPanel, ZervEvents::EndlessStaminaPanelClosed, ZervEvents::EndlessStaminaAdWatched},
                      bigGoldenHammerPanel);
  StartCoroutine(EndlessStaminaCountdown());
}

void WarningImageController::GoldenHammerAdWatchedEvent() {
  vz::Log("Watched2");
  _goldenHammerWatched = true;
  CloseOffersForBoost({bigGoldenHammerPanel, ZervEvents::GoldenHammerPanelClosed, ZervEvents::GoldenHammerAdWatched},
                      bigStaminaPanel);
  StartCoroutine(GoldenHammerCountdown());
}

void WarningImageController::CloseOffersForBoost(const Boost& boost, const vz::Ref<vz::GameObject>& otherPanel) {
  // A boost taken from the small button has no open panel, so no closing is reported.
  if (Shown(boost.bigPanel)) {
    SetShown(boost.bigPanel, false);
    boost.panelClosed.Raise();
  }
  // Filled before the raise, so that a listener redrawing the same slider, as the meter does for
  // the golden hammer, has the last word.
  if (staminaSlider) staminaSlider->set_value(1.0f);
  boost.watched.Raise();
  HideSmallButtons();
  SetShown(otherPanel, false);
}

void WarningImageController::EndlessStaminaAdCancelledEvent() { ZervEvents::EndlessStaminaAdCancelled.Raise(); }

void WarningImageController::GoldenHammerAdCancelledEvent() { ZervEvents::GoldenHammerAdCancelled.Raise(); }

void WarningImageController::NoThanksButtonClicked() {
  SetShown(bigStaminaPanel, false);
  ZervEvents::NoThanksButtonClicked.Raise();
}

void WarningImageController::SetSliderPartsAlpha(float alpha) {
  // The list copies the references, not the images, so the colours set here reach the scene. Any
  // tint is replaced by white.
  for (const vz::Ref<vz::Image>& part : {sliderPart0, sliderPart1}) {
    if (part) part->color = vz::Color(1.0f, 1.0f, 1.0f, alpha);
  }
}

// Minutes are not carried, so this suits counts from 0 to 59.
std::string WarningImageController::CountdownText(int remaining) {
  return (remaining > 9 ? "00:" : "00:0") + std::to_string(remaining);
}

void WarningImageController::SetCountdownText(int remaining) {
  if (staminaCountdownTMP) staminaCountdownTMP->text = CountdownText(remaining);
}

vz::Routine WarningImageController::EndlessStaminaCountdown() {
  SetSliderPartsAlpha(kDimmedAlpha);
  SetShown(infinityImage, true);
  SetShown(staminaBatteryImageGO, false);
  // The closing steps run only when the clock reaches 0. If the boost is granted again first, the
  // older countdown leaves without them, and the end is announced once.
  co_await SecondsCountdown(_endlessClock, endlessStaminaTime, [this] {
    SetShown(infinityImage, false);
    SetShown(staminaBatteryImageGO, true);
    SetSliderPartsAlpha(1.0f);
    ZervEvents::EndlessStaminaTimeEnd.Raise();
    // Removed before it is added, so the handler is not left on the event twice.
    ZervEvents::OnHammerThrowed.Remove(this, &WarningImageController::OnHammerThrowed);
    ZervEvents::OnHammerThrowed.Add(this, &WarningImageController::OnHammerThrowed);
  });
}

vz::Routine WarningImageController::GoldenHammerCountdown() {
  co_await SecondsCountdown(_goldenClock, goldenHammerTime, [] { ZervEvents::GoldenHammerTimeEnd.Raise(); });
}

// The text and the bar take this boost's seconds and picture.
void WarningImageController::ShowClock(BoostClock& clock) {
  _shownClock = &clock;
  // A clock whose bar has already drained shows only its text.
  const bool barLeft = clock.barLeft > kBarEnd;
  SetShown(countdownSliderGO, barLeft);
  SetShown(sliderImageEndlessStamina, barLeft && &clock == &_endlessClock);
  SetShown(sliderImageGoldenHammer, barLeft && &clock == &_goldenClock);
  if (countdownSlider) countdownSlider->set_value(clock.barLeft / clock.barLength);
  SetShown(countdownGO, true);
  SetCountdownText(clock.remaining);
}

// Suppose endless stamina lasts 20 s and a golden hammer of 10 s is granted 4 s later. The golden
// one ends first while on display, and the text and bar return to endless stamina with about 6 s
// left. If the ended boost was not the one shown, the display already belongs to the other and
// stays as it is.
void WarningImageController::HandOverDisplay(const BoostClock& ended) {
  BoostClock& other = &ended == &_endlessClock ? _goldenClock : _endlessClock;
  if (other.running) {
    if (_shownClock == &ended) ShowClock(other);
    return;
  }
  _shownClock = nullptr;
  SetShown(countdownGO, false);
}

// The text ticks down each second; at 0 the boost ends, then the display goes to the
// other boost if it still runs.
vz::Routine WarningImageController::SecondsCountdown(BoostClock& clock, int seconds, std::function<void()> atEnd) {
  // Each grant takes a new number, and routines of an earlier grant stop once they see that theirs
  // is out of date.
  const int run = ++clock.run;
  clock.running = true;
  clock.remaining = seconds;
  clock.barLeft = static_cast<float>(seconds);
  // The bar value is divided by this length, so a boost of 0 seconds gets 1 instead.
  clock.barLength = seconds > 0 ? static_cast<float>(seconds) : 1.0f;
  _updating = true;
  ShowClock(clock);
  StartCoroutine(CountdownBar(clock, run));
  while (true) {
    co_await vz::seconds(1.0f);
    // Checked straight after the wait and before the tick, or an old routine would take seconds
    // from the renewed clock.
    if (clock.run != run) co_return;
    clock.remaining -= 1;
    if (_shownClock == &clock) SetCountdownText(clock.remaining);
    if (clock.remaining > 0) continue;
    // Cleared first: _updating is worked out from it on the next line, and the bar routine ends by
    // it.
    clock.running = false;
    _updating = _endlessClock.running || _goldenClock.running;
    atEnd();
    HandOverDisplay(clock);
    co_return;
  }
}

vz::Routine WarningImageController::CountdownBar(BoostClock& clock, int run) {
  while (clock.running && clock.run == run) {
    co_await vz::next_frame();
    // The boost may have been granted again during the wait; without this check two routines would
    // drain the new bar at double speed.
    if (clock.run != run) co_return;
    clock.barLeft -= vz::Time::deltaTime();
    // A clock that is not displayed still loses its time above, so ShowClock can pick it up at the
    // right length.
    if (_shownClock != &clock) continue;
    if (countdownSlider) countdownSlider->set_value(clock.barLeft / clock.barLength);
    // Only the bar and its pictures go here; the text stays until SecondsCountdown makes its last
    // tick.
    if (clock.barLeft <= kBarEnd) {
      SetShown(countdownSliderGO, false);
      SetShown(sliderImageEndlessStamina, false);
      SetShown(sliderImageGoldenHammer, false);
    }
  }
}
