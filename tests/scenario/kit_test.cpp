// The kit itself: it clicks what a player can see and reach, and refuses what is covered.
#include <gtest/gtest-spi.h>

#include "platform/ads/ad_service.h"
#include "shop/items/CharacterColorButton.h"
#include "tests/support/scenario.h"

namespace {

TEST(ScenarioKit, ClicksReachTheTopmostWidgetAndACoveredOneFailsTheTest) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.Click("Settings Button"));
  EXPECT_TRUE(game.Shown("Settings Panel"));

  // The open panel's shade lies over the shop button.
  std::string why;
  // The refusal leaves its reason in why, and that reason must name what lies on top.
  EXPECT_EQ(game.Clickable("Shop Button", &why), nullptr);
  EXPECT_NE(why.find("Settings Panel"), std::string::npos) << why;
  // Click records a test failure when it refuses. The macro catches it and passes only if there is
  // exactly one, nonfatal, with this text, so the expected refusal does not fail the test.
  EXPECT_NONFATAL_FAILURE(game.Click("Shop Button"), "cannot click \"Shop Button\"");
  EXPECT_NONFATAL_FAILURE(game.Click("No Such Widget"), "no object of that name");

  ASSERT_TRUE(game.Click("Settings Panel/Card/Close"));
  EXPECT_FALSE(game.Shown("Settings Panel"));
  // The same button is reachable again, which ties the refusal above to the open panel.
  EXPECT_NE(game.Clickable("Shop Button"), nullptr);
}

TEST(ScenarioKit, AShownAdvertisementWaitsForItsCloseToBeClicked) {
  scenario::Options options;
  options.showAds = true;
  scenario::Game game(options);
  ASSERT_TRUE(game.WaitForLevel());
  game.RealSeconds(1.0f);  // the first advertisement loads
  ASSERT_TRUE(game.Click("Shop Button"));
  ASSERT_TRUE(game.Click("Colors Panel/Slots/Slot 2/Ad Button Holder/Watch Ad"));
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 2.0f));
  // A second past the advertisement's set length: one that closed when its time was up would be
  // gone by now.
  game.RealSeconds(options.adSeconds + 1.0f);
  EXPECT_TRUE(game.AdShowing()) << "the advertisement closed by itself";
  ASSERT_TRUE(game.CloseAd());
  EXPECT_FALSE(game.AdShowing());
  auto* card = game.Get<Zerv::ShopButtons::CharacterColorButton>("Slot 2");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->selectImgGO->activeSelf()) << "the watched colour was not unlocked";
}

}  // namespace
