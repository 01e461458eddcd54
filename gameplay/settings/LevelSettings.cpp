/*
 * Maps the level settings' fields to their stored names and keeps one snapshot of the four order
 * lists as a fallback.
 */
#include "gameplay/settings/LevelSettings.h"

const vz::FieldTable<LevelSettings>& LevelSettings::Fields() {
  static const auto table = vz::FieldTable<LevelSettings>()
                                .Add("isVibrationEnable", &LevelSettings::isVibrationEnable)
                                .Add("isSoundEnable", &LevelSettings::isSoundEnable)
                                .Add("buildingOrder", &LevelSettings::buildingOrder)
                                .Add("bonusLevelOrder", &LevelSettings::bonusLevelOrder)
                                .Add("obtacles_LevelOrder", &LevelSettings::obtacles_LevelOrder)
                                .Add("obtacles_BonusLevelOrder", &LevelSettings::obtacles_BonusLevelOrder);
  return table;
}

void LevelSettings::KeepAssetOrders() {
  // A second call changes nothing, so values loaded later cannot replace the snapshot.
  if (!assetOrders) {
    // The order must follow AssetOrders' members: all four share one type, so a swap would still
    // compile.
    assetOrders = AssetOrders{buildingOrder, obtacles_LevelOrder, bonusLevelOrder, obtacles_BonusLevelOrder};
  }
}
