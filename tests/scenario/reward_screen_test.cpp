// The reward screen after a won level, as the player sees it: over the level's buttons,
// with a leaderboard of rivals whose names are their own, whatever the window does.
#include <cmath>
#include <map>
#include <string>
#include <vector>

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

// Where the rows stand in their panel, bottom first, to a tenth of a unit.
std::vector<float> RowHeights(const DashBoard& board) {
  std::vector<float> heights;
  for (const vz::Ref<vz::RectTransform>& row : board.players) {
    if (row) heights.push_back(std::round(row->transform().localPosition().y * 10.0f) / 10.0f);
  }
  return heights;
}

TEST(ScenarioRewardScreen, TheRewardScreenLiesOverTheLevelsButtonsAndItsRivalsAreOthersWithNamesOfTheirOwn) {
  scenario::Game game;
  ASSERT_TRUE(game.StartLevel());
  ASSERT_TRUE(game.WinTheLevel());
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Level Process Panel/Card/Continue Button") != nullptr; }));
  ASSERT_TRUE(game.Click("Level Process Panel/Card/Continue Button"));
  ASSERT_TRUE(game.RunUntil([&] { return game.Shown("Reward Panel"); }));

  for (const char* hud : {"Settings Button", "Vibration Switch", "FPS"}) {
    EXPECT_TRUE(game.DrawnOver("Reward Panel", hud)) << hud << " is drawn over the reward screen";
  }

  // Through the whole climb, with the window resized on the way: the player once, every
  // rival under a name no other row shows, and the rows back in their places at the end.
  auto* board = game.Get<DashBoard>();
  ASSERT_NE(board, nullptr);
  const std::vector<float> places = RowHeights(*board);
  const int top = board->firstArrangement - board->levelScore;
  for (int frame = 0; frame < 30 * 60 && game.Stored("playerArrangement") != top; ++frame) {
    for (const auto& [name, rows] : ShownNames(*board)) {
      EXPECT_EQ(rows, 1) << "\"" << name << "\" is shown on " << rows << " rows at frame " << frame;
    }
    if (frame == 60) game.Resize(1080, 1920);
    game.Frames(1);
  }
  EXPECT_EQ(game.Stored("playerArrangement"), top) << "the climb did not end";
  game.RealSeconds(3.0f);  // the last, slowest step
  EXPECT_EQ(RowHeights(*board), places) << "the rows left their places";
}

}  // namespace
