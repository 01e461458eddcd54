/*
 * Checks when an interstitial request is let through and when the time trigger fires. The table
 * test calls the rule directly with both of the unit's clocks replaced; most of the others start
 * the service and let simulated seconds pass. There, the end of a timed wait shows in one of three
 * ways: a skipped event when a rule holds, a missed event when nothing is loaded, or OnTimer when
 * an interstitial could be shown. Limits are checked shortly before and after the due time,
 * because waits run in whole frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/services/remote_config_service.h"
#include "tests/services/ads/interstitial_fixture.h"

namespace {

using vz::ads::AdService;

class InterstitialPacingTest : public ads_test::InterstitialRun {
 protected:
  void TearDown() override {
    InterstitialRun::TearDown();
    // The URL is static state of the service and would otherwise still point into this test's
    // scratch folder during the next test.
    vz::services::RemoteConfigService::SetUrl("");
  }
  // The remote configuration service holds these remote keys, fetched and activated.
  void Remote(const std::string& document) {
    using vz::services::RemoteConfigService;
    services_test::WriteFile(sources_ / "config.json", document);
    RemoteConfigService::ResetForTests();
    RemoteConfigService::SetUrl(services_test::FileUrl(sources_ / "config.json"));
    bool fetched = false;
    RemoteConfigService::DefaultInstance()->FetchAndActivateAsync([&](const auto&) { fetched = true; });
    // Pumping until the callback has run also keeps `fetched` alive for as long as it is
    // referenced. The flag says only that an answer came, not what it was, so a test should check
    // the value it expects. A failed ASSERT leaves this helper, not the calling test.
    ASSERT_TRUE(services_test::PumpUntil([&] { return fetched; }));
  }
  // Counts the timer's firings; with `show`, each goes straight on to the timed
  // interstitial, as the countdown does when it ends.
  void CountTimers(bool show) {
    // The count goes up before the show, so a firing is counted even if the request is then
    // refused.
    unit.OnTimer.Add(&timerOwner_, vz::OperationKey::Of(1), [this, show] {
      ++timers;
      if (show) unit.Show("TIME_TRIGGER");
    });
  }
  int timers = 0;

 private:
  struct Owner : vz::Object {
  } timerOwner_;
  services_test::TempDir sources_;
};

TEST_F(InterstitialPacingTest, ThePacingRulesInTheirOrder) {
  struct Case {
    const char* what;
    bool disabled = false;
    bool firstOpen = false;
    double sinceStart = 100;  // real seconds since the application started
    // Seconds since the last close; anything above 1e200 stands for never.
    double sinceShow = std::numeric_limits<double>::infinity();
    double sinceRewarded = std::numeric_limits<double>::infinity();
    bool skipAfterRewarded = false;
    bool skip = false;
    const char* log = "";
  };
  // With a threshold of 30, a case is skipped while the age plus 2 is below 30: 27.9 gives 29.9
  // and skips, 28 gives 30 and passes. When rewarded closes count too, the more recent of the two
  // decides: 50 s and 10 s ago give 10 + 2 = 12, a skip.
  const Case cases[] = {
      {"never shown", false, false, 100, 1e300, 1e300, false, false, ""},
      {"27.9 s after a close", false, false, 100, 27.9, 1e300, false, true, ""},
      {"28 s after a close: 28 + 2 is not below 30", false, false, 100, 28.0, 1e300, false, false, ""},
      {"rewarded 10 s ago, paced against it", false, false, 100, 1e300, 10, true, true, ""},
      {"rewarded 10 s ago, not paced against it", false, false, 100, 1e300, 10, false, false, ""},
      {"rewarded long ago, interstitial recently", false, false, 100, 10, 50, true, true, ""},
      {"disabled skips silently", true, false, 100, 1e300, 1e300, false, true, ""},
      {"first open, 59.9 s in", false, true, 59.9, 1e300, 1e300, false, true,
       "Skipping Interstitial: First Open Delay"},
      {"first open, 60 s in", false, true, 60.0, 1e300, 1e300, false, false, ""},
      {"a later run ignores the first-open delay", false, false, 1, 1e300, 1e300, false, false, ""},
  };
  settings.frequencyThreshold = 30;
  settings.initialDelay = 60;
  const double now = 1000;
  // A clock that stands still makes each age exact, with no frame time added between the setup and
  // the check.
  unit.now = [&] { return At(now); };
  for (const Case& c : cases) {
    settings.disabled = c.disabled;
    unit._isFirstOpen = c.firstOpen;
    unit.skipAfterRewarded = c.skipAfterRewarded;
    unit.realtimeSinceStartup = [&] { return c.sinceStart; };
    // 1e300 seconds would overflow the clock's integer duration, so such ages become the earliest
    // time point, which the rule has to take as never shown.
    auto past = [&](double ago) { return ago > 1e200 ? Clock::time_point::min() : At(now - ago); };
    unit._lastShowTime = past(c.sinceShow);
    unit._lastRewardedTime = past(c.sinceRewarded);
    // Drops what earlier cases logged, so that the search below sees this case alone.
    vz::TakeCapturedLog();
    EXPECT_EQ(unit.ShouldSkip(), c.skip) << c.what;
    const std::string log = vz::TakeCapturedLog();
    if (*c.log) {
      EXPECT_NE(log.find(c.log), std::string::npos) << c.what;
    } else {
      // Also holds for cases that do skip: pacing and the disabled setting leave no such line.
      EXPECT_EQ(log.find("Skipping"), std::string::npos) << c.what;
    }
  }
}

TEST_F(InterstitialPacingTest, AListedSceneSkipsWithItsNameAndTheTimerKeepsOneWait) {
  vz::SceneManager::Register(1, "Game", [] {});
  vz::SceneManager::LoadSceneNow(1);
  // Without this the first-open delay could cause the skips instead of the scene list.
  NotFirstRun();
  settings.skipScenes = {1};
  settings.frequencyThreshold = 30;
  unit.autoShow = true;
  Begin();
  Seconds(10);
  vz::TakeCapturedLog();
  unit.Show("TIME_TRIGGER");  // skipped: it starts a new wait in place of the running one
  EXPECT_NE(vz::TakeCapturedLog().find("Skipping Interstitial On Scene: Game"), std::string::npos);
  Seconds(85);  // up to 95 s: the waits end at 40 and 70, not at 30, 60 or 90
  // The wait after the one ending at 70 would end at 100, past the 95 s reached.
  EXPECT_EQ(Count("skipped", "TIME_TRIGGER_START"), 2);
  // Count looks for the placement within its quotes, so the TIME_TRIGGER_START events are not
  // included.
  EXPECT_EQ(Count("skipped", "TIME_TRIGGER"), 1);
}

TEST_F(InterstitialPacingTest, DisabledSkipsEveryRequestAndTheTimerKeepsCycling) {
  NotFirstRun();
  settings.disabled = true;
  settings.frequencyThreshold = 30;
  unit.autoShow = true;
  Begin();
  unit.Show("shop");
  // Looking at the last event straight after Show, with no frame between, requires the skip to be
  // raised within the call.
  EXPECT_EQ(published->events.back(),
            (services_test::Published{"skipped", R"({"adUnitId":"int","placement":"shop"})"}));
  Seconds(95);
  // Waits end at about 30, 60 and 90 s; the fourth would need 120.
  EXPECT_EQ(Count("skipped", "TIME_TRIGGER_START"), 3);
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
}

// A threshold of nothing, with a rule that skips every request, must not start a new
// wait (and raise an event) every frame.
class TimeTriggerFloor : public ads_test::InterstitialRun, public ::testing::WithParamInterface<float> {};

TEST_P(TimeTriggerFloor, TheTimeTriggerWaitsAtLeastASecondWhateverTheThreshold) {
  NotFirstRun();
  settings.disabled = true;
  settings.frequencyThreshold = GetParam();
  unit.autoShow = true;
  Begin();
  Seconds(10);
  // Waits of one second give about ten events in ten seconds; the margin of one covers frame
  // rounding and the time Begin has already used.
  EXPECT_GE(Count("skipped", "TIME_TRIGGER_START"), 9);
  EXPECT_LE(Count("skipped", "TIME_TRIGGER_START"), 11);
  const std::string log = vz::TakeCapturedLog();
  const std::string line = "error: InterstitialSettings: frequencyThreshold " + vz::LogNumber(GetParam()) +
                           " is below the least wait of the time trigger; it waits 1 s";
  EXPECT_NE(log.find(line), std::string::npos) << log;
  // The first and last match are at the same place only if the line occurs once, although about
  // ten waits were floored.
  EXPECT_EQ(log.find(line), log.rfind(line)) << "logged once: " << log;
}

// Zero, a negative and a tiny positive threshold all lie below the one-second floor.
INSTANTIATE_TEST_SUITE_P(Thresholds, TimeTriggerFloor, ::testing::Values(0.0f, -30.0f, 0.001f));

TEST_F(InterstitialPacingTest, TheFirstRunWaitsTheInitialDelayThenTheThreshold) {
  settings.initialDelay = 60;
  settings.frequencyThreshold = 30;
  unit.autoShow = true;
  int timers = 0;
  struct Owner : vz::Object {
  } owner;
  // Stands in for the countdown: straight to the timed interstitial.
  unit.OnTimer.Add(&owner, vz::OperationKey::Of(1), [&] {
    ++timers;
    unit.Show("TIME_TRIGGER");
  });
  Begin();
  EXPECT_TRUE(unit._isFirstOpen);
  unit.Show("button");
  EXPECT_EQ(Count("skipped", "button"), 1);
  // Begin has already used about 0.3 s, so this stops just short of the 60 s delay and the next
  // second crosses it.
  Seconds(59.5f);
  EXPECT_EQ(timers, 0);
  Seconds(1);
  ASSERT_EQ(timers, 1);
  ASSERT_TRUE(CloseWhenPossible());  // closed at about 61.5 s: the next wait is the threshold
  // Stops a second short of the 30 s threshold counted from the close; the 1.5 s after it go past.
  Seconds(29);
  EXPECT_EQ(timers, 1);
  Seconds(1.5f);
  EXPECT_EQ(timers, 2);
}

TEST_F(InterstitialPacingTest, OnlyTheFirstRunOnADeviceIsAFirstOpen) {
  unit.OnEnable();
  EXPECT_TRUE(unit._isFirstOpen);
  EXPECT_EQ(vz::PlayerPrefs::GetInt(Obrix::Ads::InterstitialAdUnit::kFirstOpenKey), 1);
  vz::PlayerPrefs::Close();  // saved at once: the next run finds it
  vz::PlayerPrefs::Open(data_ / "prefs.sqlite");
  // A new unit is needed because the first one already holds its answer; only the reopened store
  // links the two.
  Obrix::Ads::InterstitialAdUnit nextRun;
  nextRun.OnEnable();
  EXPECT_FALSE(nextRun._isFirstOpen);
}

TEST_F(InterstitialPacingTest, TheSceneTriggerSkipsTheStartUpSceneAndNamesTheOthers) {
  vz::SceneManager::Register(0, "Startup", [] {});
  vz::SceneManager::Register(1, "Game", [] {});
  vz::SceneManager::LoadSceneNow(0);
  NotFirstRun();
  unit.sceneTrigger = {true, true};
  Begin();
  // Clears what the start raised, so that the empty check below speaks for the scene change alone.
  published->events.clear();
  // This change leaves the start-up scene and asks for nothing, while the next one leaves Game and
  // does ask: the scene being left decides, and gives the placement its name.
  vz::SceneManager::LoadScene(1);
  Frame();
  EXPECT_TRUE(published->events.empty()) << "no request for the start-up scene";
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
  vz::SceneManager::LoadScene(1);
  Frame();
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
  EXPECT_EQ(interstitialImpression.placement, "SCENE_TRANSITION_Game");
}

TEST_F(InterstitialPacingTest, NothingReadyRaisesTheMissedEventAndTheTimerRests) {
  NotFirstRun();
  SetFillRate(0);
  settings.frequencyThreshold = 30;
  unit.autoShow = true;
  Begin();
  Seconds(31);
  EXPECT_EQ(Count("missed", "TIME_TRIGGER_START"), 1);
  // Had the miss begun a new wait, others would have ended near 60 and 90 s and raised the count.
  Seconds(70);
  EXPECT_EQ(Count("missed", "TIME_TRIGGER_START"), 1) << "no new wait after a miss";
  EXPECT_GE(unit.retryAttempts, 3) << "the failed loads back off and go on";
  EXPECT_EQ(vz::TakeCapturedLog().find("FAILED"), std::string::npos) << "interstitial failures are not logged";
}

// The first wait starts at the service's start with the pacing settings as the asset
// holds them; their remote values, loaded right after, pace every later one.
TEST_F(InterstitialPacingTest, TheFirstTimedWaitKeepsTheAssetsThresholdAndLaterOnesTakeTheRemoteOne) {
  // The key is the settings object's name, an underscore and the field's name. It has to be
  // fetched before Begin, since the unit takes remote values when the service starts.
  Remote(R"({"InterstitialSettings_frequencyThreshold": 50})");
  NotFirstRun();
  settings.frequencyThreshold = 30;
  unit.autoShow = true;
  CountTimers(true);
  Begin();
  EXPECT_EQ(settings.frequencyThreshold, 50.0f) << "the remote value arrived";
  Seconds(29.5f);
  EXPECT_EQ(timers, 0);
  Seconds(1.0f);
  ASSERT_EQ(timers, 1);
  ASSERT_TRUE(CloseWhenPossible());  // closed at about 31.5 s
  // Past the asset's 30 s but short of the remote 50, so a wait still using the old threshold
  // would have fired by now.
  Seconds(48.5f);
  EXPECT_EQ(timers, 1);
  Seconds(1.5f);
  EXPECT_EQ(timers, 2);
}

// A closed rewarded advertisement holds interstitials back as a closed interstitial would,
// and the time trigger counts its whole wait again from that close.
TEST_F(InterstitialPacingTest, AClosedRewardedAdvertisementPacesInterstitialsAndRestartsTheTimer) {
  NotFirstRun();
  settings.frequencyThreshold = 30;
  unit.autoShow = true;
  unit.skipAfterRewarded = true;
  // Only counts: an interstitial shown here would add a close of its own and move the next wait.
  CountTimers(false);
  Begin();
  Seconds(20.0f);
  // Loaded and shown through the service directly, so the unit can learn of the close only from
  // the service.
  AdService::LoadRewardedAd("rew");
  Seconds(0.2f);
  AdService::ShowRewardedAd("rew");
  ASSERT_TRUE(CloseWhenPossible());  // closed at about 21.5 s
  Seconds(10.0f);
  unit.Show("button");
  EXPECT_EQ(Count("skipped", "button"), 1) << "ten seconds after the rewarded close";
  // About 31.5 s have passed, beyond the 30 s at which the first wait was due.
  EXPECT_EQ(timers, 0) << "the wait that began at the start was replaced";
  Seconds(19.0f);
  EXPECT_EQ(timers, 0);
  Seconds(1.5f);
  EXPECT_EQ(timers, 1) << "thirty seconds after the rewarded close";
}

}  // namespace
