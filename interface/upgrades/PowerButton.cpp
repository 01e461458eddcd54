/*
 * Binds the shared upgrade button to the power index, costs, event and sound; with paidChangeLast
 * false, a paid upgrade raises the change before the labels refresh.
 */
#include "interface/upgrades/PowerButton.h"

#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/VarovazuSettings.h"

const UpgradeTrack PowerButton::kTrack = {
    save_keys::kExpPowerIndex,   "first2",         &VarovazuSettings::expPowerIndex,  &VarovazuSettings::expPowerCosts,
    &Level1Costs::expPowerCosts, "expPowerCosts",  &ZervEvents::OnHammerPowerChanged, false,
    &AudioManager::PowerUpgrade, "Power On Limit",
};
