/*
 * Draws the throws left as a share of the table's largest stamina and redraws on the hub's events.
 * Start reads the full length, draws once and subscribes; OnDisable takes the same handlers off.
 * Handlers redraw through UpdateSlider, which is given the throws used, not the throws left, and
 * asks CurrentMaxStaminaCount for the allowance. The golden flag raises that allowance, so a
 * handler that changes the flag does so before it redraws.
 */
#include "interface/stamina/StaminaSliderController.h"

#include <algorithm>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "interface/stamina/StaminaTable.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace {
constexpr const char* kName = "StaminaSliderController";
}

void StaminaSliderController::Start() {
  if (!slider) vz::LogError("StaminaSliderController: no slider set; the stamina meter shows nothing");
  // Read before the first UpdateSlider, which divides by it; the table read never gives less than
  // 1.
  _maxStaminaCount = stamina_table::MaxStamina(_s, kName);
  UpdateSlider(0.0f);
  if (noStaminaGO) noStaminaGO->SetActive(false);
  using C = StaminaSliderController;
  ZervEvents::GameStart.Add(this, &C::OnGameStart);
  ZervEvents::OnHammerThrowed.Add(this, &C::OnHammerThrowed);
  ZervEvents::GoldenHammerAdWatched.Add(this, &C::GoldenHammerAdWatched);
  ZervEvents::GoldenHammerTimeEnd.Add(this, &C::GoldenHammerTmeEnd);
  ZervEvents::EndlessStaminaAdWatched.Add(this, &C::StaminaAdWatched);
  ZervEvents::EndlessStaminaTimeEnd.Add(this, &C::InfiniteStaminaTimeEnd);
  ZervEvents::OutOfStaminaPanelAdWatched.Add(this, &C::OutOfStaminaPanelAdWatched);
  ZervEvents::StaminaUp.Add(this, &C::StaminaUpWithButton);
}

void StaminaSliderController::OnDisable() {
  using C = StaminaSliderController;
  ZervEvents::GameStart.Remove(this, &C::OnGameStart);
  ZervEvents::OnHammerThrowed.Remove(this, &C::OnHammerThrowed);
  ZervEvents::GoldenHammerAdWatched.Remove(this, &C::GoldenHammerAdWatched);
  ZervEvents::GoldenHammerTimeEnd.Remove(this, &C::GoldenHammerTmeEnd);
  ZervEvents::EndlessStaminaAdWatched.Remove(this, &C::StaminaAdWatched);
  ZervEvents::EndlessStaminaTimeEnd.Remove(this, &C::InfiniteStaminaTimeEnd);
  ZervEvents::OutOfStaminaPanelAdWatched.Remove(this, &C::OutOfStaminaPanelAdWatched);
  ZervEvents::StaminaUp.Remove(this, &C::StaminaUpWithButton);
}

// The golden bonus moves the table index, not the throw count. The raised index stops at the last
// entry: with six entries, a stored index of 4 and a buff of 3, min(7, 5) reads entry 5.
int StaminaSliderController::CurrentMaxStaminaCount() const {
  const int stored = stamina_table::StoredStaminaIndex();
  if (!_goldemHammerAdWatchedThisTurn) return stamina_table::StaminaAt(_s, stored, kName);
  const int raised = std::min(stored + Globals::goldenHammerBuff, stamina_table::LastIndex(_s));
  return stamina_table::StaminaAt(_s, raised, kName);
}

void StaminaSliderController::UpdateSlider(float value) {
  // With a table that ends in 10 and an allowance of 4, an unused meter stands at 0.4 and three
  // throws bring it to 0.1.
  const float left = static_cast<float>(CurrentMaxStaminaCount()) - value;
  if (slider) slider->set_value(left / static_cast<float>(_maxStaminaCount));
  // Throws given back (a continue) take the mark away again.
  if (left > 0.0f && noStaminaGO) noStaminaGO->SetActive(false);
  // Callers pass whole numbers, so the exact comparison holds. Below zero the mark stays as it was
  // and the sound is not played again.
  if (left != 0.0f) return;
  if (noStaminaGO) noStaminaGO->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->OutOfStamina();
}

void StaminaSliderController::OpenSliderHolder() {
  if (sliderGO) sliderGO->SetActive(true);
}

void StaminaSliderController::CloseSliderHolder() {
  if (sliderGO) sliderGO->SetActive(false);
}

void StaminaSliderController::SetFill(const std::shared_ptr<vz::Sprite>& sprite) {
  if (fillAreaImage) fillAreaImage->sprite = sprite;
}

void StaminaSliderController::OnGameStart() {
  UpdateSlider(0.0f);
  OpenSliderHolder();
}

void StaminaSliderController::OnHammerThrowed(int value) { UpdateSlider(static_cast<float>(value)); }

// The redraw reads the stored level afresh, so the new level has to be stored before StaminaUp is
// raised.
void StaminaSliderController::StaminaUpWithButton() { UpdateSlider(0.0f); }

void StaminaSliderController::GoldenHammerAdWatched() {
  // Set ahead of the redraw, which already measures against the raised allowance.
  _goldemHammerAdWatchedThisTurn = true;
  SetFill(goldenImage);
  UpdateSlider(0.0f);
}

// The golden flag stays: the meter keeps measuring against the raised stamina.
void StaminaSliderController::GoldenHammerTmeEnd() { SetFill(greenImage); }

// While stamina is endless, throws must not lower the meter, so it stops listening to them until
// InfiniteStaminaTimeEnd.
void StaminaSliderController::StaminaAdWatched() {
  ZervEvents::OnHammerThrowed.Remove(this, &StaminaSliderController::OnHammerThrowed);
}

void StaminaSliderController::InfiniteStaminaTimeEnd() {
  UpdateSlider(0.0f);
  // Removing first keeps a single registration even if the handler was still on the event.
  ZervEvents::OnHammerThrowed.Remove(this, &StaminaSliderController::OnHammerThrowed);
  ZervEvents::OnHammerThrowed.Add(this, &StaminaSliderController::OnHammerThrowed);
}

void StaminaSliderController::OutOfStaminaPanelAdWatched() {
  // Cleared before the redraw, so the refilled meter goes back to the plain allowance of the
  // stored level.
  _goldemHammerAdWatchedThisTurn = false;
  UpdateSlider(0.0f);
  SetFill(greenImage);
}
