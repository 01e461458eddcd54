// Pop-ins, the pulse and the tap-to-play swell: what each does to its object's scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "interface/effects/ImageScaleIncreaseUI.h"
#include "interface/effects/LevelProcessSliderImageScaleIncreaseUI.h"
#include "interface/effects/TapToPlay.h"
#include "interface/effects/UIElementBoing.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;

namespace {

class ScaleEffectTest : public interface_test::SceneTest {
 protected:
  // An inactive object carrying T, so that each test chooses when it is enabled.
  template <class T>
  T& Make(Vector3 scale = {1, 1, 1}) {
    BuildScope scope;
    GameObject& go = CreateGameObject("Element");
    // Set before the component is added, so an effect that remembers its object's own scale finds
    // the one the test asked for.
    go.transform().set_localScale(scale);
    T& t = go.AddComponent<T>();
    go.SetActive(false);
    return t;
  }
  // Reads x alone, which is enough for an even scale; tests that care about z read it themselves.
  static float S(const Component& c) { return c.transform().localScale().x; }
};

TEST_F(ScaleEffectTest, APopInGrowsFromNothingOverOneAndAHalfSecondsAndADisableLeavesItWhereItStands) {
  ImageScaleIncreaseUI& pop = Make<ImageScaleIncreaseUI>({3, 3, 3});
  pop.gameObject().SetActive(true);
  // No frame has run yet, so the enable itself must drop the scale from 3 to 0; otherwise the
  // object would flash at full size.
  EXPECT_EQ(pop.transform().localScale(), Vector3(0, 0, 0));
  Seconds(0.75f);
  // A steady growth would stand at about 0.5 halfway through, so a larger value means that the
  // pop-in starts fast and slows down.
  const float half = S(pop);
  EXPECT_GT(half, 0.5f);
  EXPECT_LT(half, 1.0f);
  pop.gameObject().SetActive(false);
  Seconds(1.0f);
  EXPECT_EQ(S(pop), half) << "killed, not completed";
  pop.gameObject().SetActive(true);
  EXPECT_EQ(S(pop), 0.0f);
  Seconds(1.6f);
  EXPECT_EQ(pop.transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(ScaleEffectTest, TheDelayedPopInWaitsRealTimeButGrowsOnlyInGameTime) {
  auto& pop = Make<Zerv::UI::LevelProcessSlider::ImageScaleIncreaseUI>();
  pop.delay = 1.0f;
  // Stopping game time before the enable separates the two clocks: the 1 s delay still runs out,
  // but the tween it starts stands at 0 until the scale is 1 again.
  Time::set_timeScale(0.0f);
  pop.gameObject().SetActive(true);
  Seconds(1.1f);
  EXPECT_TRUE(pop._tween.IsActive()) << "started after 1 s of real time";
  EXPECT_EQ(S(pop), 0.0f) << "but makes no progress while paused";
  Time::set_timeScale(1.0f);
  Seconds(0.75f);
  EXPECT_GT(S(pop), 0.5f);
  Seconds(0.8f);
  EXPECT_EQ(S(pop), 1.0f);
}

TEST_F(ScaleEffectTest, DisablingTheDelayedPopInResetsItButItsPendingCallStillStartsAPopIn) {
  auto& pop = Make<Zerv::UI::LevelProcessSlider::ImageScaleIncreaseUI>({2, 2, 2});
  pop.delay = 0.5f;
  pop.duration = 0.5f;
  pop.gameObject().SetActive(true);
  Seconds(0.25f);
  pop.gameObject().SetActive(false);
  EXPECT_EQ(S(pop), 0.0f);
  Seconds(0.2f);
  EXPECT_EQ(S(pop), 0.0f);
  // The call set at the enable is due at 0.5 s and its growth lasts until 1.0 s. This wait ends at
  // 1.05 s, so the scale reaches 1 although the object has been inactive since 0.25 s.
  Seconds(0.6f);
  EXPECT_EQ(S(pop), 1.0f);

  // A disable in the middle of the growth kills it and goes back to nothing.
  pop.gameObject().SetActive(true);
  // 0.5 s of delay and half of the 0.5 s growth.
  Seconds(0.75f);
  ASSERT_GT(S(pop), 0.0f);
  pop.gameObject().SetActive(false);
  EXPECT_EQ(S(pop), 0.0f);
  EXPECT_FALSE(pop._tween.IsActive());
}

TEST_F(ScaleEffectTest, ThePulseSwingsAboutOneWhateverTheObjectsScaleAndGivesItBackWhenDisabled) {
  for (bool twin : {false, true}) {
    // One base reference serves both classes, so the twin is held to the same limits and the same
    // period.
    Zerv::UI::UIElementBoing& boing = twin ? Make<Zerv::UI::LevelProcessSlider::UIElementBoing>({2, 2, 2})
                                           : Make<Zerv::UI::UIElementBoing>({2, 2, 2});
    boing.gameObject().SetActive(true);
    // Both start outside the swing of 1 to 2.25, so the first frame replaces them.
    float low = 10.0f, high = 0.0f;
    int highest = 0;
    for (int frame = 1; frame <= 200; ++frame) {  // a little over π seconds
      Frames(1);
      low = std::min(low, S(boing));
      if (S(boing) > high) high = S(boing), highest = frame;
    }
    EXPECT_NEAR(low, 1.0f, 0.02f) << twin;
    EXPECT_NEAR(high, 2.25f, 0.001f) << twin;
    // The peak comes a quarter of 2π in, at about 1.57 s or frame 94; two frames either way are
    // allowed.
    EXPECT_NEAR(highest, std::numbers::pi / 2 * 60, 2.0) << "one swing every π s; " << twin;
    EXPECT_EQ(boing.transform().localScale().z, boing.transform().localScale().x) << twin;
    boing.gameObject().SetActive(false);
    EXPECT_EQ(boing.transform().localScale(), Vector3(2, 2, 2)) << twin;
  }
}

TEST_F(ScaleEffectTest, DisablingOnlyThePulseComponentStopsItToo) {
  auto& boing = Make<Zerv::UI::UIElementBoing>({2, 2, 2});
  boing.gameObject().SetActive(true);
  Seconds(0.5f);
  // The object stays active here, so giving the scale back has to hang on the component's own
  // disable.
  boing.set_enabled(false);
  Seconds(0.5f);
  EXPECT_EQ(boing.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(ScaleEffectTest, TapToPlaySwellsFlatToOnePointOneFiveAndBackEverySecondWithoutEnd) {
  TapToPlay& tap = Make<TapToPlay>();
  tap.gameObject().SetActive(true);
  Frames(1);
  Seconds(1.0f);
  EXPECT_NEAR(S(tap), 1.15f, 1e-3f);
  EXPECT_NEAR(tap.transform().localScale().z, 0.0f, 1e-3f);
  Seconds(1.0f);
  EXPECT_NEAR(S(tap), 1.0f, 1e-3f);
  EXPECT_NEAR(tap.transform().localScale().z, 1.0f, 1e-3f);
  // 11 s in all: the swell peaks at odd seconds and is back at even ones.
  Seconds(9.0f);
  EXPECT_NEAR(S(tap), 1.15f, 1e-3f) << "still looping";
}

}  // namespace
