// A window resized before play: the interface follows the new screen, and the gear, the
// start tap and a throw all work at their new places.
#include "gameplay/core/Globals.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "platform/render/screen.h"
#include "platform/time/time.h"
#include "tests/support/scenario.h"

namespace {

TEST(ScenarioResize, AfterAWindowResizeTheGearOpensTheSettingsAndTheLevelPlays) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  const vz::Vector2 gearBefore = scenario::Game::CentreOf(*game.Find("Settings Button"));
  game.Resize(1200, 900);  // a wide window: the portrait screen letterboxed in it
  game.Frames(2);
  ASSERT_EQ(vz::Screen::height(), 900);
  EXPECT_NE(scenario::Game::CentreOf(*game.Find("Settings Button")), gearBefore) << "the interface kept the old screen";

  ASSERT_TRUE(game.Click("Settings Button"));
  EXPECT_TRUE(game.Shown("Settings Panel"));
  EXPECT_EQ(vz::Time::timeScale(), 0.0f);
  ASSERT_TRUE(game.Click("Settings Panel/Card/Close"));
  EXPECT_FALSE(game.Shown("Settings Panel"));

  ASSERT_TRUE(game.StartLevel());
  auto* movement = game.Get<VarovazuMovement>();
  ASSERT_TRUE(game.ThrowAtBuilding());
  EXPECT_TRUE(game.RunUntil([&] { return movement->throwCount == 1; }, 2.0f)) << "no throw after the resize";
  EXPECT_TRUE(game.RunUntil([] { return Globals::activatedBrickCount > 0; }, 5.0f)) << "the throw knocked nothing off";
}

}  // namespace
