// The free upgrade: once a card has been found too dear, its FREE badge shows at the next
// level load; a click on it shows the rewarded advertisement of the card's placement, and
// the reward raises that track by two levels.
#include "platform/ui/text.h"
#include "tests/scenario/play.h"

namespace {

TEST(ScenarioFreeUpgrade, EachCardsBadgeShowsItsAdvertisementAndTheRewardRaisesItsTrackByTwo) {
  scenario::Options options;
  options.showAds = true;
  scenario::Game game(options);
  ASSERT_TRUE(game.WaitForLevel());
  EXPECT_FALSE(game.Shown("Power Button/Ad Image")) << "the first check of a dear card only notes it";
  const struct {
    const char* card;
    const char* key;
    const char* placement;
  } tracks[] = {
      {"Power Button", "expPowerIndex", "UPGRADE_POWER"},
      {"Radius And Scale Button", "expRadAndScaleIndex", "UPGRADE_RADIUS_AND_SCALE"},
      {"Stamina Button", "staminaIndex", "UPGRADE_STAMINA"},
  };
  for (const auto& track : tracks) {
    SCOPED_TRACE(track.card);
    // A lost level brings the start panel back with every card too dear for the wallet.
    ASSERT_TRUE(game.StartLevel());
    ASSERT_TRUE(scenario_play::LoseTheLevel(game));
    ASSERT_TRUE(game.WaitForLevel());
    game.RealSeconds(0.5f);  // the rewarded advertisement loads
    const std::string badge = std::string(track.card) + "/Ad Image";
    ASSERT_TRUE(game.Click(badge));
    ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 2.0f));
    ASSERT_TRUE(game.CloseAd());
    EXPECT_EQ(game.Stored(track.key), 2);
    EXPECT_EQ(game.Find(std::string(track.card) + "/Level/Level Text")->GetComponent<vz::Text>()->text, "lvl.3");
    EXPECT_FALSE(game.Shown(badge));
    // The advertisement's revenue is reported with the card's placement.
    EXPECT_NE(game.Events().find(std::string(R"("placement":")") + track.placement + R"(","adFormat":"REWARDED")"),
              std::string::npos);
  }
}

}  // namespace
