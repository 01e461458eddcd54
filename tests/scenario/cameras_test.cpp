// The play cameras follow the hammer but keep the building in view: in every frame from
// the start tap to the last throw's end, standing bricks are on screen, and the hammer
// is on screen whenever it lies still.
#include <string>

#include "play.h"

namespace {

TEST(ScenarioCameras, TheBuildingStaysOnScreenWhereverTheThrowsGoAndTheHammerShowsAtRest) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.StartLevel());
  int frames = 0, withoutBuilding = 0, stillHammerOffScreen = 0;
  auto watch = [&] {
    ++frames;
    if (scenario_play::StandingBricksOnScreen() == 0) ++withoutBuilding;
    vz::Rigidbody* body = scenario_play::HammerBody(game);
    VarovazuMovement* m = scenario_play::Movement(game);
    if (body && m && !m->isCatch && !m->hammerCollActive && vz::vec3::Magnitude(body->velocity()) < 0.05f &&
        !scenario_play::InView(scenario_play::HammerHead(game))) {
      ++stillHammerOffScreen;
    }
    return false;
  };
  // Sideways and low throws send the hammer to the walls and the hero the other way.
  const vz::Vector2 throws[] = {{-1, 0}, {1, 0}, {-1, 0.4f}, {1, 0.4f}, {0, 1}, {-1, -0.3f}, {1, -0.3f}};
  for (const vz::Vector2& direction : throws) {
    SCOPED_TRACE("throw toward " + std::to_string(direction.x) + ", " + std::to_string(direction.y));
    scenario_play::Aim(game, direction);
    game.Release();
    EXPECT_FALSE(game.RunUntil(watch, 4.0f));  // watches every frame for 4 s
  }
  EXPECT_GT(frames, 1000);
  EXPECT_EQ(withoutBuilding, 0) << "frames without a standing brick on screen, of " << frames;
  EXPECT_EQ(stillHammerOffScreen, 0) << "frames with the hammer lying still off screen, of " << frames;
}

}  // namespace
