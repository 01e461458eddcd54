// The bonus-level progress panel through the level flow: every won normal level fills a
// step of the bar; the win that fills it makes the next level a bonus level and reveals
// the bonus picture.
#include <vector>

#include "platform/time/time.h"
#include "tests/interface/bonus/bonus_world.h"

namespace bonus_test {
namespace {

// In the row that fills the bar, percent still reads "%100" while stored is already back at 0.
struct Step {
  const char* percent;  // what the bar reads once filled
  float stored;         // "savedProcessValue" after the win
  int onBonus;          // "isOnBonusLevel" after the win
};

class BonusPanelTest : public BonusWorld {
 protected:
  // Plays one win for each row, each continuing from the fill the previous one stored. Once a row
  // turns the bonus flag on, it is cleared by hand; otherwise the next win would count as a bonus
  // level's, which opens no panel.
  void ExpectSteps(const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("win " + std::to_string(i + 1));
      PlayNormalWin();
      EXPECT_EQ(panel().percentTMP->text, steps[i].percent);
      EXPECT_FLOAT_EQ(stored(), steps[i].stored);
      EXPECT_EQ(onBonus(), steps[i].onBonus);
      if (onBonus() == 1) vz::PlayerPrefs::SetInt(Panel::pfIsOnBonusLevel, 0);  // the bonus level is played
    }
  }
};

TEST_F(BonusPanelTest, FiveWinsFromAnEmptyBarFillItAndMakeTheNextLevelABonusLevel) {
  ExpectSteps({{"%20", 0.2f, 0}, {"%40", 0.4f, 0}, {"%60", 0.6f, 0}, {"%80", 0.8f, 0}, {"%100", 0.0f, 1}});
  // The bar stays full on screen although the stored fill has gone back to zero.
  EXPECT_FLOAT_EQ(panel().levelProcessSlider->value(), 1.0f);
}

TEST_F(BonusPanelTest, AStepOfThreeTenthsFillsTheBarAtTheFourthWinCappedToFull) {
  increasePercent = 0.3f;
  // The fourth win would make 0.9 + 0.3 = 1.2; the bar stops at full and 0 is stored, not the 0.2
  // left over.
  ExpectSteps({{"%30", 0.3f, 0}, {"%60", 0.6f, 0}, {"%90", 0.9f, 0}, {"%100", 0.0f, 1}});
}

TEST_F(BonusPanelTest, AFillOfNineTenthsFillsTheBarAndStoresZeroNotTheOverflow) {
  // With the usual step of 0.2 this comes to 1.1, again past the end of the bar.
  vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, 0.9f);
  WinAndOpenPanel();
  EXPECT_NEAR(panel().levelProcessSlider->value(), 0.9f, 0.01f);  // it animates from the stored fill
  Seconds(1.6f);
  EXPECT_FLOAT_EQ(panel().levelProcessSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(stored(), 0.0f);
  EXPECT_EQ(onBonus(), 1);
}

TEST_F(BonusPanelTest, TheFillIsStoredWhenThePanelOpensSoAReloadDuringTheAnimationLosesNothing) {
  vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, 0.4f);
  WinAndOpenPanel();
  // The new total, 0.4 + 0.2, is stored at once, while the bar itself has yet to move.
  EXPECT_FLOAT_EQ(stored(), 0.6f);
  Seconds(0.7f);
  const float midway = panel().levelProcessSlider->value();
  EXPECT_GT(midway, 0.4f);
  EXPECT_LT(midway, 0.6f);
  PlayNormalWin();  // the next level loads before the first animation ended
  EXPECT_EQ(panel().percentTMP->text, "%80");
  // The second win builds on the stored 0.6, not on where the interrupted animation stood, so its
  // step is neither lost nor counted twice.
  EXPECT_FLOAT_EQ(stored(), 0.8f);
}

TEST_F(BonusPanelTest, ThePanelStaysHiddenFromTheStartTapUntilTheLevelFlowPopsIt) {
  StartLevel();
  EXPECT_FALSE(Shown(panel().panel));
  ZervEvents::GameSuccess.Raise();
  // The two waits bracket the moment the panel opens: still hidden 5.1 seconds after the success,
  // shown by 5.3.
  Seconds(5.1f);
  EXPECT_FALSE(Shown(panel().panel));
  EXPECT_FLOAT_EQ(stored(), 0.0f) << "nothing is stored before the panel opens";
  Seconds(0.2f);
  EXPECT_TRUE(Shown(panel().panel));
  EXPECT_FALSE(Shown(panel().continueButtonGO));
  EXPECT_FALSE(Shown(panel().claimButtonGO));
  EXPECT_FALSE(Shown(panel().originalImageGO));
}

TEST_F(BonusPanelTest, AWonBonusLevelIsNotFollowedByThePanel) {
  // With this flag set, the win below is the win of a bonus level, and the stored fill has to stay
  // as it was.
  vz::PlayerPrefs::SetInt(Panel::pfIsOnBonusLevel, 1);
  vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, 0.4f);
  PlayNormalWin();
  EXPECT_FALSE(Shown(panel().panel));
  EXPECT_FLOAT_EQ(stored(), 0.4f);
}

TEST_F(BonusPanelTest, TheBarIsDrawnWithTheComingBonusLevelsPictures) {
  StartLevel();
  Panel& p = panel();
  // Checked first because two missing sprites would also compare equal below.
  ASSERT_TRUE(p._sliderBackgroundImg->sprite && p._sliderFillImgGray->sprite && p._sliderFillImgOriginal->sprite);
  EXPECT_EQ(p._sliderBackgroundImg->sprite, bonus.backgroundImage.get());
  EXPECT_EQ(p._sliderFillImgGray->sprite, bonus.fillImage.get());
  EXPECT_EQ(p._sliderFillImgOriginal->sprite, bonus.originalImage.get());
}

TEST_F(BonusPanelTest, WithoutBonusPicturesTheErrorIsLoggedAndTheBarStillFills) {
  withBonusSettings = false;
  PlayNormalWin();
  // The log must name the absent field, and the win must still count for its full step.
  EXPECT_NE(vz::TakeCapturedLog().find("bonusBuildSettings"), std::string::npos);
  EXPECT_EQ(panel().percentTMP->text, "%20");
  EXPECT_FLOAT_EQ(stored(), 0.2f);
}

TEST_F(BonusPanelTest, AStoredFillOutsideTheBarIsReportedAndTheBarStartsEmpty) {
  // One value below the range, one above it, and 1.0, which is never a proper stored fill because
  // a full bar stores 0.
  for (float corrupt : {-0.5f, 1.0f, 7.0f}) {
    SCOPED_TRACE(corrupt);
    vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, corrupt);
    PlayNormalWin();
    EXPECT_NE(vz::TakeCapturedLog().find("savedProcessValue"), std::string::npos);
    // The bad value counts as an empty bar, so this win gives 0 + 0.2 and none of the three values
    // triggers a bonus level.
    EXPECT_EQ(panel().percentTMP->text, "%20");
    EXPECT_FLOAT_EQ(stored(), 0.2f);
    EXPECT_EQ(onBonus(), 0);
  }
}

TEST_F(BonusPanelTest, AMissingPictureIsNamedAndTheOthersAreStillUsed) {
  // The path is changed before the level starts, so the panel meets the bad picture when it sets
  // up its bar.
  bonus.fillImage.path = "Bonus Levels/Sprites/No Such Picture";
  StartLevel();
  EXPECT_NE(vz::TakeCapturedLog().find("No Such Picture"), std::string::npos);
  EXPECT_EQ(panel()._sliderBackgroundImg->sprite, bonus.backgroundImage.get());
  EXPECT_FALSE(panel()._sliderFillImgGray->sprite);
}

// The waits before the buttons and the reveal count real time: a paused game still gets
// its button.
TEST_F(BonusPanelTest, TheContinueButtonFollowsTheFillByOneRealSecondEvenWhilePaused) {
  WinAndOpenPanel();
  Seconds(1.5f);
  // The game is paused only once the fill has run, leaving just the wait for the button. It is
  // absent 0.9 seconds later and present after 1.1.
  vz::Time::set_timeScale(0.0f);
  Seconds(0.9f);
  EXPECT_FALSE(Shown(panel().continueButtonGO));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(panel().continueButtonGO));
  EXPECT_FALSE(Shown(panel().claimButtonGO));
  // The time scale is global and has to be running again for whatever follows.
  vz::Time::set_timeScale(1.0f);
}

TEST_F(BonusPanelTest, AFullBarRevealsThePictureThenOffersTheClaim) {
  // One step short of full, so this win fills the bar.
  vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, 0.8f);
  WinAndOpenPanel();
  Panel& p = panel();
  // The fill takes 1.5 seconds and the reveal starts half a second later, at about 2.0. The checks
  // fall at 1.9, just before it, and at 2.1, just after.
  Seconds(1.5f + 0.4f);
  EXPECT_FALSE(Shown(p.originalImageGO)) << "half a second passes before the reveal";
  Seconds(0.2f);
  ASSERT_TRUE(Shown(p.originalImageGO));
  Seconds(0.5f);
  // About 0.6 seconds into a fade of roughly one second. The wide limits allow for frame timing;
  // the check on the sum of the two alphas is the exact one.
  const float halfway = p._sliderFillImgOriginal->color.a;
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.95f);
  // The picture comes in as the question mark and the percentage go, in 1/255 steps.
  EXPECT_NEAR(halfway + p.questionMarkImg->color.a, 1.0f, 1.5f / 255.0f);
  EXPECT_FLOAT_EQ(p.percentTMP->color.a, p.questionMarkImg->color.a);
  EXPECT_TRUE(Shown(p.fullParticleGO));
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(p._sliderFillImgOriginal->color.a, 1.0f);
  EXPECT_FLOAT_EQ(p.questionMarkImg->color.a, 0.0f);
  // The finished fade does not bring the button yet; it needs a further wait.
  EXPECT_FALSE(Shown(p.claimButtonGO));
  Seconds(1.0f);
  EXPECT_TRUE(Shown(p.claimButtonGO));
  EXPECT_FALSE(Shown(p.continueButtonGO));
}

TEST_F(BonusPanelTest, DisablingThePanelHidesItAndForgetsTheFullBar) {
  vz::PlayerPrefs::SetFloat(Panel::pfSavedProcessValue, 0.8f);
  WinAndOpenPanel();
  // The full state is set as soon as the panel opens, before the bar has visibly filled, so
  // disabling here interrupts a pending reveal.
  ASSERT_TRUE(panel()._isFull);
  panel().set_enabled(false);
  EXPECT_FALSE(panel()._isFull);
  EXPECT_FALSE(Shown(panel().panel));
}

// Eighths are exact in binary, so 0.125, 0.375 and 0.625 give true halves: 12.5 goes down to 12,
// 37.5 up to 38 and 62.5 down to 62.
TEST(BonusPercentText, RoundsToTheNearestWholePercentWithHalvesToEven) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : {Case{0.0f, "%0"}, Case{0.125f, "%12"}, Case{0.375f, "%38"}, Case{0.625f, "%62"},
                        Case{0.4449f, "%44"}, Case{1.0f, "%100"}}) {
    EXPECT_EQ(Panel::PercentText(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace bonus_test
