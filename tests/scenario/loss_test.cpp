// A level lost the only way it can be: every throw used up, then the out-of-stamina
// panel's own "give up" button. The loss is reported and the same level comes back.
#include "gameplay/level/Builder.h"
#include "tests/scenario/play.h"
#include "tests/support/text.h"

namespace {

using test_support::Occurrences;

TEST(ScenarioLoss, GivingUpOnTheOutOfThrowsPanelLosesTheLevelAndBuildsItAgain) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.StartLevel());
  ASSERT_TRUE(scenario_play::LoseTheLevel(game));
  game.Frames(1);
  const std::string events = game.Events();
  EXPECT_EQ(Occurrences(events, R"("name":"level_failed","payload":{"index":0,"name":"House"})"), 1) << events;
  EXPECT_EQ(game.Stored("continueAdWatched"), 0);
  EXPECT_EQ(game.Stored("retryInt"), 1);

  ASSERT_TRUE(game.WaitForLevel()) << "the retry reloads the game scene";
  EXPECT_EQ(game.Get<Builder>()->levelName, "House");
  EXPECT_EQ(game.Stored("levelIndex"), 0);
  EXPECT_EQ(scenario_play::Movement(game)->throwCount, 0);
}

}  // namespace
