/*
 * Checks how the progress bar answers the hub's events and the brick counters in Globals. SetUp
 * wires the hub, the manager, the slider and the label, then runs one frame. The tests raise
 * events, change the counters through Knock, and read the slider and label back.
 */
#include <string>

#include "interface/progress/ProgressBarManager.h"
#include "interface_fixture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

using namespace vz;

namespace {

class ProgressBarTest : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    {
      BuildScope scope;
      CreateGameObject("hub").AddComponent<ZervEvents>();
      manager_ = &CreateGameObject("ProgressBarManager").AddComponent<ProgressBarManager>();
      bar_ = &CreateGameObject("progressBar");
      slider_ = &bar_->AddComponent<Slider>();
      label_ = &CreateGameObject("percentage", &bar_->transform()).AddComponent<Text>();
      manager_->progressBarGo = bar_;
      manager_->progressBar = slider_;
      manager_->percentageTMP = label_;
    }
    Frames(1);
  }
  // Counts a knocked-off brick the way the explosion does.
  void Knock(int activated, int total) {
    // UpdateProgressBar takes no arguments, so both counters must be written before it is called.
    Globals::currentLevelBrickCount = total;
    Globals::activatedBrickCount = activated;
    manager_->UpdateProgressBar();
  }

  ProgressBarManager* manager_ = nullptr;
  GameObject* bar_ = nullptr;
  Slider* slider_ = nullptr;
  Text* label_ = nullptr;
};

TEST_F(ProgressBarTest, HiddenUntilTheLevelStarts) {
  EXPECT_EQ(ProgressBarManager::Instance(), manager_);
  EXPECT_FALSE(bar_->activeSelf());
  EXPECT_EQ(slider_->value(), 0.0f);
  EXPECT_EQ(label_->text, "");
  ZervEvents::GameStart.Raise();
  EXPECT_TRUE(bar_->activeSelf());
}

TEST_F(ProgressBarTest, ShowsTheShareOfBricksKnockedOff) {
  ZervEvents::GameStart.Raise();
  // 95 / 200 is 47.5 percent, a half that rounds to the even 48; the slider keeps the unrounded
  // 0.475.
  Knock(95, 200);
  EXPECT_FLOAT_EQ(slider_->value(), 0.475f);
  EXPECT_EQ(label_->text, "%48");
  // 0.5 percent is also a half, and its even neighbour is 0.
  Knock(1, 200);
  EXPECT_EQ(label_->text, "%0");
}

TEST_F(ProgressBarTest, ALevelWithoutBricksShowsNothingKnockedOff) {
  ZervEvents::GameStart.Raise();
  Knock(0, 0);
  EXPECT_EQ(slider_->value(), 0.0f);
  EXPECT_EQ(label_->text, "%0");
  // A total of zero gives a share of 0, even with bricks counted.
  Knock(4, 0);
  EXPECT_EQ(slider_->value(), 0.0f);
  EXPECT_EQ(label_->text, "%0");
}

TEST_F(ProgressBarTest, WinFillsTheBarThenHidesItASecondLater) {
  ZervEvents::GameStart.Raise();
  Knock(190, 200);
  ZervEvents::GameSuccess.Raise();
  EXPECT_EQ(slider_->value(), 1.0f);
  EXPECT_EQ(label_->text, "");
  // Without the win, 191 of 200 would set the slider to 0.955.
  Knock(191, 200);  // a brick counted after the win
  EXPECT_EQ(slider_->value(), 1.0f);
  EXPECT_EQ(label_->text, "");
  // The two waits end at 0.9 s and 1.1 s, on either side of the one-second delay.
  Seconds(0.9f);
  EXPECT_TRUE(bar_->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(bar_->activeSelf());
  EXPECT_EQ(label_->text, "");
}

TEST_F(ProgressBarTest, TimeOutEmptiesTheBar) {
  ZervEvents::GameStart.Raise();
  Knock(50, 100);
  ZervEvents::GameTimeOut.Raise();
  EXPECT_EQ(slider_->value(), 0.0f);
  EXPECT_EQ(label_->text, "%0");
}

TEST_F(ProgressBarTest, ADisabledBarFollowsNoMoreHubEvents) {
  manager_->set_enabled(false);
  ZervEvents::GameStart.Raise();
  EXPECT_FALSE(bar_->activeSelf());
  ZervEvents::GameSuccess.Raise();
  // The bar is hidden in either case, so this flag is what shows that the win was not handled.
  EXPECT_FALSE(manager_->levelCompleted);
}

}  // namespace
