/*
 * Supplies the radius-and-scale track as positional initialisers, so their order must follow the
 * fields of UpgradeTrack; the badge state is stored apart from the level, under "first1".
 */
#include "interface/upgrades/RadiusAndScaleButton.h"

#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/VarovazuSettings.h"

const UpgradeTrack RadiusAndScaleButton::kTrack = {
    save_keys::kExpRadAndScaleIndex,
    "first1",
    &VarovazuSettings::expRadAndScaleIndex,
    &VarovazuSettings::expRadAndScaleCosts,
    &Level1Costs::expRadAndScaleCosts,
    "expRadAndScaleCosts",
    &ZervEvents::OnHammerScaleChanged,
    false,
    &AudioManager::ScaleUpgrade,
    "Radius and Scale On Limit",
};
