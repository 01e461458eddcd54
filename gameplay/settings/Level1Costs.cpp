/*
 * Binds the three price lists to their field names in one table, built on the first call and then
 * reused.
 */
#include "gameplay/settings/Level1Costs.h"

const vz::FieldTable<Level1Costs>& Level1Costs::Fields() {
  static const auto table = vz::FieldTable<Level1Costs>()
                                .Add("staminaCosts", &Level1Costs::staminaCosts)
                                .Add("expRadAndScaleCosts", &Level1Costs::expRadAndScaleCosts)
                                .Add("expPowerCosts", &Level1Costs::expPowerCosts);
  return table;
}
