/*
 * Pure integer arithmetic on the level counter, with no state kept between calls.
 */
#include "gameplay/flow/LevelFlowRules.h"

#include <algorithm>

namespace level_flow {

std::string LevelTitle(bool onBonusLevel, int levelIndex) {
  if (onBonusLevel) return "Bonus Level";
  return "Level " + std::to_string(static_cast<long long>(levelIndex) + 1);
}

// With perLevel 3 and count 2, levels 0 to 2 give 0, levels 3 to 5 give 1, and level 6 wraps to 0.
int VariantFor(int levelIndex, int perLevel, int count) {
  if (count <= 0) return -1;
  return (std::max(levelIndex, 0) / std::max(perLevel, 1)) % count;
}

int BoundsRow(int levelIndex, int rows) {
  if (levelIndex < rows) return levelIndex;
  return std::max(rows - 1, 0);
}

}  // namespace level_flow
