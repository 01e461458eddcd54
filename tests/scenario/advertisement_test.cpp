// Full-screen advertisements cover the game: no press under one reaches the play, and a
// press that one came over ends without a throw.
#include "gameplay/flow/GameManager.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "interface/stamina/StaminaSliderController.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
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
    ASSERT_TRUE(game.WaitForLevel());
    game.RealSeconds(1.0f);  // the first advertisements load
    ASSERT_TRUE(game.Click("Start Panel"));
    game.Frames(2);
    movement = game.Get<VarovazuMovement>();
    meter = game.Get<StaminaSliderController>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(meter, nullptr);
  }
  // Straight down at the floor, far from the bricks.
  vz::Vector2 Down() const { return {0.0f, -0.12f * static_cast<float>(vz::Screen::height())}; }
  void ThrowAway(int throws) {
    for (int i = 0; i < throws; ++i) {
      ASSERT_TRUE(game.WaitForHammer(thrownAt)) << "throw " << i + 1;
      game.Throw(Down());
      thrownAt = vz::Time::time();
    }
  }
  bool OutOfThrows() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->failPanelWithAd && gm->failPanelWithAd->activeInHierarchy();
  }
  int Stamina() const { return meter->CurrentMaxStaminaCount(); }

  scenario::Game game{ShownAds()};
  VarovazuMovement* movement = nullptr;
  StaminaSliderController* meter = nullptr;
  float thrownAt = -10.0f;
};

TEST_F(ScenarioAdvertisement, AContinueGivesTheWholeStaminaBackAndItsAdvertisementTakesNoThrow) {
  StartLevel();
  const int stamina = Stamina();
  ThrowAway(stamina);
  ASSERT_TRUE(game.RunUntil([&] { return OutOfThrows(); }, 5.0f));
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Out Of Stamina Panel/Continue") != nullptr; }, 5.0f));
  ASSERT_TRUE(game.Click("Out Of Stamina Panel/Continue"));
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 2.0f));

  // A throw's gesture under the advertisement, then the click on its close.
  game.Throw({0.0f, -Down().y});
  ASSERT_TRUE(game.CloseAd());
  game.RealSeconds(1.0f);
  EXPECT_EQ(movement->throwCount, 0) << "a press under the advertisement took a throw";
  EXPECT_FALSE(OutOfThrows());
  EXPECT_FLOAT_EQ(meter->slider->value(), static_cast<float>(stamina) / meter->_maxStaminaCount)
      << "the meter is not full after the continue";

  // The whole stamina again: the panel comes back with the last of them, not before.
  ThrowAway(stamina - 1);
  game.RealSeconds(2.0f);
  EXPECT_FALSE(OutOfThrows()) << "fewer throws than the stamina after the continue";
  ThrowAway(1);
  EXPECT_TRUE(game.RunUntil([&] { return OutOfThrows(); }, 5.0f));
}

TEST_F(ScenarioAdvertisement, APressHeldWhenATimedAdvertisementComesEndsWithoutAThrow) {
  game.Relaunch();  // not the first run: the timer waits its plain period, not the first-run delay
  StartLevel();
  ASSERT_TRUE(game.RunUntil([&] { return game.Shown("Ad Countdown"); }, 70.0f)) << "no advertisement break";
  const vz::Vector2 start = game.ThrowStart();
  game.Press(start);
  game.Frames(2);
  game.MoveTo(start - Down());
  ASSERT_TRUE(movement->lineRenderer->gameObject().activeSelf()) << "the press did not aim";
  ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 10.0f));
  game.Release();
  ASSERT_TRUE(game.CloseAd());
  game.RealSeconds(1.0f);
  EXPECT_EQ(movement->throwCount, 0) << "the press ended as a throw";
  EXPECT_FALSE(movement->lineRenderer->gameObject().activeSelf()) << "the aim stayed up";
  EXPECT_EQ(vz::Time::timeScale(), 1.0f) << "the aim's slow motion stayed";

  // The next gesture is a throw again.
  ASSERT_TRUE(game.WaitForHammer(-10.0f));
  game.Throw(Down());
  EXPECT_TRUE(game.RunUntil([&] { return movement->throwCount == 1; }, 2.0f));
}

}  // namespace
