#pragma once
// The power track: explosion force, the hands' spin and the hit's camera shake.
#include "interface/upgrades/UpgradeButton.h"

class PowerButton : public UpgradeButton {
 public:
  static const UpgradeTrack kTrack;

  PowerButton() : UpgradeButton(kTrack) {}

  // Scene data binds the button's click to the paid upgrade and a rewarded placement's
  // reward to the advertisement upgrade.
  void UpdatePower() { Upgrade(); }
  void UpdatePowerADV() { UpgradeByAd(); }
};
