#pragma once
// The three upgrade buttons of the start screen (power, radius and scale, stamina), on
// the start panel so they go with the start tap, each with its free-upgrade badge bound
// to a rewarded placement.
#include "platform/core/object.h"
#include "scenes/parts/rewarded.h"

class GameManager;
class Level1Costs;
class PowerButton;
class RadiusAndScaleButton;
class StaminaButton;
class VarovazuSettings;

namespace scenes {

struct UpgradesOptions {
  GameManager* gameManager = nullptr;  // its start panel holds the buttons
  VarovazuSettings* settings = nullptr;
  Level1Costs* level1Costs = nullptr;
  RewardedPlacements* rewarded = nullptr;  // the badges' placements are added here
};

struct UpgradesParts {
  vz::Ref<PowerButton> power;
  vz::Ref<RadiusAndScaleButton> radius;
  vz::Ref<StaminaButton> stamina;
};

UpgradesParts BuildUpgrades(const UpgradesOptions& options);

}  // namespace scenes
