// The game scene's bonus panel: the level flow opens it, and its buttons lead on to the
// reward screen, the level flow's leaderboard panel.
#include "platform/ui/button.h"
#include "tests/interface/bonus/bonus_world.h"

namespace bonus_test {
namespace {

class BonusScenePartTest : public BonusWorld {
 protected:
  void SetUp() override {
    BonusWorld::SetUp();
    withScenePart = true;
  }
  // The hub is cleared at each load, so the count starts after it.
  void CountLeaderboardOpened() {
    leaderboardOpened = 0;
    ZervEvents::LeaderboardOpened.Add(nullptr, vz::OperationKey{}, [this] { ++leaderboardOpened; });
  }
  // Waits for the button to show, then presses it.
  void PressWhenShown(const vz::Ref<vz::GameObject>& button) {
    for (int i = 0; i < 600 && !Shown(button); ++i) Frames(1);
    ASSERT_TRUE(Shown(button));
    button->GetComponent<vz::Button>()->Press();
    Frames(1);
  }
  int leaderboardOpened = 0;
};

TEST_F(BonusScenePartTest, EachButtonClosesThePanelAndOpensTheRewardScreen) {
  for (float saved : {0.0f, 0.8f}) {
    SCOPED_TRACE(saved == 0.0f ? "continue" : "claim");
    vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, saved);
    vz::PlayerPrefs::SetInt(Panel::pfIsOnBonusLevel, 0);
    WinAndOpenPanel();
    CountLeaderboardOpened();
    GameManager& gm = *GameManager::Instance();
    ASSERT_EQ(gm.levelProcessPanel.get(), panel().panel.get()) << "the level flow opens and closes this panel";
    ASSERT_TRUE(Shown(panel().panel));
    EXPECT_FALSE(Shown(leaderboardPanel));
    PressWhenShown(saved == 0.0f ? panel().continueButtonGO : panel().claimButtonGO);
    EXPECT_FALSE(Shown(panel().panel));
    EXPECT_TRUE(Shown(leaderboardPanel));
    EXPECT_EQ(leaderboardOpened, 1);
  }
}

TEST_F(BonusScenePartTest, ThePanelShowsTheComingBonusLevelsPicturesAndItsFill) {
  vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, 0.4f);
  PlayNormalWin();
  Panel& p = panel();
  EXPECT_EQ(p._sliderFillImgGray->sprite, bonus.fillImage.get());
  EXPECT_EQ(p._sliderFillImgOriginal->sprite, bonus.originalImage.get());
  // The grey picture is the bar: it fills from the bottom as far as the bar stands.
  EXPECT_EQ(p._sliderFillImgGray->type, vz::ImageType::Filled);
  EXPECT_FLOAT_EQ(p._sliderFillImgGray->fillAmount, 0.6f);
  EXPECT_EQ(p.percentTMP->text, "%60");
}

}  // namespace
}  // namespace bonus_test
