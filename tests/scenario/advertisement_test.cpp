// Full-screen advertisements cover the game: no press under one reaches the play, and a
// press that one came over ends without a throw.
#include "gameplay/hammer/VarovazuMovement.h"
#include "interface/stamina/StaminaSliderController.h"
#include "interface/tutorial/TutorialImageController.h"
#include "platform/render/line_renderer.h"
#include "platform/time/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "tests/support/scenario.h"

namespace {

class ScenarioAdvertisement : public ::testing::Test {
 protected:
  static scenario::Options ShownAds() {
    scenario::Options options;
    options.showAds = true;
    return options;
  }
  void StartLevel() {
    game.RealSeconds(1.0f);  // the first advertisements load
    ASSERT_TRUE(game.StartLevel());
    movement = game.Get<VarovazuMovement>();
    meter = game.Get<StaminaSliderController>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(meter, nullptr);
  }
  int Stamina() const { return meter->CurrentMaxStaminaCount(); }

  scenario::Game game{ShownAds()};
  VarovazuMovement* movement = nullptr;
  StaminaSliderController* meter = nullptr;
};

TEST_F(ScenarioAdvertisement, AContinueGivesTheWholeStaminaBackAndItsAdvertisementTakesNoThrow) {
  StartLevel();
  const int stamina = Stamina();
  ASSERT_TRUE(game.ThrowAtTheFloor(stamina));
  ASSERT_TRUE(game.RunUntil([&] { return game.OutOfThrows(); }, 5.0f));
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Out Of Stamina Panel/Continue") != nullptr; }, 5.0f));
  ASSERT_TRUE(game.Click("Out Of Stamina Panel/Continue"));
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 2.0f));

  // A throw's gesture under the advertisement, then the click on its close.
  game.Throw({0.0f, 100.0f});
  ASSERT_TRUE(game.CloseAd());
  game.RealSeconds(1.0f);
  EXPECT_EQ(movement->throwCount, 0) << "a press under the advertisement took a throw";
  EXPECT_FALSE(game.OutOfThrows());
  EXPECT_FLOAT_EQ(meter->slider->value(), static_cast<float>(stamina) / meter->_maxStaminaCount)
      << "the meter is not full after the continue";
  EXPECT_FALSE(game.Shown("No Stamina")) << "the meter says no throws are left";
  // The first play's tutorial faded out at the press on CONTINUE and is back after it.
  auto* tutorial = game.Get<TutorialImageController>();
  ASSERT_TRUE(tutorial && tutorial->tutorialImage);
  EXPECT_GT(tutorial->tutorialImage->color.a, 0.9f) << "the tutorial stayed faded out";

  // The whole stamina again: the panel comes back with the last of them, not before.
  ASSERT_TRUE(game.ThrowAtTheFloor(stamina - 1));
  game.RealSeconds(2.0f);
  EXPECT_FALSE(game.OutOfThrows()) << "fewer throws than the stamina after the continue";
  ASSERT_TRUE(game.ThrowAtTheFloor(1));
  EXPECT_TRUE(game.RunUntil([&] { return game.OutOfThrows(); }, 5.0f));
}

TEST_F(ScenarioAdvertisement, APressHeldWhenATimedAdvertisementComesEndsWithoutAThrow) {
  game.Relaunch();  // not the first run: the timer waits its plain period, not the first-run delay
  StartLevel();
  ASSERT_TRUE(game.RunUntil([&] { return game.Shown("Ad Countdown"); }, 70.0f)) << "no advertisement break";
  const vz::Vector2 start = game.ThrowStart();
  game.Press(start);
  game.Frames(2);
  game.MoveTo(start + vz::Vector2(0.0f, 100.0f));
  ASSERT_TRUE(movement->lineRenderer->gameObject().activeSelf()) << "the press did not aim";
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 10.0f));
  game.Release();
  ASSERT_TRUE(game.CloseAd());
  game.RealSeconds(1.0f);
  EXPECT_EQ(movement->throwCount, 0) << "the press ended as a throw";
  EXPECT_FALSE(movement->lineRenderer->gameObject().activeSelf()) << "the aim stayed up";
  EXPECT_EQ(vz::Time::timeScale(), 1.0f) << "the aim's slow motion stayed";

  // The next gesture is a throw again.
  ASSERT_TRUE(game.WaitForHammer());
  game.ThrowAtTheFloor();
  EXPECT_TRUE(game.RunUntil([&] { return movement->throwCount == 1; }, 2.0f));
}

}  // namespace
