/*
 * Picks the level from the given counters alone and reports what to store, leaving loading and
 * storing to the caller.
 */
#include "gameplay/level/LevelChoice.h"

#include <algorithm>

namespace {

void ChooseNormal(int levelIndex, int buildingCount, LevelChoice& choice) {
  choice.bonus = false;
  if (buildingCount <= 0) {
    choice.buildEntry = choice.obstacleEntry = -1;
    choice.nothingToBuild = true;
    return;
  }
  // Wraps round the list: index 7 with 5 levels gives entry 2.
  choice.buildEntry = choice.obstacleEntry = levelIndex % buildingCount;
}

}  // namespace

LevelChoice ChooseLevel(const LevelCounters& counters) {
  const int b = std::max(counters.bonusLevelIndex, 0);
  const int n = counters.bonusCount;
  const int levelIndex = std::max(counters.levelIndex, 0);
  LevelChoice choice;

  bool onBonus = counters.isOnBonusLevel == 1;
  // With 3 bonus levels, index 3 forces a normal level even if the flag is 1.
  if (n <= 0 || b >= n) {
    choice.clearIsOnBonusLevel = true;
    onBonus = false;
  }
  if (n > 0) choice.bonusSettingsEntry = b % n;

  if (onBonus) {
    choice.bonus = true;
    // Here b is below n, so this holds just for the last entry, whose successor below wraps to 0.
    choice.isLastBonusLevelLoaded = b >= n - 1;
    choice.buildEntry = b % n;
    // During a bonus level the panel shows the next bonus level's pictures, and the
    // obstacle comes from that next entry too.
    choice.bonusSettingsEntry = choice.obstacleEntry = (b + 1) % n;
    return choice;
  }
  choice.isLastBonusLevelLoaded = b >= n;
  ChooseNormal(levelIndex, counters.buildingCount, choice);
  return choice;
}
