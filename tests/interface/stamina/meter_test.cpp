// The stamina meter: what is left against the table's largest stamina, the golden
// maximum, the out-of-stamina mark, and the redraws of the boosts and the continue.
#include "tests/interface/stamina/stamina_world.h"

namespace stamina_test {
namespace {

using Meter = StaminaWorld;

// Level 0 holds 3 throws and the bar is scaled by the table's largest entry, 8, so a full meter
// reads 3/8. The event carries the total thrown so far, not an increment: a count of 2 leaves 3 -
// 2 = 1, or 1/8.
TEST_F(Meter, ALowStaminaLevelStartsPartlyFilledAndEmptiesWithTheMarkAndTheSound) {
  Build();
  EXPECT_FLOAT_EQ(slider->value(), 3.0f / 8.0f);
  EXPECT_FALSE(noStamina->activeSelf());
  EXPECT_FALSE(sliderGO->activeSelf()) << "the meter waits for the start tap";
  ZervEvents::GameStart.Raise();
  EXPECT_TRUE(sliderGO->activeSelf());
  Throws(1);
  Throws(2);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f / 8.0f);
  EXPECT_EQ(Played("OutOfStamina"), 0);
  Throws(3);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  EXPECT_TRUE(noStamina->activeSelf());
  EXPECT_EQ(Played("OutOfStamina"), 1);
}

// "No throws left" must not stand over a meter that a continue filled again.
TEST_F(Meter, TheMarkGoesWhenAContinueFillsTheMeterAgain) {
  Build();
  Throws(3);
  ASSERT_TRUE(noStamina->activeSelf());
  ZervEvents::OutOfStaminaPanelAdWatched.Raise();
  EXPECT_FLOAT_EQ(slider->value(), 3.0f / 8.0f);
  EXPECT_FALSE(noStamina->activeSelf());
}

TEST_F(Meter, TheOutOfStaminaSoundIsSilentWithSoundOff) {
  // SetUp turns sound on, so this has to come after it. The mark must still appear, as only the
  // sound depends on the setting.
  Globals::isSoundEnable = false;
  Build();
  Throws(3);
  EXPECT_TRUE(noStamina->activeSelf());
  EXPECT_EQ(Played("OutOfStamina"), 0);
}

struct MaxCase {
  int storedIndex;
  bool golden;
  int expected;
};

TEST_F(Meter, TheGoldenHammerRaisesTheMaximumByTheBuffUpToTheLastEntry) {
  // Level 1 gives 4, and 7 with the golden hammer. Level 4 already gives 7, so the same raise
  // would run past the table and the result stops at its last entry, 8.
  const MaxCase cases[] = {{0, false, 3}, {1, false, 4}, {1, true, 7}, {4, true, 8}, {5, true, 8}};
  Build();
  for (const MaxCase& c : cases) {
    // Level and flag change after Build, so the maximum must be worked out from both at every call
    // and not kept from the start step.
    vz::PlayerPrefs::SetInt("staminaIndex", c.storedIndex);
    meter->_goldemHammerAdWatchedThisTurn = c.golden;
    EXPECT_EQ(meter->CurrentMaxStaminaCount(), c.expected) << "stored " << c.storedIndex << " golden " << c.golden;
  }
}

TEST_F(Meter, TheGoldenRewardTurnsTheMeterGoldUntilItsEndButTheRaisedMaximumLastsToTheContinue) {
  vz::PlayerPrefs::SetInt("staminaIndex", 1);
  Build();
  Throws(2);
  ZervEvents::GoldenHammerAdWatched.Raise();
  EXPECT_EQ(fill->sprite, golden);
  // The reward refills to the golden maximum of 7 in spite of the two throws already made.
  EXPECT_FLOAT_EQ(slider->value(), 7.0f / 8.0f);
  ZervEvents::GoldenHammerTimeEnd.Raise();
  EXPECT_EQ(fill->sprite, green);
  // The total count is now taken from 7, so 7 - 3 = 4 remain. The continue then drops the golden
  // flag and refills to the plain maximum, also 4. The bar reads 4/8 both times, and the flag
  // check tells the two apart.
  Throws(3);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f / 8.0f) << "still measured against the golden maximum";
  ZervEvents::OutOfStaminaPanelAdWatched.Raise();
  EXPECT_FALSE(meter->_goldemHammerAdWatchedThisTurn);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f / 8.0f);
}

TEST_F(Meter, EndlessStaminaFreezesTheMeterUntilItsEndThenCountsAgainOnce) {
  Build();
  Throws(1);
  ZervEvents::EndlessStaminaAdWatched.Raise();
  slider->set_value(1.0f);  // as the warning sets it
  Throws(1);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "throws during endless stamina do not move it";
  ZervEvents::EndlessStaminaTimeEnd.Raise();
  // The end of the boost refills the meter: the throws made before and during it are not taken
  // off.
  EXPECT_FLOAT_EQ(slider->value(), 3.0f / 8.0f);
  // Counted after the first end, when the meter is listening again, so a second subscription would
  // show as one more.
  const std::size_t handlers = ZervEvents::OnHammerThrowed.Count();
  ZervEvents::EndlessStaminaTimeEnd.Raise();
  EXPECT_EQ(ZervEvents::OnHammerThrowed.Count(), handlers) << "a second end does not subscribe twice";
  Throws(1);
  EXPECT_FLOAT_EQ(slider->value(), 2.0f / 8.0f);
}

TEST_F(Meter, AnUpgradeOfStaminaRedrawsFromTheStoredLevel) {
  Build();
  Throws(2);
  // Storing the level alone redraws nothing; the event does. Level 2 holds 5, and the bar shows
  // all 5 despite the two throws.
  vz::PlayerPrefs::SetInt("staminaIndex", 2);
  ZervEvents::StaminaUp.Raise();
  EXPECT_FLOAT_EQ(slider->value(), 5.0f / 8.0f);
}

TEST_F(Meter, ABrokenTableIsLoggedAndTheMeterStillDraws) {
  // Emptied before Build, so the start step already meets a table with no largest entry to measure
  // against. The bar must come out as 0.
  s.staminas.clear();
  Build();
  EXPECT_NE(vz::TakeCapturedLog().find("staminas"), std::string::npos);
  Throws(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(Meter, AStoredLevelPastTheTableIsClampedAndLogged) {
  // The table's last index is 5, so 9 is treated as 5, which gives 8 of 8 and a full bar.
  vz::PlayerPrefs::SetInt("staminaIndex", 9);
  Build();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EXPECT_NE(vz::TakeCapturedLog().find("staminaIndex"), std::string::npos);
}

}  // namespace
}  // namespace stamina_test
