#pragma once
// The hammer settings: throw tuning and the per-level upgrade tables. Remotely tunable.
// The three index fields are live state, not tuning: the upgrade buttons keep them equal
// to the stored upgrade levels and the golden hammer raises them for a while. Every
// table indexed by an upgrade level has an entry for each level up to the largest
// entry of `levelBounds`.
#include <string>
#include <vector>

#include "services/gameops/VariableGroup.h"

class VarovazuSettings : public Obrix::GameOps::VariableGroupOf<VarovazuSettings> {
 public:
  float maxLineRendrerLength = 5;           // longest aim offset, world units
  float lineRendererSpeed = 50;             // screen-normalised drag -> aim offset
  float vuviResponseForce = 15;             // hero recoil against the aim offset
  float flyingVelocityK = 5;                // drift back into the aiming area
  float timeSlowValue = 0.6f;               // time scale while aiming
  float hammerReflectWall = 12.5f;          // push-back speed off a wall
  float hammerReflectBuildingPart = 12.5f;  // push-back speed off a brick
  float shootDelay = 0.05f;                 // scaled seconds from release to throw
  float hammerMoveForce = 5;                // throw impulse factor (x100)
  std::string wallHitEff;                   // an effect template by name; nothing reads it
  int staminaIndex = 0;
  std::vector<int> staminas;      // throws allowed, by stamina level
  std::vector<int> staminaCosts;  // price of the next stamina level, by level
  int expRadAndScaleIndex = 0;
  std::vector<float> expRads;            // radius part of the explosion, by radius level
  std::vector<float> scaleValues;        // hammer scale, by radius level
  std::vector<float> maxRotSpeedValues;  // hands' top spin, degrees per second, by power level
  std::vector<float> camShakeValues;     // camera shake of a hit, by power level
  std::vector<int> expRadAndScaleCosts;
  int expPowerIndex = 0;
  std::vector<float> expPowers;     // explosion force, by power level
  std::vector<float> expPowerRads;  // radius part of the explosion, by power level
  std::vector<int> expPowerCosts;
  std::vector<int> levelBounds;  // by level row: highest level of each upgrade track

  static const vz::FieldTable<VarovazuSettings>& Fields();
};
