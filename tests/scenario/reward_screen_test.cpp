// The reward screen after a won level, as the player sees it: over the level's buttons,
// with a leaderboard of rivals whose names are their own.
#include <map>
#include <string>

#include "interface/leaderboard/DashBoard.h"
#include "interface/leaderboard/PlayersPanel.h"
#include "interface/reward/MenuManager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/scenario.h"

namespace {

// The names the rows show, as far as a row is drawn at all.
std::map<std::string, int> ShownNames(const DashBoard& board) {
  std::map<std::string, int> names;
  for (const vz::Ref<vz::RectTransform>& row : board.players) {
    if (!row || row->localScale().y < 0.05f) continue;
    if (auto* panel = row->gameObject().GetComponent<PlayersPanel>(); panel && panel->nameText) {
      names[panel->nameText->text] += 1;
    }
  }
  return names;
}

TEST(ScenarioRewardScreen, TheRewardScreenLiesOverTheLevelsButtonsAndItsRivalsAreOthersWithNamesOfTheirOwn) {
  scenario::Game game;
  ASSERT_TRUE(game.StartLevel());
  scenario::Game::LevelEnd end = game.ThrowUntilTheLevelEnds();
  if (end == scenario::Game::LevelEnd::OutOfThrows) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Out Of Stamina Panel/Continue") != nullptr; }, 5.0f));
    ASSERT_TRUE(game.Click("Out Of Stamina Panel/Continue"));
    end = game.ThrowUntilTheLevelEnds();
  }
  ASSERT_EQ(end, scenario::Game::LevelEnd::Won);
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Level Process Panel/Card/Continue Button") != nullptr; }));
  ASSERT_TRUE(game.Click("Level Process Panel/Card/Continue Button"));
  ASSERT_TRUE(game.RunUntil([&] { return game.Shown("Reward Panel"); }));

  for (const char* hud : {"Settings Button", "Vibration Switch", "FPS"}) {
    EXPECT_TRUE(game.DrawnOver("Reward Panel", hud)) << hud << " is drawn over the reward screen";
  }

  // Through the whole climb: the player once, every rival under a name no other row shows.
  auto* board = game.Get<DashBoard>();
  ASSERT_NE(board, nullptr);
  for (int frame = 0; frame < 6 * 60; ++frame) {
    for (const auto& [name, rows] : ShownNames(*board)) {
      EXPECT_EQ(rows, 1) << "\"" << name << "\" is shown on " << rows << " rows at frame " << frame;
    }
    game.Frames(1);
  }
  EXPECT_EQ(game.Stored("playerArrangement"), board->firstArrangement - board->levelScore) << "the climb did not end";
}

}  // namespace
