#include "app/test_player.h"
#include "game_fixture.h"
#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/core/game_object.h"
#include "platform/storage/resources.h"

namespace {

// The test player plays the real first level with real throws: the hammer flies, the
// explosions count bricks, and points follow the bricks.
TEST_F(GameTest, ThrowsAtTheBuildingKnockBricksOffAndEarnTheirPoints) {
  vz::GameObject& go = vz::CreateGameObject("Test Player");
  vz::DontDestroyOnLoad(go);
  varovazu::TestPlayer& player = go.AddComponent<varovazu::TestPlayer>();
  player.levelsToPlay = 1;
  varovazu::LevelReport report;
  bool finished = false;
  player.onLevel = [&](const varovazu::LevelReport& r) { report = r; };
  player.onFinished = [&](bool) { finished = true; };
  ASSERT_TRUE(RunUntil([&] { return finished; }, 60 * 120)) << "the level did not end";
  EXPECT_EQ(report.level, 1);
  EXPECT_GT(report.standing, 300);
  EXPECT_GE(report.throws, 1);
  EXPECT_GT(report.bricks, report.standing / 2) << "the throws knocked few bricks";
  EXPECT_EQ(report.points, report.bricks);  // one point per knocked-off brick
  if (report.won) {
    EXPECT_GE(report.bricks, report.standing - 10);
  }
}

// One throw of stamina: the player runs out at once, takes the continue by advertisement
// as a player would, throws again, and loses only when the spent continue is gone.
TEST_F(GameTest, OutOfStaminaThePlayerTakesTheContinueByAdvertisement) {
  VarovazuSettings* hammer = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
  ASSERT_NE(hammer, nullptr);
  const std::vector<int> kept = hammer->staminas;  // the cached asset outlives this test
  hammer->staminas.assign(kept.size(), 1);
  vz::GameObject& go = vz::CreateGameObject("Test Player");
  vz::DontDestroyOnLoad(go);
  varovazu::TestPlayer& player = go.AddComponent<varovazu::TestPlayer>();
  varovazu::LevelReport report;
  bool finished = false;
  player.onLevel = [&](const varovazu::LevelReport& r) { report = r; };
  player.onFinished = [&](bool) { finished = true; };
  const bool ended = RunUntil([&] { return finished; }, 60 * 120);
  hammer->staminas = kept;
  ASSERT_TRUE(ended) << "the level did not end";
  EXPECT_EQ(report.continues, 1);
  EXPECT_EQ(report.throws, 2);
  EXPECT_EQ(report.won ? "out of stamina" : report.failure, "out of stamina");
}

// Assets from which no level can be built: the player says so and finishes instead of
// waiting for a level that never comes.
TEST_F(GameTest, ThePlayerGivesUpOnALevelThatNeverStands) {
  LevelSettings* settings = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
  ASSERT_NE(settings, nullptr);
  const LevelSettings kept = *settings;  // the cached asset outlives this test
  settings->buildingOrder = {"Missing"};
  settings->assetOrders.reset();
  vz::GameObject& go = vz::CreateGameObject("Test Player");
  vz::DontDestroyOnLoad(go);
  varovazu::TestPlayer& player = go.AddComponent<varovazu::TestPlayer>();
  player.levelWaitLimit = 3.0f;
  varovazu::LevelReport report;
  bool finished = false, allWon = true;
  player.onLevel = [&](const varovazu::LevelReport& r) { report = r; };
  player.onFinished = [&](bool won) {
    finished = true;
    allWon = won;
  };
  const bool ended = RunUntil([&] { return finished; }, 60 * 10);
  *settings = kept;
  ASSERT_TRUE(ended) << "the player still waits";
  EXPECT_FALSE(allWon);
  EXPECT_FALSE(report.won);
  EXPECT_EQ(report.failure, "no level stood within 3 s");
}

}  // namespace
