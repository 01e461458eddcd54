/*
 * Integer arithmetic that maps level numbers counted from 1 onto groups of five.
 */
#include "interface/progress/LevelGroup.h"

namespace level_group {

int Factor(int levelNumber) { return (levelNumber - 1) / kGroupSize; }

int MemberNumber(int factor, int i) { return factor * kGroupSize + i + 1; }

float Fill(int levelNumber) {
  const int place = levelNumber % kGroupSize;
  // Level 10 leaves no remainder but stands fifth in its group, so the slider is full, not empty.
  if (place == 0) return 1.0f;
  return static_cast<float>(place) / static_cast<float>(kGroupSize) - 0.025f;
}

}  // namespace level_group
