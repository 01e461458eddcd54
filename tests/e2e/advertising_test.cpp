// The advertising wiring the game ships: a unit writes the placement of each show into its
// impression event, and the manager reads the placement back from its own event of that
// format when the revenue comes, so the two must be the same asset.
#include "game_fixture.h"
#include "services/ads/InterstitialAdUnit.h"
#include "services/ads/InterstitialGameObject.h"
#include "services/ads/ObrixAds.h"
#include "services/ads/RewardedAdUnit.h"
#include "services/ads/RewardedGameObject.h"

namespace {

TEST_F(GameTest, EachFullScreenUnitWritesItsPlacementIntoTheManagersImpressionEvent) {
  ASSERT_TRUE(RunUntil([this] { return game->Get<Obrix::Ads::RewardedGameObject>() != nullptr; }));
  Obrix::Ads::ObrixAds* manager = Obrix::Ads::ObrixAds::_instance.get();
  ASSERT_NE(manager, nullptr);
  auto* rewarded = game->Get<Obrix::Ads::RewardedGameObject>()->adUnit;
  auto* interstitial = game->Get<Obrix::Ads::InterstitialGameObject>()->adUnit;
  ASSERT_TRUE(rewarded && interstitial);
  ASSERT_NE(manager->rewardedAdImpressionEvent, nullptr);
  ASSERT_NE(manager->interstitialAdImpressionEvent, nullptr);
  EXPECT_EQ(rewarded->adImpressionEvent.get(), manager->rewardedAdImpressionEvent);
  EXPECT_EQ(interstitial->adImpressionEvent.get(), manager->interstitialAdImpressionEvent);
}

}  // namespace
