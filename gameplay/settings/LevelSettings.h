#pragma once
// The level order lists (asset names under "Levels/", "Bonus Levels/" and
// "LevelsObstacles/"), the vibration switch of a first run and the sound switch.
// Remotely tunable.
#include <optional>
#include <string>
#include <vector>

#include "services/gameops/VariableGroup.h"

class LevelSettings : public Obrix::GameOps::VariableGroupOf<LevelSettings> {
 public:
  bool isVibrationEnable = true;
  bool isSoundEnable = true;
  std::vector<std::string> buildingOrder;
  std::vector<std::string> bonusLevelOrder;
  std::vector<std::string> obtacles_LevelOrder;
  std::vector<std::string> obtacles_BonusLevelOrder;

  // The order lists as the asset gave them, before any remote value: what an unusable
  // remote order falls back to, with its obstacles. Not fields: nothing remote writes them.
  struct AssetOrders {
    std::vector<std::string> buildingOrder, obtacles_LevelOrder;
    std::vector<std::string> bonusLevelOrder, obtacles_BonusLevelOrder;
  };
  std::optional<AssetOrders> assetOrders;
  // Once per run, before the first remote load.
  void KeepAssetOrders();

  static const vz::FieldTable<LevelSettings>& Fields();
};
