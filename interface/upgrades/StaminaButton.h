#pragma once
// The stamina track: throws allowed in the level.
#include "interface/upgrades/UpgradeButton.h"

class StaminaButton : public UpgradeButton {
 public:
  static const UpgradeTrack kTrack;

  StaminaButton() : UpgradeButton(kTrack) {}

  // Scene data binds the button's click to the paid upgrade and a rewarded placement's
  // reward to the advertisement upgrade.
  void UpdateStamina() { Upgrade(); }
  void UpdateStaminaADV() { UpgradeByAd(); }
};
