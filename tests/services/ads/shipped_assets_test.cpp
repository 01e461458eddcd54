/*
 * Loads the real advertisement assets and key and checks that they are complete, then feeds the
 * loader broken assets from a temporary folder. The log is captured throughout, because several
 * checks are about what it says or must not say. The resource cache is emptied around each test,
 * so assets from one folder are not served to a test that uses another.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ads/ad_service.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "services/ads/BannerAdUnit.h"
#include "services/ads/InterstitialAdUnit.h"
#include "services/ads/LoadAdUnit.h"
#include "services/ads/RewardedAdUnit.h"
#include "services/ads/SdkKey.h"
#include "tests/services/test_support.h"

namespace {

// The assets the game ships: each unit finds its settings and events, and the key is
// one the service accepts. Loaded as the game loads them, from the real resource root.
class ShippedAdAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vz::Resources::ClearCache();
    vz::SetLogCapture(true);
  }
  void TearDown() override {
    vz::Resources::ClearCache();
    // Undoes the key and the initialisation that the key test leaves in the service.
    vz::ads::AdService::ResetForTests();
    vz::SetLogCapture(false);
  }
};

TEST_F(ShippedAdAssetsTest, EveryUnitResolvesItsSettingsAndEvents) {
  auto* interstitial = vz::Resources::Load<Obrix::Ads::InterstitialAdUnit>("InterstitialAdUnit");
  auto* banner = vz::Resources::Load<Obrix::Ads::BannerAdUnit>("BannerAdUnit");
  auto* rewarded = vz::Resources::Load<Obrix::Ads::RewardedAdUnit>("Ads/RewardedAdUnit");
  // Fatal on purpose, as the lines below dereference all three pointers.
  ASSERT_TRUE(interstitial && banner && rewarded);
  for (const std::string* id : {&interstitial->adUnitId, &banner->adUnitId, &rewarded->adUnitId}) {
    EXPECT_FALSE(id->empty());
  }
  EXPECT_TRUE(interstitial->settings && interstitial->adImpressionEvent && interstitial->adImpressionMissedEvent &&
              interstitial->adImpressionSkippedEvent);
  EXPECT_TRUE(interstitial->sceneTrigger.enabled && interstitial->sceneTrigger.ignoreInitialScene)
      << "no interstitial as the start-up scene gives way to the game";
  EXPECT_TRUE(banner->settings);
  EXPECT_TRUE(rewarded->adImpressionEvent && rewarded->adImpressionMissedEvent);
  // An impression event carries the placement of the last show, so a shared one would let one
  // format overwrite the other's placement.
  EXPECT_NE(interstitial->adImpressionEvent.get(), rewarded->adImpressionEvent.get());
  EXPECT_GE(interstitial->settings->frequencyThreshold, 30.0f);
  EXPECT_TRUE(vz::TakeCapturedLog().find("error") == std::string::npos);
}

TEST_F(ShippedAdAssetsTest, TheKeyIsAcceptedAndNeverWrittenToTheLog) {
  const std::string key = Obrix::Ads::SdkKey::Read();
  EXPECT_TRUE(vz::ads::AdService::HasValidSdkKey(key));
  vz::ads::AdService::SetSdkKey(key);
  vz::ads::AdService::Initialize();
  // The macros here receive a bool and a position, so a failing check does not print the key
  // either.
  EXPECT_EQ(vz::TakeCapturedLog().find(key), std::string::npos);
}

TEST_F(ShippedAdAssetsTest, ABrokenUnitAssetIsLoggedByNameAndLeavesItsAdvertisementsOff) {
  services_test::TempDir assets;
  services_test::ScopedAssetsDir root(assets.path());
  // The text stops after the colon, so it cannot be parsed and the load must give null.
  services_test::WriteFile(assets / "InterstitialAdUnit.json", "{\"adUnitId\": ");
  // This one parses, but its settings path names nothing in the temporary folder: the unit still
  // loads, and the gap is logged.
  services_test::WriteFile(assets / "BannerAdUnit.json", R"({"adUnitId": "b", "settings": "Settings/Missing"})");
  EXPECT_EQ(Obrix::Ads::LoadAdUnit<Obrix::Ads::InterstitialAdUnit>("InterstitialAdUnit"), nullptr);
  EXPECT_NE(vz::TakeCapturedLog().find("\"InterstitialAdUnit\" could not be loaded"), std::string::npos);

  Obrix::Ads::BannerAdUnit* banner = Obrix::Ads::LoadAdUnit<Obrix::Ads::BannerAdUnit>("BannerAdUnit");
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(vz::TakeCapturedLog().find("BannerAdUnit \"BannerAdUnit\": no settings asset"), std::string::npos);
}

}  // namespace
