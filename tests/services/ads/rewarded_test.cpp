/*
 * Follows a rewarded advertisement from load through tap to reward, with the service's fill rate
 * deciding whether loads succeed. Buttons are tied to placements by a RewardedGameObject, whose
 * reward and failure calls write their names to a shared log. The tests press a button, move game
 * time on, close the advertisement and compare that log. A test has to let a frame or some time
 * pass after building the binder before it presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/RewardedAdUnit.h"
#include "services/ads/RewardedGameObject.h"
#include "tests/services/ads/ads_fixture.h"

namespace {

using Obrix::Ads::Calls;
using Obrix::Ads::RewardedGameObject;
using Obrix::Ads::RewardedPlacement;
using vz::ads::AdService;

class RewardedTest : public ads_test::AdsRun {
 protected:
  void SetUp() override {
    AdsRun::SetUp();
    missed.eventType = "rewarded_missed";
    // Missed impressions go to the recorder, so a test can compare them whole.
    missed.eventStreamProxy = published;
    unit.name = "RewardedAdUnit";
    unit.adUnitId = "rew";
    unit.adImpressionEvent = &rewardedImpression;
    unit.adImpressionMissedEvent = &missed;
    unit.OnEnable();
  }

  // A call that notes its name, owned by the binder as scene calls are.
  Calls Noting(vz::Object& owner, const std::string& what) {
    Calls calls;
    // The list is new, so Count() is 0 and the key comes from lengths: with an empty log,
    // "continue failed" gives 0 + 0 + 15 = 15. "continue reward" gives 15 too, but sits in a
    // separate list.
    calls.Add(&owner, vz::OperationKey::Of(static_cast<int>(calls.Count() + log.size() + what.size())),
              [this, what] { log.push_back(what); });
    return calls;
  }
  vz::Button& Button(const std::string& name) {
    vz::BuildScope scope;
    return vz::CreateGameObject(name).AddComponent<vz::Button>();
  }
  // Placements keep the order given here, which decides who goes first when two share a button.
  RewardedGameObject& Binder(std::vector<std::pair<std::string, vz::Button*>> placements) {
    vz::BuildScope scope;
    auto& binder = vz::CreateGameObject("RewardedGameObject").AddComponent<RewardedGameObject>();
    binder.adUnit = &unit;
    for (auto& [name, button] : placements) {
      binder.placements.push_back(
          RewardedPlacement{name, button, Noting(binder, name + " reward"), Noting(binder, name + " failed")});
    }
    return binder;
  }

  // Declared before the unit that points to it, so it is destroyed after the unit.
  Obrix::Ads::AdImpressionMissedEvent missed;
  Obrix::Ads::RewardedAdUnit unit;
  std::vector<std::string> log;
};

TEST_F(RewardedTest, FailedLoadsBackOff2To64SecondsAndASuccessStartsAgainAt2) {
  SetFillRate(0);
  struct Owner : vz::Object {
  } owner;
  std::vector<float> failures;
  AdService::RewardedReports().loadFailed.Add(
      &owner, vz::OperationKey::Of(1),
      [&](const std::string&, const vz::ads::AdError&) { failures.push_back(vz::Time::time()); });
  StartService();
  // Eight failures have seven gaps: 190 s of waits plus about 0.1 s for each load to fail, some
  // 190.7 s. The run of 191.5 s covers them and ends long before a ninth.
  Seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1.5f);
  ASSERT_EQ(failures.size(), 8u);
  const float expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(failures[i + 1] - failures[i], expected[i] + 0.1f, 0.05f) << i;
  EXPECT_NE(vz::TakeCapturedLog().find("FAILED: No Fill (code 204)"), std::string::npos);

  SetFillRate(1);
  // The wait in progress may be the longest one, 64 s, so the run must outlast it and the load
  // that follows.
  Seconds(64.5f);
  ASSERT_TRUE(AdService::IsRewardedAdReady("rew"));
  EXPECT_EQ(unit.retryAttempts, 0);
  // Set before the close: the advertisement already loaded can still be shown, while the load
  // after it fails.
  SetFillRate(0);
  unit.Show("p");
  AdService::CloseFullScreenAd();  // the close loads the next one, which fails
  failures.clear();
  Seconds(2.5f);
  // The first failure comes about 0.1 s after the close and the second about 2.1 s later, both
  // within 2.5 s. A third would need a further 4 s wait.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NEAR(failures[1] - failures[0], 2.1f, 0.05f);
}

TEST_F(RewardedTest, ATapWithNothingReadyFailsInTheSameFrameAndClearsTheOfferFlags) {
  SetFillRate(0);
  StartService();
  vz::Button& button = Button("Continue");
  Binder({{"continue", &button}});
  Frame();
  // Both flags start as true, otherwise finding them false after the tap would prove nothing.
  Globals::endlessStaminaAdClicked = Globals::goldenHammerAdClicked = true;
  published->events.clear();

  button.Press();
  // No frame runs between the press and these checks, which is what shows that the failure is
  // handled inside the press itself.
  EXPECT_EQ(log, (std::vector<std::string>{"continue failed"}));
  ASSERT_EQ(published->events.size(), 1u);
  EXPECT_EQ(published->events[0],
            (services_test::Published{"rewarded_missed", R"({"placement":"continue","adUnitId":"rew"})"}));
  EXPECT_FALSE(Globals::endlessStaminaAdClicked);
  EXPECT_FALSE(Globals::goldenHammerAdClicked);
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
}

TEST_F(RewardedTest, TheRewardRunsOnlyWhenTheServiceReportsIt) {
  StartService();
  vz::Button& button = Button("Golden Hammer");
  Binder({{"golden", &button}});
  Seconds(0.2f);
  ASSERT_TRUE(AdService::IsRewardedAdReady("rew"));

  button.Press();
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
  // The placement is already on the impression event once the press returns.
  EXPECT_EQ(rewardedImpression.placement, "golden");
  Seconds(0.5f);
  EXPECT_TRUE(log.empty()) << "nothing before the end of the advertisement";
  ASSERT_TRUE(CloseWhenPossible());
  EXPECT_EQ(log, (std::vector<std::string>{"golden reward"}));
}

TEST_F(RewardedTest, AnEarlyCloseRunsNothingAndLoadsTheNextAtOnce) {
  StartService();
  vz::Button& button = Button("Stamina");
  Binder({{"stamina", &button}});
  Seconds(0.2f);
  button.Press();
  Seconds(0.5f);
  AdService::CloseFullScreenAd();  // skipped before the end
  // A quarter of a second is far less than the shortest back-off of 2 s, so being ready here means
  // the load did not wait.
  Seconds(0.25f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(AdService::IsRewardedAdReady("rew"));
}

TEST_F(RewardedTest, TwoPlacementsOnOneButtonShowTheLaterOneFirst) {
  SetFillRate(0);
  StartService();
  vz::Button& shared = Button("Shared");
  Binder({{"first", &shared}, {"second", &shared}});
  Frame();
  shared.Press();
  EXPECT_EQ(log, (std::vector<std::string>{"second failed", "first failed"}));

  // With one advertisement ready the later placement takes it, and its reward is the one kept.
  SetFillRate(1);
  // Long enough for the first back-off of 2 s and the load after it.
  Seconds(2.5f);
  ASSERT_TRUE(AdService::IsRewardedAdReady("rew"));
  log.clear();
  shared.Press();
  // The later placement's show uses up the one advertisement, so the earlier placement finds
  // nothing ready and fails during the same press. That failure must not disturb the reward still
  // pending for the later one.
  EXPECT_EQ(log, (std::vector<std::string>{"first failed"}));
  ASSERT_TRUE(CloseWhenPossible());
  EXPECT_EQ(log, (std::vector<std::string>{"first failed", "second reward"}));
}

TEST_F(RewardedTest, TheCallsOfAnUnloadedSceneNeverRun) {
  StartService();
  vz::Button& button = Button("Offer");
  RewardedGameObject& binder = Binder({{"offer", &button}});
  Seconds(0.2f);
  button.Press();
  // Destroyed while the advertisement is open. The noted calls were added with the binder as their
  // owner, so they must go with it, although the show itself goes on and can be closed.
  vz::Destroy(&binder.gameObject());
  ASSERT_TRUE(CloseWhenPossible());
  EXPECT_TRUE(log.empty());
}

}  // namespace
