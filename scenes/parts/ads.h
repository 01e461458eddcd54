#pragma once
// Advertising in the scenes. The start-up scene holds the advertising manager, with the
// service configured and keyed and every unit enabled before the start-up gate starts
// the service (a unit enabled later would miss the service's one initialisation
// report). The game scene binds the rewarded placements the other parts gathered, puts
// up the banner, and holds the countdown before a timed interstitial.
#include "scenes/parts/rewarded.h"

namespace scenes {

void BuildAdvertisingManager();

void BuildRewardedAds(const RewardedPlacements& placements);

}  // namespace scenes
