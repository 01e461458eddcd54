#pragma once
// The level order lists (asset names under "Levels/", "Bonus Levels/" and
// "LevelsObstacles/"), the vibration switch of a first run and the sound switch.
// Remotely tunable.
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

  static const vz::FieldTable<LevelSettings>& Fields();
};
