/*
 * Lists the four fields of a bonus level with their names in one table.
 */
#include "gameplay/level/BonusBuildSettings.h"

const vz::FieldTable<BonusBuildSettings>& BonusBuildSettings::Fields() {
  // Built at the first call and kept for the whole run, so the returned reference stays valid.
  static const auto table = vz::FieldTable<BonusBuildSettings>()
                                .Add("buildSettings", &BonusBuildSettings::buildSettings)
                                .Add("backgroundImage", &BonusBuildSettings::backgroundImage)
                                .Add("fillImage", &BonusBuildSettings::fillImage)
                                .Add("originalImage", &BonusBuildSettings::originalImage);
  return table;
}
