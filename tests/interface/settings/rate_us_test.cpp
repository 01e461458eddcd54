// The rate-us pop-up over a run of scenes: every third win, until the store page is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/settings/RateUsPanelController.h"
#include "platform/services/open_url.h"
#include "tests/interface/interface_fixture.h"

using namespace vz;

namespace {

// A run is played by rebuilding the world for each scene while the win count in Globals::forRateUs
// and the stored rfRated carry over. Scene starts the controller, whose start step decides on the
// pop-up, and SceneWithWins then raises wins that only a later scene can act on.
class RateUsTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The comma expression records the address and then yields true as the opener's result, so no
    // real page is opened.
    services::Url::SetOpenerForTests([this](const std::string& url) { return opened_.push_back(url), true; });
  }
  void TearDown() override {
    // The opener captures this fixture, so it has to go before the fixture does.
    services::Url::SetOpenerForTests(nullptr);
    SceneTest::TearDown();
  }
  // A game scene: the hub and the controller with its pop-up, started.
  RateUsPanelController& Scene() {
    // Resetting ends the previous scene, so a controller reference from an earlier call must not
    // be used after this one.
    World::Reset();
    RateUsPanelController* c = nullptr;
    {
      BuildScope scope;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      c = &CreateGameObject("Rate Us").AddComponent<RateUsPanelController>();
      c->popUpGO = &CreateGameObject("Rate Us Pop Up", &c->transform());
    }
    Frames(1);
    return *c;
  }
  // Plays a scene won `wins` times; true when it opened with the pop-up.
  bool SceneWithWins(int wins) {
    RateUsPanelController& c = Scene();
    // The answer is read before any win is raised, because this scene's wins count only towards a
    // later start.
    const bool asked = c.popUpGO->activeSelf();
    if (asked) c.ExitButton();
    for (int i = 0; i < wins; ++i) ZervEvents::GameSuccess.Raise();
    return asked;
  }
  std::vector<std::string> opened_;
};

TEST_F(RateUsTest, AStartStepAsksOnlyWhenExactlyThreeWinsWereCountedAndNothingIsRated) {
  struct Case {
    int rated, count;
    bool asks;
    int countAfter;
  };
  // The count is compared for equality: 4 does not ask and stays 4. Only an ask resets it to 0,
  // and a rated game leaves its 3 untouched.
  const Case cases[] = {{0, 3, true, 0}, {0, 2, false, 2}, {0, 4, false, 4}, {0, 0, false, 0}, {1, 3, false, 3}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("rfRated", c.rated);
    Globals::forRateUs = c.count;
    RateUsPanelController& controller = Scene();
    const std::string what = "rated " + std::to_string(c.rated) + ", count " + std::to_string(c.count);
    EXPECT_EQ(controller.popUpGO->activeSelf(), c.asks) << what;
    EXPECT_EQ(Globals::forRateUs, c.countAfter) << what;
    EXPECT_EQ(controller.rated, c.rated) << what;
  }
}

TEST_F(RateUsTest, ARunOfOneWinPerSceneIsAskedAfterEveryThirdWinAndLaterStoresNothing) {
  std::vector<int> askedAtScene;
  for (int scene = 0; scene < 10; ++scene) {
    if (SceneWithWins(1)) askedAtScene.push_back(scene);
  }
  // Scenes 0 to 2 bring the count to 3, so scene 3 asks, resets it to 0 and adds its own win.
  // Scenes 4 and 5 make it 3 again for scene 6, and scene 9 follows the same way.
  EXPECT_EQ(askedAtScene, (std::vector<int>{3, 6, 9}));
  EXPECT_FALSE(PlayerPrefs::HasKey("rfRated"));
  EXPECT_TRUE(opened_.empty());
}

TEST_F(RateUsTest, TwoWinsInOneSceneCarryTheCountPastThreeAndTheAskDoesNotComeAgainThatRun) {
  EXPECT_FALSE(SceneWithWins(2));
  EXPECT_FALSE(SceneWithWins(2));  // the count goes 2 -> 4 inside this scene
  // The count is already 4 and goes up by one per scene to 10, so no later start finds exactly 3.
  for (int scene = 0; scene < 6; ++scene) EXPECT_FALSE(SceneWithWins(1)) << scene;
  EXPECT_EQ(Globals::forRateUs, 10);
}

TEST_F(RateUsTest, RatingOpensTheStorePageOfThisGameOnceAndEndsTheAsking) {
  Globals::forRateUs = 3;
  RateUsPanelController& c = Scene();
  ASSERT_TRUE(c.popUpGO->activeSelf());
  c.RateUsButton();
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "https://play.google.com/store/apps/details?id=com.varovazu.game");
  EXPECT_EQ(PlayerPrefs::GetInt("rfRated"), 1);
  c.ExitButton();
  // The ask reset the count to 0, so the fourth of these scenes opens with exactly 3 again. Only
  // the stored rating keeps the pop-up away.
  for (int scene = 0; scene < 7; ++scene) EXPECT_FALSE(SceneWithWins(1)) << scene;
  EXPECT_EQ(opened_.size(), 1u);
}

TEST_F(RateUsTest, QuittingTheApplicationForgetsTheWinsOfTheRun) {
  Scene();
  ZervEvents::GameSuccess.Raise();
  ZervEvents::GameSuccess.Raise();
  ASSERT_EQ(Globals::forRateUs, 2);
  // Scene changes keep the count, but the quit step clears it, so the next run begins from 0.
  FrameLoop::Quit();
  EXPECT_EQ(Globals::forRateUs, 0);
}

}  // namespace
