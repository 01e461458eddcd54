/*
 * Tests the advertisement service against real-time waits, from the SDK key and initialisation to
 * loading, full-screen shows, banners, the mediation debugger and a run without a screen. The
 * fixture turns the reports into lines of text in heard, so a test can compare content and order
 * in one list. The usual path is Start, then Ready for a unit, then a show, then WatchToEnd.
 * Options changed by a test are handed over with another Configure call, and waits that should see
 * a result are a little longer than the configured times.
 */
#include "platform/ads/ad_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/frame_loop.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using vz::ads::AdError;
using vz::ads::AdInfo;
using vz::ads::AdService;
using vz::ads::AdServiceOptions;
using vz::ads::Reward;

// A key of valid form has 86 characters, and letters, digits, - and _ are accepted; the tests of
// bad keys vary the length and the last character.
const std::string kKey(86, 'k');

// A fresh service with short, fixed waits; every handler records what it heard.
class AdServiceTest : public test_support::EngineTest {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    vz::SetLogCapture(true);
    options.fillRate = 1;
    options.initializeSeconds = 0.1f;
    // Equal limits make the latency a fixed 0.5 s, so the tests can look shortly before and after
    // it.
    options.loadSecondsMin = options.loadSecondsMax = 0.5f;
    options.interstitialSeconds = 1;
    options.rewardedSeconds = 2;
    options.testDevice = true;
    AdService::Configure(options);
    Listen(AdService::InterstitialReports(), "inter");
    Listen(AdService::RewardedReports(), "rewarded");
    Listen(AdService::BannerReports(), "banner");
    AdService::OnRewardReceived().Add(
        &owner_, vz::OperationKey::Of(&heard),
        [this](const std::string& id, const Reward&, const AdInfo&) { heard.push_back("reward " + id); });
  }
  void TearDown() override {
    EngineFixture::TearDown();
    vz::SetLogCapture(false);
  }

  void Listen(vz::ads::FormatReports& r, const std::string& tag) {
    // Builds a handler for one kind of report. Tag and name are captured by value because the
    // handlers outlive this call; a placement is added where there is one, as in "inter displayed
    // i @menu".
    auto note = [this, tag](const std::string& what) {
      return [this, tag, what](const std::string& id, const AdInfo& ad) {
        heard.push_back(tag + " " + what + " " + id + (ad.placement.empty() ? "" : " @" + ad.placement));
      };
    };
    r.loaded.Add(&owner_, vz::OperationKey::Of(1), note("loaded"));
    r.displayed.Add(&owner_, vz::OperationKey::Of(2), note("displayed"));
    r.hidden.Add(&owner_, vz::OperationKey::Of(3), note("hidden"));
    r.revenuePaid.Add(&owner_, vz::OperationKey::Of(4), note("revenue"));
    r.loadFailed.Add(&owner_, vz::OperationKey::Of(5), [this, tag](const std::string& id, const AdError& e) {
      heard.push_back(tag + " failed " + id + " " + e.description());
    });
  }

  void Start() {
    AdService::SetSdkKey(kKey);
    AdService::Initialize();
    // Initialisation takes 0.1 s. A failing ASSERT in this helper leaves just the helper, not the
    // test that called it.
    Seconds(0.2f);
    ASSERT_TRUE(AdService::IsInitialized());
  }
  // The service's waits are counted in whole frames of real time here.
  static void Seconds(float s) { RealSeconds(s); }
  // Loads one advertisement of the unit and waits for it.
  void Ready(const std::string& id, bool rewarded) {
    rewarded ? AdService::LoadRewardedAd(id) : AdService::LoadInterstitial(id);
    // Longer than the 0.5 s latency. The load report is then cleared, so a list checked afterwards
    // starts with the show.
    Seconds(0.6f);
    ASSERT_TRUE(rewarded ? AdService::IsRewardedAdReady(id) : AdService::IsInterstitialReady(id));
    heard.clear();
  }
  void WatchToEnd(float seconds) {
    // The extra 0.1 s lets the countdown finish; the frame after the press lets the hidden report
    // arrive.
    Seconds(seconds + 0.1f);
    ASSERT_NE(AdService::CloseButtonOnScreen(), nullptr);
    AdService::CloseButtonOnScreen()->Press();
    Frame();
  }

  struct Owner : vz::Object {
  } owner_;
  AdServiceOptions options;
  std::vector<std::string> heard;
};

TEST_F(AdServiceTest, TheInitialisationReportComesOnceAndLaterSubscribersMissIt) {
  int early = 0, late = 0;
  AdService::OnSdkInitialized().Add(&owner_, vz::OperationKey::Of(&early), [&] { ++early; });
  AdService::SetSdkKey(kKey);
  AdService::Initialize();
  EXPECT_EQ(early, 0) << "never inside the call";
  Seconds(0.2f);
  EXPECT_EQ(early, 1);
  AdService::OnSdkInitialized().Add(&owner_, vz::OperationKey::Of(&late), [&] { ++late; });
  // The service is already initialised, so this call brings no second report, and the late
  // subscriber is not told about the first.
  AdService::Initialize();
  Seconds(1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 0);
}

TEST_F(AdServiceTest, AMissingOrMalformedKeyKeepsTheServiceOffAndIsNeverLogged) {
  const std::string almost = std::string(85, 'x') + "!";
  // No key, one character short, one too long, and the right length with a character that is not
  // allowed.
  for (const std::string& key : {std::string(), std::string(85, 'x'), std::string(87, 'x'), almost}) {
    AdService::ResetForTests();
    AdService::Configure(options);
    vz::TakeCapturedLog();
    AdService::SetSdkKey(key);
    AdService::Initialize();
    Seconds(0.3f);
    EXPECT_FALSE(AdService::IsInitialized()) << key.size();
    const std::string log = vz::TakeCapturedLog();
    EXPECT_NE(log.find("SDK key"), std::string::npos);
    // A prefix is enough to catch a shortened key in the log.
    if (!key.empty()) {
      EXPECT_EQ(log.find(key.substr(0, 20)), std::string::npos) << "the key leaked into the log";
    }
  }
  EXPECT_TRUE(AdService::HasValidSdkKey("A-z_09" + std::string(80, 'q')));
}

TEST_F(AdServiceTest, LoadsAnswerAfterTheirLatencyFilledOrNoFill) {
  Start();
  AdService::LoadInterstitial("i");
  AdService::LoadInterstitial("i");  // a second load while one runs changes nothing
  // 0.4 s is before the 0.5 s latency ends and 0.2 s more is after it; two load calls then give
  // one report.
  Seconds(0.4f);
  EXPECT_TRUE(heard.empty());
  Seconds(0.2f);
  EXPECT_EQ(heard, (std::vector<std::string>{"inter loaded i"}));
  EXPECT_TRUE(AdService::IsInterstitialReady("i"));
  EXPECT_FALSE(AdService::IsRewardedAdReady("r"));

  // With a fill rate of 0 the load still takes its latency but answers with a failure, and the
  // running service takes the new options without a restart.
  options.fillRate = 0;
  AdService::Configure(options);
  heard.clear();
  AdService::LoadRewardedAd("r");
  Seconds(0.6f);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded failed r No Fill (code 204)"}));
  EXPECT_FALSE(AdService::IsRewardedAdReady("r"));
}

TEST_F(AdServiceTest, TheSameSeedGivesTheSameFillsAndRevenues) {
  // Loads may now fail and the latencies vary, so the runs agree just if the service draws the
  // same sequence after each reset.
  options.fillRate = 0.5;
  options.loadSecondsMin = 0.1f;
  options.loadSecondsMax = 0.9f;
  std::vector<std::string> runs[2];
  for (auto& run : runs) {
    AdService::ResetForTests();
    AdService::Configure(options);
    Listen(AdService::InterstitialReports(), "inter");
    Start();
    std::vector<double> revenue;
    AdService::InterstitialReports().loaded.Add(
        &owner_, vz::OperationKey::Of(&revenue),
        [&](const std::string&, const AdInfo& ad) { revenue.push_back(ad.revenue); });
    for (int i = 0; i < 12; ++i) {
      AdService::LoadInterstitial("u" + std::to_string(i));
      // Past the longest latency, 0.9 s, so each load is answered before the next begins.
      Seconds(1);
    }
    run = heard;
    for (double r : revenue) run.push_back(std::to_string(r));
    heard.clear();
  }
  EXPECT_EQ(runs[0], runs[1]);
  // At least one failure has to occur, otherwise equal runs would say little about the fills.
  EXPECT_NE(std::count_if(runs[0].begin(), runs[0].end(),
                          [](const std::string& s) { return s.find("failed") != std::string::npos; }),
            0);
}

TEST_F(AdServiceTest, AnInterstitialCoversTheScreenPausesTheGameAndReportsItsPlacement) {
  Start();
  Ready("i", false);
  // A scale other than 1 shows that closing restores the earlier value instead of setting the
  // default.
  vz::Time::set_timeScale(0.6f);
  AdService::ShowInterstitial("i", "menu");
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
  EXPECT_EQ(vz::Time::timeScale(), 0.0f);
  EXPECT_FALSE(AdService::IsInterstitialReady("i")) << "a shown advertisement is used up";
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"inter displayed i @menu", "inter revenue i @menu"}));
  auto canvases = vz::Canvas::rootCanvases();
  ASSERT_FALSE(canvases.empty());
  EXPECT_GE(canvases.back()->sortingOrder, 1000) << "drawn over the game's own canvases";

  // 0.8 s plus the frame lies inside the 1 s countdown; WatchToEnd adds 0.3 s and passes it,
  // though the time scale is 0.
  Seconds(0.8f);
  EXPECT_EQ(AdService::CloseButtonOnScreen(), nullptr) << "no close before the countdown ends";
  heard.clear();
  WatchToEnd(0.2f);
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
  EXPECT_EQ(vz::Time::timeScale(), 0.6f);
  EXPECT_EQ(heard, (std::vector<std::string>{"inter hidden i @menu"}));
}

TEST_F(AdServiceTest, ARewardedAdvertisementRewardsOnlyWhenWatchedToTheEnd) {
  Start();
  Ready("r", true);
  AdService::ShowRewardedAd("r");
  WatchToEnd(2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"rewarded displayed r", "rewarded revenue r", "reward r", "rewarded hidden r"}));

  Ready("r", true);
  AdService::ShowRewardedAd("r");
  Seconds(1);
  AdService::CloseFullScreenAd();  // the skip button
  // Past the full 2 s, so a reward that came late after the skip would be heard.
  Seconds(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"rewarded displayed r", "rewarded revenue r", "rewarded hidden r"}));
}

TEST_F(AdServiceTest, AShowWithNothingLoadedOrOverAnotherIsIgnored) {
  Start();
  AdService::ShowInterstitial("nothing", "p");
  Ready("a", false);
  AdService::LoadRewardedAd("b");
  Seconds(0.6f);
  // The first show takes the screen; the second is ignored and must not use up the loaded unit.
  AdService::ShowInterstitial("a", "p");
  AdService::ShowRewardedAd("b");
  EXPECT_TRUE(AdService::IsRewardedAdReady("b")) << "still ready for later";
  Seconds(0.1f);
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(),
                          [](const std::string& s) { return s.find("displayed") != std::string::npos; }),
            1);
}

TEST_F(AdServiceTest, ABannerAppearsAtTheBottomInItsColourOnceLoaded) {
  AdService::CreateBanner("b", vz::ads::BannerPosition::BottomCenter);
  EXPECT_NE(vz::TakeCapturedLog().find("before the service was initialised"), std::string::npos);
  Start();
  AdService::ShowBanner("never created");
  EXPECT_FALSE(AdService::IsBannerShowing("never created"));
  AdService::CreateBanner("b", vz::ads::BannerPosition::BottomCenter);
  AdService::SetBannerBackgroundColor("b", vz::Color(0.2f, 0.3f, 0.4f, 1));
  // The request is kept: the banner appears once the load completes, without a second call.
  AdService::ShowBanner("b");
  EXPECT_FALSE(AdService::IsBannerShowing("b")) << "not before it has loaded";
  Seconds(0.6f);
  ASSERT_TRUE(AdService::IsBannerShowing("b"));
  vz::GameObject* strip = vz::GameObject::Find("Strip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetComponent<vz::Image>()->color, vz::Color(0.2f, 0.3f, 0.4f, 1));
  Frame();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "banner revenue b"), 1);
  AdService::HideBanner("b");
  Frame();
  EXPECT_FALSE(AdService::IsBannerShowing("b"));
}

TEST_F(AdServiceTest, TheMediationDebuggerListsTheUnitsAndCloses) {
  Start();
  Ready("inter-unit", false);
  AdService::ShowMediationDebugger();
  ASSERT_TRUE(AdService::IsMediationDebuggerShowing());
  bool listed = false;
  for (vz::Text* t : vz::FindObjectsOfType<vz::Text>()) listed |= t->text.find("inter-unit") != std::string::npos;
  EXPECT_TRUE(listed);
  ASSERT_NE(AdService::CloseButtonOnScreen(), nullptr);
  AdService::CloseButtonOnScreen()->Press();
  Frame();
  EXPECT_FALSE(AdService::IsMediationDebuggerShowing());
}

TEST_F(AdServiceTest, OnAPlayersMachineTheDebuggerNeverCoversTheGame) {
  // The test device flag is what admits the debugger; with it set, the same call opens the
  // debugger in the test above.
  options.testDevice = false;
  AdService::Configure(options);
  Start();
  AdService::ShowMediationDebugger();
  Frame();
  EXPECT_FALSE(AdService::IsMediationDebuggerShowing());
}

}  // namespace

namespace {

TEST_F(AdServiceTest, WithNoScreenAnAdvertisementRunsOutClosesItselfAndLeavesTheWorldAlone) {
  options.headlessSeconds = 0.25f;
  AdService::Configure(options.Headless());
  Start();
  Ready("r", true);
  AdService::CreateBanner("b", vz::ads::BannerPosition::BottomCenter);
  AdService::ShowBanner("b");
  Seconds(0.3f);
  // Counted with the banner already showing, so the comparison below covers the full-screen
  // advertisement and the debugger.
  const std::size_t objects = vz::World::objectCount();
  EXPECT_TRUE(AdService::IsBannerShowing("b"));

  AdService::ShowRewardedAd("r");
  AdService::ShowMediationDebugger();
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
  EXPECT_FALSE(AdService::IsMediationDebuggerShowing());
  EXPECT_EQ(vz::World::objectCount(), objects) << "nothing drawn, nothing made";
  heard.clear();
  // Without a screen the show lasts 0.25 s instead of 2 s and counts as watched: the reward comes
  // and no button is pressed.
  Seconds(0.3f);
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"rewarded displayed r", "rewarded revenue r", "reward r", "rewarded hidden r"}));
}

}  // namespace
