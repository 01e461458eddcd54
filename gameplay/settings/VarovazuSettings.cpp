#include "gameplay/settings/VarovazuSettings.h"

namespace {

// Values beyond these would stall or break the play rather than tune it: a time scale
// of 0 never lets the throw come and one of thousands floods the physics steps; a delay
// of hours is a throw that never comes; forces far beyond the world's scale make the
// physics produce no numbers at all.
constexpr vz::Range kTimeScales{0.01, 100};
constexpr vz::Range kShootDelays{0, 60};
constexpr vz::Range kExplosionForces{-1e6, 1e6};

}  // namespace

const vz::FieldTable<VarovazuSettings>& VarovazuSettings::Fields() {
  using S = VarovazuSettings;
  static const auto table = vz::FieldTable<S>()
                                .Add("maxLineRendrerLength", &S::maxLineRendrerLength)
                                .Add("lineRendererSpeed", &S::lineRendererSpeed)
                                .Add("vuviResponseForce", &S::vuviResponseForce)
                                .Add("flyingVelocityK", &S::flyingVelocityK)
                                .Add("timeSlowValue", &S::timeSlowValue, kTimeScales)
                                .Add("hammerReflectWall", &S::hammerReflectWall)
                                .Add("hammerReflectBuildingPart", &S::hammerReflectBuildingPart)
                                .Add("shootDelay", &S::shootDelay, kShootDelays)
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
                                .Add("expPowers", &S::expPowers, kExplosionForces)
                                .Add("expPowerRads", &S::expPowerRads)
                                .Add("expPowerCosts", &S::expPowerCosts)
                                .Add("levelBounds", &S::levelBounds);
  return table;
}
