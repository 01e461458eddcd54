#pragma once
// Upgrade prices of the first level (stored "levelIndex" 0 or less), used instead of
// the hammer settings' cost tables there. Remotely tunable; no defaults of its own.
#include <vector>

#include "services/gameops/VariableGroup.h"

class Level1Costs : public Obrix::GameOps::VariableGroupOf<Level1Costs> {
 public:
  std::vector<int> staminaCosts;
  std::vector<int> expRadAndScaleCosts;
  std::vector<int> expPowerCosts;

  static const vz::FieldTable<Level1Costs>& Fields();
};
