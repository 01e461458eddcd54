// Both boosts in one level: the golden hammer, then, after a continue, endless stamina
// while the golden countdown still runs. Each runs and ends on its own clock.
#include <string>

#include "gameplay/hammer/VarovazuMovement.h"
#include "interface/stamina/WarningImageController.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "tests/support/scenario.h"

namespace {

TEST(ScenarioBoosts, EndlessStaminaTakenWhileTheGoldenHammerRunsEndsOnItsOwnClock) {
  scenario::Game game;
  // A player who has lost enough levels to be offered both boosts, each once before.
  game.Store("goldenHammerInt", WarningImageController::kGoldenHammerGate);
  game.Store("staminaInt", WarningImageController::kEndlessStaminaGate);
  game.Store("bigGoldenHammerPanelPopped", 1);
  game.Store("bigEndlessStaminaPanelPopped", 1);
  ASSERT_TRUE(game.StartLevel());
  auto* movement = game.Get<VarovazuMovement>();
  auto* warning = game.Get<WarningImageController>();
  ASSERT_NE(movement, nullptr);
  ASSERT_NE(warning, nullptr);
  const float boostSeconds = static_cast<float>(warning->goldenHammerTime);

  // Late in the stamina the golden hammer raises it; its last throws use it up.
  ASSERT_TRUE(game.ThrowAtTheFloor(7));
  ASSERT_TRUE(game.Click("Golden Hammer Ad Button"));
  ASSERT_TRUE(game.RunUntil([&] { return warning->_goldenHammerWatched; }, 2.0f));
  const float goldenAt = vz::Time::time();
  while (!game.OutOfThrows() && vz::Time::time() - goldenAt < boostSeconds) {
    ASSERT_TRUE(game.ThrowAtTheFloor());
    game.Frames(1);
  }
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Out Of Stamina Panel/Continue") != nullptr; }, 5.0f));
  ASSERT_TRUE(game.Click("Out Of Stamina Panel/Continue"));
  ASSERT_TRUE(game.RunUntil([&] { return game.Clickable("Endless Stamina Ad Button") != nullptr; }, 3.0f));
  game.RealSeconds(0.5f);  // the next advertisement loads after the last one closed
  ASSERT_TRUE(game.Click("Endless Stamina Ad Button"));
  ASSERT_TRUE(game.RunUntil([&] { return movement->_isOnEndlessStaminaTime; }, 2.0f));
  const float endlessAt = vz::Time::time();
  ASSERT_LT(endlessAt - goldenAt, boostSeconds - 1.0f) << "the golden hammer ended before endless stamina came";

  // The golden hammer ends on its clock; endless stamina runs on and shows its seconds.
  ASSERT_TRUE(game.GameSeconds(goldenAt + boostSeconds + 0.5f - vz::Time::time()));
  EXPECT_TRUE(movement->_isOnEndlessStaminaTime);
  EXPECT_TRUE(warning->infinityImage->activeSelf());
  const std::string shown = warning->staminaCountdownTMP->text;  // "00:ss"
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_NEAR(std::stof(shown.substr(3)), endlessAt + boostSeconds - vz::Time::time(), 1.0f)
      << shown << " is not the seconds left of endless stamina";
  EXPECT_TRUE(warning->countdownGO->activeSelf());

  // Endless stamina ends on its own clock: the sign goes and throws count again.
  ASSERT_TRUE(game.GameSeconds(endlessAt + boostSeconds + 0.5f - vz::Time::time()));
  EXPECT_FALSE(movement->_isOnEndlessStaminaTime) << "endless stamina never ended";
  EXPECT_FALSE(warning->infinityImage->activeSelf());
  EXPECT_FALSE(warning->countdownGO->activeSelf());
  EXPECT_FALSE(warning->_updating);
  const int before = movement->throwCount;
  ASSERT_TRUE(game.ThrowAtTheFloor());
  EXPECT_TRUE(game.RunUntil([&] { return movement->throwCount == before + 1; }, 2.0f)) << "the throw was not counted";
}

}  // namespace
