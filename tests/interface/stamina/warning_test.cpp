// The low-stamina warning, the gates of the two offers, their big panels that pop once
// ever, the rewards and their countdowns.
#include "tests/interface/stamina/stamina_world.h"

namespace stamina_test {
namespace {

using Warning = StaminaWorld;
using Names = std::vector<std::string>;

// One scene: the stored level, the total thrown, and whether the warning should show.
struct ShareCase {
  int storedIndex;
  int count;
  bool warned;
};

TEST_F(Warning, ShowsOnceWhatIsLeftOfTheStoredStaminaIsAtMostThreeTenthsOfTheLargest) {
  // 3 of 8 left is 0.375; 2.4 of 8 would be 0.3.
  const ShareCase cases[] = {{0, 0, false}, {0, 1, true}, {5, 5, false}, {5, 6, true}, {3, 4, true}, {3, 3, false}};
  // What is left is measured against 8 at every level. Level 5 after 5 throws keeps 3, or 0.375,
  // and stays quiet; after 6 it keeps 2, or 0.25, and warns. Level 3 holds 6, so its warning comes
  // at the fourth throw.
  for (const ShareCase& c : cases) {
    vz::World::Reset();
    // The hub's events outlive the scene, so the handlers of the last case are dropped along with
    // its objects before a new scene is built.
    ZervEvents::ClearAll();
    vz::PlayerPrefs::SetInt("staminaIndex", c.storedIndex);
    Build();
    EXPECT_FALSE(Shown(warning->warningImage));
    Throws(c.count);
    EXPECT_EQ(Shown(warning->warningImage), c.warned)
        << "stamina level " << c.storedIndex << ", " << c.count << " throws";
  }
}

TEST_F(Warning, TheShareIgnoresTheGoldenBonus) {
  Build();
  // With the golden bonus the maximum would be 6, and 5 of 8 left would give no warning. The
  // warning must go by the plain 3, which leaves 2 of 8.
  meter->_goldemHammerAdWatchedThisTurn = true;
  Throws(1);
  EXPECT_TRUE(Shown(warning->warningImage));
}

// Each gate is tried one short of its limit and at it: 3 for the golden hammer, 7 for endless
// stamina.
struct GateCase {
  int lost;  // stored "goldenHammerInt"
  int staminaInt;
  bool goldenPops;
  bool endlessPops;
};

TEST_F(Warning, TheOffersOpenAfterEnoughLostLevelsAndBothCanPopOnOneThrow) {
  const GateCase cases[] = {{2, 6, false, false}, {3, 6, true, false}, {2, 7, false, true}, {3, 7, true, true}};
  for (const GateCase& c : cases) {
    vz::World::Reset();
    ZervEvents::ClearAll();
    // Clears the marks that the previous case stored when its panels popped. With them left in
    // place, a panel would not pop a second time.
    vz::PlayerPrefs::DeleteAll();
    vz::PlayerPrefs::SetInt("goldenHammerInt", c.lost);
    vz::PlayerPrefs::SetInt("staminaInt", c.staminaInt);
    Build();
    // Leaves 1 of 3, which brings up the warning, and the offers pop with it. When both gates are
    // open the golden one is reported first.
    Throws(2);
    Names expected;
    if (c.goldenPops) expected.push_back("GoldenHammerAdPopped");
    if (c.endlessPops) expected.push_back("EndlessStaminaAdPopped");
    EXPECT_EQ(raised, expected) << c.lost << " lost, staminaInt " << c.staminaInt;
    EXPECT_EQ(Shown(warning->bigGoldenHammerPanel), c.goldenPops);
    EXPECT_EQ(Shown(warning->bigStaminaPanel), c.endlessPops);
    EXPECT_EQ(vz::PlayerPrefs::GetInt("bigGoldenHammerPanelPopped"), c.goldenPops ? 1 : 0);
    EXPECT_EQ(vz::PlayerPrefs::GetInt("bigEndlessStaminaPanelPopped"), c.endlessPops ? 1 : 0);
  }
}

TEST_F(Warning, EveryLossCountsTowardBothGatesAndTheEndlessCountStartsAtOne) {
  Build();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("staminaInt"), 1) << "stored at the first start step";
  // The golden count starts from 0 and the endless one from 1, so three losses make 3 and 4. The
  // endless gate of 7 is thus reached after six losses, and its button is still hidden here.
  for (int i = 0; i < 3; ++i) ZervEvents::GameFail.Raise();
  EXPECT_EQ(vz::PlayerPrefs::GetInt("goldenHammerInt"), 3);
  EXPECT_EQ(vz::PlayerPrefs::GetInt("staminaInt"), 4);
  EXPECT_FALSE(Shown(warning->staminaAdButtonHolder));
}

TEST_F(Warning, ABigPanelPopsOnceEverAfterwardsOnlyItsSmallButtonShows) {
  // Exactly at the golden gate, while the endless count is left at its first value, so one offer
  // can pop and the other cannot.
  vz::PlayerPrefs::SetInt("goldenHammerInt", 3);
  Build();
  EXPECT_FALSE(Shown(warning->goldenHammerAdButtonHolder)) << "hidden at the start step";
  Throws(1);
  Throws(2);
  EXPECT_EQ(raised, Names{"GoldenHammerAdPopped"}) << "a later warning of the same level pops nothing";
  EXPECT_TRUE(Shown(warning->goldenHammerAdButtonHolder));

  // The next scene: the small button comes with the start tap, the panel never again.
  vz::World::Reset();
  // The store is deliberately left alone between the scenes: the mark saved by the first pop is
  // what keeps the panel away in the second.
  ZervEvents::ClearAll();
  Build();
  ZervEvents::GameStart.Raise();
  EXPECT_TRUE(Shown(warning->goldenHammerAdButtonHolder));
  EXPECT_FALSE(Shown(warning->staminaAdButtonHolder));
  Throws(1);
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(Shown(warning->bigGoldenHammerPanel));
}

TEST_F(Warning, TheSmallButtonsLeaveAtTheWinAndTheStaminaEndAndReturnAfterTheContinue) {
  // Only the popped marks are stored and not the loss counts, so the small buttons must come from
  // the marks alone.
  vz::PlayerPrefs::SetInt("bigGoldenHammerPanelPopped", 1);
  vz::PlayerPrefs::SetInt("bigEndlessStaminaPanelPopped", 1);
  Build();
  ZervEvents::GameStart.Raise();
  Throws(3);
  EXPECT_TRUE(Shown(warning->warningImage));
  ZervEvents::OutOfStaminaPanelPopped.Raise();
  EXPECT_FALSE(Shown(warning->goldenHammerAdButtonHolder));
  EXPECT_FALSE(Shown(warning->staminaAdButtonHolder));
  // The continue takes the warning away and brings both buttons back, since the level goes on. The
  // win then removes them for the rest of the level.
  ZervEvents::OutOfStaminaPanelAdWatched.Raise();
  EXPECT_FALSE(Shown(warning->warningImage));
  EXPECT_TRUE(Shown(warning->goldenHammerAdButtonHolder));
  EXPECT_TRUE(Shown(warning->staminaAdButtonHolder));
  ZervEvents::GameSuccess.Raise();
  EXPECT_FALSE(Shown(warning->goldenHammerAdButtonHolder));
  EXPECT_FALSE(Shown(warning->staminaAdButtonHolder));
}

TEST_F(Warning, TheEndlessRewardClosesItsOpenPanelFirstThenRunsFifteenSeconds) {
  // Opens the endless gate, so that the two throws leave the big panel standing when the reward
  // arrives.
  vz::PlayerPrefs::SetInt("staminaInt", 7);
  Build();
  Throws(2);
  // Drops the pop event, leaving just what the reward raises.
  raised.clear();
  // Called directly in place of a watched advertisement. The panel must report its closing before
  // the reward is announced, so listeners hear the two in that order.
  warning->EndlessStaminaAdWatchedEvent();
  EXPECT_EQ(raised, (Names{"EndlessStaminaPanelClosed", "EndlessStaminaAdWatched"}));
  EXPECT_FALSE(Shown(warning->bigStaminaPanel));
  EXPECT_FALSE(Shown(warning->warningImage));
  EXPECT_TRUE(Shown(warning->infinityImage));
  EXPECT_FALSE(Shown(warning->staminaBatteryImageGO));
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_NEAR(warning->sliderPart0->color.a, 60.0f / 255.0f, 1e-6f);
  EXPECT_EQ(warning->staminaCountdownTMP->text, "00:15");
  EXPECT_NE(vz::TakeCapturedLog().find("Watched"), std::string::npos);

  // This count would bring up the warning in normal play, which makes it a fair test of the
  // silence during the boost.
  Throws(2);
  EXPECT_FALSE(Shown(warning->warningImage)) << "the warning does not listen while the boost runs";

  std::vector<std::string> texts;
  raised.clear();
  // The text is read after each full second, so entry 0 is taken at 1 s and shows 14, entry 5 at 6
  // s and shows 9, and the last at 15 s and shows 0.
  for (int second = 0; second < 15; ++second) {
    Seconds(1.0f);
    texts.push_back(warning->staminaCountdownTMP->text);
  }
  EXPECT_EQ(texts.front(), "00:14");
  EXPECT_EQ(texts[5], "00:09");
  EXPECT_EQ(texts.back(), "00:00");
  EXPECT_EQ(raised, Names{"EndlessStaminaTimeEnd"});
  EXPECT_FALSE(Shown(warning->infinityImage));
  EXPECT_FALSE(Shown(warning->countdownGO));
  EXPECT_TRUE(Shown(warning->staminaBatteryImageGO));
  EXPECT_FLOAT_EQ(warning->sliderPart1->color.a, 1.0f);
  EXPECT_FALSE(warning->_updating);
  // The same count that was ignored during the boost now warns, which shows that the handler was
  // subscribed again at the end.
  Throws(2);
  EXPECT_TRUE(Shown(warning->warningImage)) << "listening again";
}

TEST_F(Warning, TheEndComesFifteenSecondsAfterTheRewardNotBefore) {
  Build();
  warning->GoldenHammerAdWatchedEvent();
  EXPECT_EQ(raised, Names{"GoldenHammerAdWatched"}) << "no panel was open to close";
  raised.clear();
  // With 0.1 s left the text still says 00:01, so the seconds are rounded up and 00:00 does not
  // appear early. The next 0.2 s carries the clock to 15.1 s, past the end.
  Seconds(14.9f);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(warning->staminaCountdownTMP->text, "00:01");
  Seconds(0.2f);
  EXPECT_EQ(raised, Names{"GoldenHammerTimeEnd"});
  EXPECT_FALSE(Shown(warning->countdownGO));
}

TEST_F(Warning, ABoostGrantedAgainWhileItRunsStartsItsClockAnewAndEndsOnce) {
  Build();
  warning->GoldenHammerAdWatchedEvent();
  Seconds(5.0f);
  warning->GoldenHammerAdWatchedEvent();
  EXPECT_EQ(warning->staminaCountdownTMP->text, "00:15");
  raised.clear();
  // This is 19.9 s after the first grant and 14.9 s after the second. A clock still running from
  // the first would have ended the boost 10 s into this wait.
  Seconds(14.9f);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(warning->staminaCountdownTMP->text, "00:01");
  // Waits well beyond the new end, so that a second countdown left running would have time to
  // raise a second event.
  Seconds(2.0f);
  EXPECT_EQ(raised, Names{"GoldenHammerTimeEnd"});
  EXPECT_FALSE(warning->_updating);
}

TEST_F(Warning, TheCountdownBarDrainsOverTheBoostAndHidesAtItsEnd) {
  Build();
  warning->GoldenHammerAdWatchedEvent();
  EXPECT_TRUE(Shown(warning->countdownSliderGO));
  EXPECT_TRUE(Shown(warning->sliderImageGoldenHammer));
  EXPECT_FALSE(Shown(warning->sliderImageEndlessStamina));
  // Half of the fifteen seconds, so half the bar. The tolerance of 0.01 allows for 0.15 s of frame
  // steps.
  Seconds(7.5f);
  EXPECT_NEAR(warning->countdownSlider->value(), 0.5f, 0.01f);
  Seconds(7.6f);
  EXPECT_FALSE(Shown(warning->countdownSliderGO));
  EXPECT_FALSE(Shown(warning->sliderImageGoldenHammer));
}

TEST_F(Warning, AGrantedBoostStopsEveryFurtherOfferInTheScene) {
  // Both gates are open, so the two throws pop both panels and the grant of one has to deal with
  // the other.
  vz::PlayerPrefs::SetInt("goldenHammerInt", 3);
  vz::PlayerPrefs::SetInt("staminaInt", 7);
  Build();
  Throws(2);
  warning->GoldenHammerAdWatchedEvent();
  EXPECT_FALSE(Shown(warning->bigStaminaPanel)) << "the other big panel closes with the grant";
  EXPECT_FALSE(Shown(warning->goldenHammerAdButtonHolder));
  raised.clear();
  // Past the end of the boost, so the warning listens again. The third throw then shows it but
  // must bring no offer: the list holds only the end of the boost.
  Seconds(16.0f);
  Throws(3);
  EXPECT_EQ(raised, Names{"GoldenHammerTimeEnd"});
  EXPECT_TRUE(Shown(warning->warningImage)) << "the warning itself still shows";
  EXPECT_FALSE(Shown(warning->goldenHammerAdButtonHolder));
  EXPECT_FALSE(Shown(warning->staminaAdButtonHolder));
}

TEST_F(Warning, TheDeclineAndTheFailedAdvertisementsOnlyReport) {
  vz::PlayerPrefs::SetInt("staminaInt", 7);
  Build();
  Throws(2);
  // Removes the pop event, so the list shows exactly one report for each call and no panel-closed
  // event, even though the panel ends up hidden.
  raised.clear();
  warning->NoThanksButtonClicked();
  warning->EndlessStaminaAdCancelledEvent();
  warning->GoldenHammerAdCancelledEvent();
  EXPECT_EQ(raised, (Names{"NoThanksButtonClicked", "EndlessStaminaAdCancelled", "GoldenHammerAdCancelled"}));
  EXPECT_FALSE(Shown(warning->bigStaminaPanel));
  // A declined or failed offer must not count as a granted boost, since a grant stops all further
  // offers in the scene.
  EXPECT_FALSE(warning->_endlessStaminaWatched);
}

// Needs no scene, as the text is built by a static method. The step from 10 to 9 is where the
// leading zero comes in.
TEST(CountdownText, HasTwoDigitsOfSeconds) {
  EXPECT_EQ(WarningImageController::CountdownText(15), "00:15");
  EXPECT_EQ(WarningImageController::CountdownText(10), "00:10");
  EXPECT_EQ(WarningImageController::CountdownText(9), "00:09");
  EXPECT_EQ(WarningImageController::CountdownText(0), "00:00");
}

}  // namespace
}  // namespace stamina_test
