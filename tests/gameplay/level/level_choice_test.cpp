/*
 * Checks the rules that decide what a level is built from: the order in which a pool cursor hands
 * out slots, and the list entries ChooseLevel derives from the stored counters. A table pairs
 * counters with the full expected choice, and separate tests cover an empty building list and
 * negative counters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/level/LevelChoice.h"
#include "gameplay/level/PoolCursor.h"

namespace {

TEST(PoolOrder, AfterAResetAPoolOfFiveHandsOutSlots1To4Then0Then1) {
  PoolCursor cursor{5, 0};
  std::vector<int> slots;
  for (int i = 0; i < 6; ++i) slots.push_back(cursor.Next());
  EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4, 0, 1}));
  cursor.Reset();
  EXPECT_EQ(cursor.Next(), 1);
  // With no slots there is nothing to wrap round to, and -1 reports that.
  EXPECT_EQ((PoolCursor{0, 0}).Next(), -1);
}

struct ChoiceCase {
  const char* what;
  LevelCounters counters;  // levelIndex, bonusLevelIndex, isOnBonusLevel, buildingCount, bonusCount
  bool bonus;
  int buildEntry, obstacleEntry, bonusSettingsEntry;
  bool clearIsOnBonus, lastBonusLoaded;
};

TEST(LevelChoiceRules, BonusAndNormalLevelsFromTheStoredCounters) {
  // A normal level builds levelIndex modulo buildingCount, so 7 with 5 buildings gives 2, and its
  // obstacle entry is the same. A bonus level needs isOnBonusLevel equal to 1 and an index below
  // bonusCount. It builds that index but takes obstacle and panel from the next entry, wrapping at
  // the end: 3 of 5 gives 4, while 2 of 3 gives 0.
  const ChoiceCase cases[] = {
      {"bonus 3 of 5: obstacle and panel from entry 4", {0, 3, 1, 5, 5}, true, 3, 4, 4, false, false},
      {"bonus 3 of 3: the bonus list is used up", {2, 3, 1, 5, 3}, false, 2, 2, 0, true, true},
      {"levelIndex 7 with 5 buildings builds entry 2", {7, 0, 0, 5, 3}, false, 2, 2, 0, false, false},
      {"the last bonus entry", {0, 2, 1, 5, 3}, true, 2, 0, 0, false, true},
      {"a normal level while bonus 4 of 5 is pending", {4, 4, 0, 5, 5}, false, 4, 4, 4, false, false},
      {"a normal level once all 5 bonus levels are won", {4, 5, 0, 5, 5}, false, 4, 4, 0, true, true},
      {"isOnBonusLevel other than 1 is a normal level", {1, 0, 2, 5, 3}, false, 1, 1, 0, false, false},
      {"no bonus list: normal levels only", {3, 0, 1, 2, 0}, false, 1, 1, -1, true, true},
  };
  for (const ChoiceCase& c : cases) {
    const LevelChoice choice = ChooseLevel(c.counters);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(choice.bonus, c.bonus);
    EXPECT_EQ(choice.buildEntry, c.buildEntry);
    EXPECT_EQ(choice.obstacleEntry, c.obstacleEntry);
    EXPECT_EQ(choice.bonusSettingsEntry, c.bonusSettingsEntry);
    EXPECT_EQ(choice.clearIsOnBonusLevel, c.clearIsOnBonus);
    EXPECT_EQ(choice.isLastBonusLevelLoaded, c.lastBonusLoaded);
    EXPECT_FALSE(choice.nothingToBuild);
  }
}

TEST(LevelChoiceRules, AnEmptyBuildingListLeavesNothingToBuildOnANormalLevel) {
  // A building count of 0 cannot serve as a divisor for levelIndex 3, so the flag and -1 take the
  // place of an entry.
  const LevelChoice normal = ChooseLevel({3, 0, 0, 0, 3});
  EXPECT_TRUE(normal.nothingToBuild);
  EXPECT_EQ(normal.buildEntry, -1);
  // A bonus level does not need the normal list.
  const LevelChoice bonus = ChooseLevel({3, 1, 1, 0, 3});
  EXPECT_FALSE(bonus.nothingToBuild);
  EXPECT_EQ(bonus.buildEntry, 1);
}

TEST(LevelChoiceRules, NegativeCountersReadAsZero) {
  // Index -2 counts as 0, which is below the 3 bonus levels, so the bonus level is still chosen.
  // For a normal level, a plain -4 % 5 would be -4 in C++ and no usable entry.
  const LevelChoice choice = ChooseLevel({-4, -2, 1, 5, 3});
  EXPECT_TRUE(choice.bonus);
  EXPECT_EQ(choice.buildEntry, 0);
  EXPECT_EQ(ChooseLevel({-4, 0, 0, 5, 3}).buildEntry, 0);
}

}  // namespace
