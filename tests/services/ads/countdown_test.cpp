/*
 * Runs an on-screen countdown from the unit's timer signal to the timed interstitial, in simulated
 * time. Build makes an inactive countdown panel and a binder that knows both the panel and the
 * unit. Raising OnTimer activates the panel, and once the count has run out an advertisement with
 * the placement TIME_TRIGGER is on screen. The tests raise OnTimer by hand, after the built scene
 * has had at least one frame. The last test takes the binder's other path, from a pressed button
 * to a request for a placement.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "services/ads/CountdownToAd.h"
#include "services/ads/InterstitialGameObject.h"
#include "tests/services/ads/interstitial_fixture.h"

namespace {

using Obrix::Ads::CountdownToAd;
using Obrix::Ads::InterstitialGameObject;
using vz::ads::AdService;

// The scene's countdown (inactive, a slider and a counter label) and the binder that
// shows it when the unit's timer fires.
class CountdownTest : public ads_test::InterstitialRun {
 protected:
  // Plain pointers into the scene, which owns the objects, so they hold only until that scene is
  // replaced.
  struct Scene {
    CountdownToAd* countdown;
    InterstitialGameObject* binder;
  };
  Scene Build(int seconds) {
    vz::BuildScope scope;
    vz::RectTransform& panel = vz::CreateUIObject("Countdown", nullptr);
    vz::CreateUIObject("Bar", panel).gameObject().AddComponent<vz::Slider>();
    vz::CreateUIObject("Caption", panel).gameObject().AddComponent<vz::Text>();
    vz::CreateUIObject("Counter", panel).gameObject().AddComponent<vz::Text>();
    auto& countdown = panel.gameObject().AddComponent<CountdownToAd>();
    countdown.time = seconds;
    countdown.adUnit = &unit;
    panel.gameObject().SetActive(false);
    auto& binder = vz::CreateGameObject("InterstitialGameObject").AddComponent<InterstitialGameObject>();
    binder.adUnit = &unit;
    binder.timer = &panel.gameObject();
    return {&countdown, &binder};
  }
  void SetUp() override {
    InterstitialRun::SetUp();
    NotFirstRun();
    settings.frequencyThreshold = 30;
    Begin();
  }
  std::string Counter(const Scene& s) const { return s.countdown->counterText ? s.countdown->counterText->text : "?"; }
};

TEST_F(CountdownTest, ThreeTwoOneThenZeroForATenthThenTheTimedInterstitial) {
  Scene s = Build(3);
  Frame();
  unit.OnTimer.Raise();
  ASSERT_TRUE(s.countdown->gameObject().activeSelf());
  // Caption is a Text as well and is created before Counter, so this passes only if the last label
  // is the one picked.
  EXPECT_EQ(s.countdown->counterText, &*s.countdown->gameObject().GetComponentsInChildren<vz::Text>().back());
  EXPECT_TRUE(AdService::IsMediationDebuggerShowing()) << "one debugger screen per slider found";
  AdService::CloseMediationDebugger();
  // The waits add up to 0.5, 1.5, 2.5 and 3.03 s. The first three samples fall in the middle of a
  // second, where frame rounding cannot change the label; the last falls in the tenth that zero
  // stays up, and the next wait ends at 3.13 s, past it.
  const std::pair<float, const char*> seen[] = {{0.5f, "3"}, {1.0f, "2"}, {1.0f, "1"}, {0.53f, "0"}};
  for (auto [wait, shown] : seen) {
    Seconds(wait);
    EXPECT_EQ(Counter(s), shown);
  }
  EXPECT_NEAR(s.countdown->slider->value(), 1.0f, 0.02f);
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
  Seconds(0.1f);
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
  EXPECT_EQ(interstitialImpression.placement, "TIME_TRIGGER");
  EXPECT_FALSE(s.countdown->gameObject().activeSelf());
}

TEST_F(CountdownTest, AZeroSecondCountdownShowsZeroAndAsksAfterATenth) {
  Scene s = Build(0);
  Frame();
  unit.OnTimer.Raise();
  Frame();
  EXPECT_EQ(Counter(s), "0");
  EXPECT_FALSE(AdService::IsFullScreenAdShowing());
  Seconds(0.1f);
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
}

TEST_F(CountdownTest, TheTimerFiringDuringACountdownChangesNothing) {
  Scene s = Build(3);
  Frame();
  unit.OnTimer.Raise();
  // At 1.5 s a count from 3 reads 2. Had the second raise restarted it, the label would read 3
  // here and 2 a second later.
  Seconds(1.5f);
  unit.OnTimer.Raise();
  Frame();
  EXPECT_EQ(Counter(s), "2");
  Seconds(1);
  EXPECT_EQ(Counter(s), "1");
}

TEST_F(CountdownTest, AfterAReloadOnlyTheNewSceneHearsTheTimer) {
  Scene latest{};
  vz::SceneManager::Register(1, "Game", [&] { latest = Build(3); });
  for (int load = 0; load < 3; ++load) {
    vz::SceneManager::LoadScene(1);
    Frame();
    Frame();
  }
  // The unit outlives the scenes, so a binder that stayed subscribed after its scene was replaced
  // would make this 2 or 3.
  EXPECT_EQ(unit.OnTimer.Count(), 1u);
  unit.OnTimer.Raise();
  EXPECT_TRUE(latest.countdown->gameObject().activeSelf());
}

// Bound from the last placement to the first: on a shared button the later one asks
// first and takes the interstitial; the earlier one then finds none ready.
TEST_F(CountdownTest, BoundButtonsAskForTheirPlacementsTheLaterOneFirst) {
  Scene s = Build(3);
  vz::Button* shared = nullptr;
  {
    vz::BuildScope scope;
    shared = &vz::CreateGameObject("Shop").AddComponent<vz::Button>();
  }
  s.binder->placements = {{"first", shared}, {"second", shared}};
  Frame();
  ASSERT_TRUE(AdService::IsInterstitialReady("int"));
  shared->Press();
  EXPECT_TRUE(AdService::IsFullScreenAdShowing());
  EXPECT_EQ(interstitialImpression.placement, "second");
  EXPECT_EQ(Count("missed", "first"), 1);
  EXPECT_EQ(Count("missed", "second"), 0);
}

}  // namespace
