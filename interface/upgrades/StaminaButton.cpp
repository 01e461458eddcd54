/*
 * Describes the stamina track through pointers to members; it is the row with paidChangeLast true,
 * so listeners of StaminaUp run after a purchase has updated the labels.
 */
#include "interface/upgrades/StaminaButton.h"

#include "gameplay/core/SaveKeys.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/VarovazuSettings.h"

const UpgradeTrack StaminaButton::kTrack = {
    save_keys::kStaminaIndex,      "first0",           &VarovazuSettings::staminaIndex, &VarovazuSettings::staminaCosts,
    &Level1Costs::staminaCosts,    "staminaCosts",     &ZervEvents::StaminaUp,          true,
    &AudioManager::StaminaUpgrade, "Stamina On Limit",
};
