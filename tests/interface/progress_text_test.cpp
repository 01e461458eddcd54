/*
 * Checks how level progress is worded and measured, using plain function calls and no scene. A
 * count and a total become a share and then a label, while a level number leads to its group of
 * five and that group's fill.
 */
#include <gtest/gtest.h>

#include "interface/progress/LevelGroup.h"
#include "interface/progress/ProgressPercent.h"

namespace {

TEST(ProgressPercent, RoundsHalvesToEven) {
  struct Case {
    int activated, total;
    const char* text;
  };
  const Case cases[] = {
      {1, 8, "%12"},  {3, 8, "%38"},  {5, 8, "%62"},     {95, 200, "%48"},
      {1, 200, "%0"}, {0, 200, "%0"}, {190, 200, "%95"}, {200, 200, "%100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(progress_percent::Text(progress_percent::Share(c.activated, c.total)), c.text)
        << c.activated << " of " << c.total;
  }
}

TEST(ProgressPercent, LevelWithoutBricksShowsNoProgress) {
  EXPECT_EQ(progress_percent::Share(0, 0), 0.0f);
  // A zero total gives a zero share even with bricks counted, so nothing is divided by zero.
  EXPECT_EQ(progress_percent::Share(3, 0), 0.0f);
  EXPECT_EQ(progress_percent::Text(progress_percent::Share(3, 0)), "%0");
}

TEST(LevelGroup, GroupsOfFiveWithTheirFill) {
  struct Case {
    int level, first;
    float fill;
  };
  const Case cases[] = {
      {1, 1, 0.175f}, {2, 1, 0.375f}, {3, 1, 0.575f}, {4, 1, 0.775f},   {5, 1, 1.0f},
      {6, 6, 0.175f}, {7, 6, 0.375f}, {10, 6, 1.0f},  {11, 11, 0.175f},
  };
  for (const Case& c : cases) {
    const int factor = level_group::Factor(c.level);
    EXPECT_EQ(level_group::MemberNumber(factor, 0), c.first) << "level " << c.level;
    EXPECT_EQ(level_group::MemberNumber(factor, 4), c.first + 4) << "level " << c.level;
    EXPECT_NEAR(level_group::Fill(c.level), c.fill, 1e-6f) << "level " << c.level;
  }
}

}  // namespace
