/*
 * Binds the hammer settings' members to their field names, from throw tuning to the upgrade tables
 * and their indices. The table is built during the first call to Fields() and the same object is
 * returned by reference afterwards.
 */
#include "gameplay/settings/VarovazuSettings.h"

const vz::FieldTable<VarovazuSettings>& VarovazuSettings::Fields() {
  using S = VarovazuSettings;
  // Each name is a plain string with no tie to the member's spelling: renaming a member leaves the
  // key unchanged, while editing the string changes the key. A new member is absent from the table
  // until it gets its own Add. The three live index fields are listed as well, so code that walks
  // the table meets them beside the tuning values.
  static const auto table = vz::FieldTable<S>()
                                .Add("maxLineRendrerLength", &S::maxLineRendrerLength)
                                .Add("lineRendererSpeed", &S::lineRendererSpeed)
                                .Add("vuviResponseForce", &S::vuviResponseForce)
                                .Add("flyingVelocityK", &S::flyingVelocityK)
                                .Add("timeSlowValue", &S::timeSlowValue)
                                .Add("hammerReflectWall", &S::hammerReflectWall)
                                .Add("hammerReflectBuildingPart", &S::hammerReflectBuildingPart)
                                .Add("shootDelay", &S::shootDelay)
                                .Add("hammerMoveForce", &S::hammerMoveForce)
                                .Add("wallHitEff", &S::wallHitEff)
                                .Add("staminaIndex", &S::staminaIndex)
                                .Add("staminas", &S::staminas)
                                .Add("staminaCosts", &S::staminaCosts)
                                .Add("expRadAndScaleIndex", &S::expRadAndScaleIndex)
                                .Add("expRads", &S::expRads)
                                .Add("scaleValues", &S::scaleValues)
                                .Add("maxRotSpeedValues", &S::maxRotSpeedValues)
                                .Add("camShakeValues", &S::camShakeValues)
                                .Add("expRadAndScaleCosts", &S::expRadAndScaleCosts)
                                .Add("expPowerIndex", &S::expPowerIndex)
                                .Add("expPowers", &S::expPowers)
                                .Add("expPowerRads", &S::expPowerRads)
                                .Add("expPowerCosts", &S::expPowerCosts)
                                .Add("levelBounds", &S::levelBounds);
  return table;
}
