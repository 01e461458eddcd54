/*
 * Builds the reward screen with the scene's own builder, next to a game manager and a wallet, and
 * follows a win through it. The flow opens the screen, the player claims the multiplied reward or
 * declines it, and the flow then leaves for the map. The tests share the stored points, the global
 * brick count and the list of rewarded placements that the builder fills. Timing matters
 * throughout, because the buttons appear and the exit runs only after set delays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/flow/GameManager.h"
#include "interface/reward/MenuManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_object.h"
#include "scenes/parts/reward.h"
#include "tests/interface/interface_fixture.h"

using vz::PlayerPrefs;

namespace {

// The reward screen as the game scene builds it, with the level flow and the wallet.
class RewardScene : public interface_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Both counts are in place before any component exists, so the start steps already see 40
    // bricks and 100 points.
    Globals::activatedBrickCount = 40;
    PlayerPrefs::SetInt("point", 100);
    {
      vz::BuildScope scope;
      vz::Canvas& canvas = vz::CreateCanvas("Canvas");
      gm = &vz::CreateGameObject("GameManager").AddComponent<GameManager>();
      vz::GameObject& platform = vz::CreateGameObject("Platform");
      platform.SetActive(false);
      gm->platforms = {vz::Ref<vz::GameObject>(&platform)};
      gm->skyboxes = {std::make_shared<vz::Material>()};
      gm->failPanel = &vz::CreateGameObject("Fail Panel");
      PointPopUpManager& wallet = vz::CreateGameObject("Wallet").AddComponent<PointPopUpManager>();
      wallet.pointImageGO = &vz::CreateUIObject("Point Icon", &canvas.transform()).gameObject();
      parts = scenes::BuildRewardScreen({gm, &canvas.gameObject(), &rewarded});
    }
    Frames(1);
    // Switched on by hand after the first frame, because the exit hides this panel again; ExitRan
    // reads that as its signal.
    gm->failPanel->SetActive(true);
  }

  void Open() {
    gm->leaderboardactivate();
    Frames(1);
  }
  bool IsOpen() const { return parts.panel->activeSelf(); }
  bool ExitRan() const { return !gm->failPanel->activeSelf(); }
  vz::Button& Claim() const { return *parts.menu->ADVButton->gameObject().GetComponent<vz::Button>(); }
  vz::Button& Decline() const { return *parts.menu->noTnxButton->gameObject().GetComponent<vz::Button>(); }

  GameManager* gm = nullptr;
  scenes::RewardedPlacements rewarded;
  scenes::RewardParts parts;
};

TEST_F(RewardScene, TheScreenIsTheFlowsLeaderboardPanelAndOpensWhenNoProgressPanelTakesTheWin) {
  EXPECT_EQ(gm->leaderboardPanel.get(), parts.panel);
  EXPECT_FALSE(IsOpen());
  // No levelProcessPanel is assigned here, so after one frame of grace the flow opens the reward
  // screen by itself.
  ZervEvents::PopProgressPanel.Raise();
  EXPECT_FALSE(IsOpen());  // the progress panel has a frame to show itself
  Frames(1);
  EXPECT_TRUE(IsOpen());
  Frames(1);  // the screen's start step
  EXPECT_EQ(parts.menu->pointText->text, "40");
  EXPECT_NE(parts.menu->coinIconTargetPoint.get(), nullptr);
}

TEST_F(RewardScene, AShownProgressPanelKeepsTheScreenClosedUntilItLeadsOn) {
  vz::GameObject& progress = vz::CreateGameObject("Level Process Panel");
  gm->levelProcessPanel = &progress;
  ZervEvents::PopProgressPanel.Raise();
  Frames(3);
  EXPECT_FALSE(IsOpen());
  // The progress panel leads on through this call, which swaps the two panels at once, without a
  // frame in between.
  gm->leaderboardactivate();
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(progress.activeSelf());
}

TEST_F(RewardScene, TheClaimIsOneRewardedPlacementThatFreezesTheNeedleAndPaysTheMultipliedReward) {
  Open();
  ASSERT_EQ(rewarded.size(), 1u);
  const scenes::RewardedPlacementEntry& entry = rewarded[0];
  EXPECT_EQ(entry.name, scenes::kRewardPlacement);
  EXPECT_EQ(entry.button, &Claim());
  Seconds(1.6f);  // the collect panel shows
  ASSERT_TRUE(Claim().gameObject().activeInHierarchy());
  Claim().Press();
  EXPECT_FALSE(parts.menu->needleRotActive);
  EXPECT_FALSE(Claim().interactable());
  // The needle is frozen by now, so the factor read here is the one the reward is paid with.
  const int factor = parts.menu->ADVFactor;

  entry.onFailed();  // no advertisement: the player may ask again
  EXPECT_TRUE(Claim().interactable());
  entry.onReward();
  // The stored 100 is raised by the factor less one: with a factor of 3 that is 100 + 2 x 40 =
  // 180.
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 100 + (factor - 1) * 40);
  Seconds(2.0f);
  // 1.6 s and 2.0 s make 3.6 s, the time at which the decline button shows when nothing has been
  // claimed.
  EXPECT_FALSE(Decline().gameObject().activeSelf());  // one way out
  EXPECT_TRUE(ExitRan());
}

TEST_F(RewardScene, NoThanksTakesThePlainRewardOnceAndLeadsToTheMapAfterTheCoinsHaveFlown) {
  Open();
  Seconds(3.6f);
  ASSERT_TRUE(Decline().gameObject().activeInHierarchy());
  Decline().Press();
  EXPECT_FALSE(Decline().interactable());
  EXPECT_FALSE(parts.menu->buttonCollectPanel->activeSelf());
  // Declining adds nothing to the stored total; the multiplied claim is what changes it.
  EXPECT_EQ(PlayerPrefs::GetInt("point"), 100);
  Seconds(1.0f);
  EXPECT_FALSE(ExitRan());  // 1 s for the coins, then the flow's 0.1 s
  // This brings the wait to 1.2 s, just past the 1.1 s that the coins and the flow take together.
  Seconds(0.2f);
  EXPECT_TRUE(ExitRan());
}

}  // namespace
