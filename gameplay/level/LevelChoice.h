#pragma once
// Which level assets a build uses, from the stored counters and the lengths of the
// order lists: bonus or normal, the entries to load, and what the store must learn.
struct LevelCounters {
  int levelIndex = 0;       // stored "levelIndex"
  int bonusLevelIndex = 0;  // stored "bonusLevelIndex"
  int isOnBonusLevel = 0;   // stored "isOnBonusLevel"
  int buildingCount = 0;    // entries of buildingOrder
  int bonusCount = 0;       // entries of bonusLevelOrder
};

struct LevelChoice {
  bool bonus = false;                // the level built is a bonus level
  int buildEntry = -1;               // entry of buildingOrder (normal) or bonusLevelOrder (bonus)
  int obstacleEntry = -1;            // entry of the matching obstacle list
  int bonusSettingsEntry = -1;       // entry of bonusLevelOrder that the bonus panel shows
  bool clearIsOnBonusLevel = false;  // every bonus level is won: store "isOnBonusLevel" 0
  bool isLastBonusLevelLoaded = false;
  bool nothingToBuild = false;  // no normal level and no bonus level to build
};

// Counters below 0 read as 0, and an empty list means no level of that kind.
LevelChoice ChooseLevel(const LevelCounters& counters);
