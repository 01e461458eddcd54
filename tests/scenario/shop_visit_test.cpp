// A shop visit before the start tap, then the level played as a player plays it: the
// interface that went away with the shop comes back whole.
#include "gameplay/flow/GameManager.h"
#include "interface/progress/LevelPanel.h"
#include "interface/progress/ProgressBarManager.h"
#include "interface/tutorial/TutorialImageController.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/scenario.h"

namespace {

float ScaleOf(const vz::Ref<vz::RectTransform>& panel) { return panel ? panel->localScale().x : -1.0f; }

TEST(ScenarioShopVisit, TheLevelAfterAShopVisitHasItsBarTutorialGuardAndPanelAndIsWon) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.Click("Shop Button"));
  EXPECT_TRUE(game.Shown("Shop Canvas"));
  EXPECT_FALSE(game.Shown("Start Panel")) << "the game interface stays under the shop";
  game.RealSeconds(1.0f);
  ASSERT_TRUE(game.Click("Shop Canvas/Window/Exit"));
  EXPECT_FALSE(game.Shown("Shop Canvas"));

  // The level panel swapped at the first press of the scene, all the way.
  auto* panel = game.Get<LevelPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(ScaleOf(panel->levelSliderPanel), 0.0f);
  EXPECT_FLOAT_EQ(ScaleOf(panel->levelProgressPanel), 1.0f);
  EXPECT_TRUE(panel->levelProgressPanel->gameObject().activeInHierarchy());

  ASSERT_TRUE(game.Click("Start Panel"));
  auto* bar = game.Get<ProgressBarManager>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->progressBarGo->activeInHierarchy()) << "the progress bar shows at the start";

  // The first play's tutorial fades in after the start tap and out while aiming.
  auto* tutorial = game.Get<TutorialImageController>();
  ASSERT_NE(tutorial, nullptr);
  ASSERT_TRUE(game.GameSeconds(1.2f));
  ASSERT_TRUE(tutorial->tutorialImage);
  EXPECT_GT(tutorial->tutorialImage->color.a, 0.9f) << "the tutorial did not show";

  // Three seconds offline pause the game behind the notice; the network's return ends it.
  game.SetOnline(false);
  game.RealSeconds(3.0f);
  EXPECT_TRUE(game.Shown("No Internet Panel"));
  EXPECT_EQ(vz::Time::timeScale(), 0.0f);
  game.SetOnline(true);
  game.Frames(2);
  EXPECT_FALSE(game.Shown("No Internet Panel"));
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);

  ASSERT_TRUE(game.WinTheLevel());
  EXPECT_FALSE(tutorial->tutorialImageGO->activeSelf()) << "the tutorial goes for good with the win";
  EXPECT_TRUE(bar->levelCompleted);
  EXPECT_EQ(game.Stored("levelIndex"), 1);
}

}  // namespace
