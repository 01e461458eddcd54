/*
 * Drives interstitial and rewarded shows and reads the text of the event stream to see what an
 * impression reports, how often and in which order. SetUp swaps the recorders of both impression
 * events for the Android stream proxy, so their events land in the same text as the analytics and
 * attribution ones. The tests then show a unit, run a frame and search that text, where a smaller
 * offset means an earlier event.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/game_object.h"
#include "services/ads/RewardedAdUnit.h"
#include "tests/services/ads/interstitial_fixture.h"
#include "tests/support/text.h"

namespace {

using vz::ads::AdService;

using test_support::Occurrences;

class RevenueTest : public ads_test::InterstitialRun {
 protected:
  void SetUp() override {
    InterstitialRun::SetUp();
    NotFirstRun();
    // The impression events go to the real stream, so one file shows the order.
    for (auto* e : {&interstitialImpression, &rewardedImpression}) {
      e->eventStreamProxy = std::make_shared<Obrix::Analytics::AndroidEventStreamProxy>();
    }
    rewarded.adUnitId = "rew";
    rewarded.adImpressionEvent = &rewardedImpression;
    rewarded.OnEnable();
    Begin();
  }
  Obrix::Ads::RewardedAdUnit rewarded;
};

TEST_F(RevenueTest, AnInterstitialImpressionIsReportedThreeWaysInOrder) {
  unit.Show("menu");
  Frame();
  const std::string events = Events();
  const auto impression = events.find(R"("name":"interstitial_impression","payload":{"revenue":)");
  const auto analytics =
      events.find(R"("name":"analytics.ad_impression","payload":{"ad_platform":"SimMediation","ad_source":")");
  const auto attribution = events.find(R"("name":"attribution.ad_revenue")");
  // These checks must precede the order checks: npos is the largest offset, so a missing
  // attribution event would still count as later than analytics.
  ASSERT_NE(impression, std::string::npos) << events;
  ASSERT_NE(analytics, std::string::npos) << events;
  ASSERT_NE(attribution, std::string::npos) << events;
  EXPECT_LT(impression, analytics);
  EXPECT_LT(analytics, attribution);
  EXPECT_NE(events.find(R"("placement":"menu","adFormat":"INTER","adUnitId":"int","network":")"), std::string::npos);
  EXPECT_NE(events.find(R"("ad_unit_name":"int","ad_format":"INTER","value":)"), std::string::npos);
  // The closing brace in the pattern pins currency as the last field of its object.
  EXPECT_NE(events.find(R"(,"currency":"USD"})"), std::string::npos);
}

TEST_F(RevenueTest, ARewardedImpressionCarriesTheShowsPlacementButTheServiceHasNone) {
  rewarded.Show("double reward");
  Frame();
  const std::string events = Events();
  EXPECT_NE(events.find(R"("name":"rewarded_impression","payload":{"revenue":)"), std::string::npos) << events;
  EXPECT_NE(events.find(R"("placement":"double reward","adFormat":"REWARDED","adUnitId":"rew")"), std::string::npos);
  const auto attribution = events.find(R"("name":"attribution.ad_revenue")");
  ASSERT_NE(attribution, std::string::npos);
  // The search starts at the attribution event, so an empty placement in an earlier event can't
  // satisfy it.
  EXPECT_NE(events.find(R"("placement":"")", attribution), std::string::npos);
}

// A manager made after the first (the start-up scene loaded again) destroys itself at its
// creation: the first stays the one manager, and each impression is reported once.
TEST_F(RevenueTest, ALaterManagerDestroysItselfSoEachImpressionIsReportedOnce) {
  Obrix::Ads::ObrixAds* first = Obrix::Ads::ObrixAds::_instance.get();
  ASSERT_NE(first, nullptr);
  AddManager();
  Frame();
  Frame();
  // The count alone would also hold if the later manager had replaced the first, hence the pointer
  // check after it.
  EXPECT_EQ(vz::FindObjectsOfType<Obrix::Ads::ObrixAds>().size(), 1u);
  EXPECT_EQ(Obrix::Ads::ObrixAds::_instance.get(), first);
  unit.Show("menu");
  Frame();
  const std::string events = Events();
  // Counted rather than found, since a plain search would also pass with two reports.
  EXPECT_EQ(Occurrences(events, R"("name":"interstitial_impression")"), 1) << events;
  EXPECT_EQ(Occurrences(events, R"("name":"analytics.ad_impression")"), 1) << events;
}

}  // namespace
