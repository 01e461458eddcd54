/*
 * Binds the data names of a level asset to its members through one table, built on the first call
 * and returned by reference on later ones.
 */
#include "gameplay/level/BuildSettings.h"

const vz::FieldTable<BuildSettings>& BuildSettings::Fields() {
  static const auto table = vz::FieldTable<BuildSettings>()
                                .Add("materialHolderInfo", &BuildSettings::materialHolderInfo)
                                .Add("brickSize", &BuildSettings::brickSize)
                                .Add("textureMap", &BuildSettings::textureMap)
                                .Add("pixelStep", &BuildSettings::pixelStep)
                                .Add("materialCheatBound", &BuildSettings::materialCheatBound);
  return table;
}
