// The character-model store's popular tab as a player finds it: every model locked and
// saying so, the gift's claim unlocking the first, the locked ones never chosen.
#include <string>

#include "platform/ui/button.h"
#include "tests/support/scenario.h"

namespace {

std::string Tile(int number) {
  const std::string n = std::to_string(number);
  return "POPULAR Panel/Models/Frame " + n + "/Model " + n;
}

class ScenarioModelStore : public ::testing::Test {
 protected:
  void OpenPopularTab() {
    ASSERT_TRUE(game.WaitForLevel());
    ASSERT_TRUE(game.Click("Shop Button"));
    ASSERT_TRUE(game.Click("Store Button"));
    ASSERT_TRUE(game.Click("POPULAR Tab"));
  }
  // What the tile says: only its lock, or only its number.
  void ExpectLocked(int number, bool locked) {
    SCOPED_TRACE(Tile(number));
    EXPECT_EQ(game.Shown(Tile(number) + "/Lock"), locked);
    EXPECT_EQ(game.Shown(Tile(number) + "/Number"), !locked);
    auto* button = game.Get<vz::Button>(Tile(number));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->interactable(), !locked);
  }
  scenario::Game game;
};

TEST_F(ScenarioModelStore, LockedPopularModelsSayLockedAndCannotBeChosenUntilTheClaimUnlocksTheFirst) {
  OpenPopularTab();
  for (int number = 1; number <= 6; ++number) ExpectLocked(number, true);
  ASSERT_TRUE(game.Click(Tile(3)));
  EXPECT_EQ(game.Stored("category"), 0) << "a locked model was chosen";
  EXPECT_EQ(game.Stored("popularmodel"), 0);

  ASSERT_TRUE(game.Click("POPULAR Panel/Gift"));
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Claim Pop Up/Claim") != nullptr; }, 5.0f));
  ASSERT_TRUE(game.Click("Claim Pop Up/Claim"));
  EXPECT_EQ(game.Stored("popularbutton0"), 1);
  EXPECT_EQ(game.Stored("category"), 1);
  ExpectLocked(1, false);
  for (int number = 2; number <= 6; ++number) ExpectLocked(number, true);

  ASSERT_TRUE(game.Click(Tile(3)));
  EXPECT_EQ(game.Stored("popularmodel"), 0) << "a locked model was chosen after the claim";
  ASSERT_TRUE(game.Click(Tile(1)));
  EXPECT_EQ(game.Stored("category"), 1);
  EXPECT_EQ(game.Stored("popularmodel"), 0);
}

}  // namespace
