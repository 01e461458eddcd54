#pragma once
// The radius-and-scale track: explosion radius and hammer scale.
#include "interface/upgrades/UpgradeButton.h"

class RadiusAndScaleButton : public UpgradeButton {
 public:
  static const UpgradeTrack kTrack;

  RadiusAndScaleButton() : UpgradeButton(kTrack) {}

  // Scene data binds the button's click to the paid upgrade and a rewarded placement's
  // reward to the advertisement upgrade.
  void UpdateRadius() { Upgrade(); }
  void UpdateRadiusADV() { UpgradeByAd(); }
};
