/*
 * Both buttons go through Switch, which announces the click, changes the global flag, stores it
 * and redraws the button pair from it.
 */
#include "interface/settings/VibrationController.h"

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "platform/core/game_object.h"
#include "platform/storage/prefs.h"

void VibrationController::Start() {
  _zervEvents = vz::FindObjectOfType<ZervEvents>();
  UpdateButtonSituation();
}

void VibrationController::OpenVib() { Switch(true); }

void VibrationController::CloseVib() { Switch(false); }

void VibrationController::Switch(bool on) {
  // VibButton clears this flag when the pointer leaves or the element is disabled; nothing in this
  // class does.
  Globals::vibrationButtonClicked = true;
  // The events are the hub's class-level ones, so a scene without a hub still reaches
  // every subscriber.
  if (_zervEvents) {
    _zervEvents->VibrationButtonClickEvent();
  } else {
    ZervEvents::VibrationButtonClick.Raise();
  }
  // Changed before UpdateButtonSituation, which reads this flag and not the stored key to pick the
  // button to show.
  Globals::isVibrationEnable = on;
  vz::PlayerPrefs::SetInt(pfIsVibrationEnable, on ? 1 : 0);
  UpdateButtonSituation();
}

void VibrationController::UpdateButtonSituation() {
  if (openButtonGO) openButtonGO->SetActive(!Globals::isVibrationEnable);
  if (closeButtonGO) closeButtonGO->SetActive(Globals::isVibrationEnable);
}
