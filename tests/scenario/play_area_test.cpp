// The scene is laid out on the throw's play area: a hammer that comes to lie past either
// side of the building brings the hero to it and turns him back toward the building, the
// same way on both sides; the hardest throw, whichever way, stays inside the floor, the
// walls and the ceiling, and one that meets only the floor ends there; and the lightning
// of the first deep fall waits for a real fall.
#include <cmath>
#include <string>

#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "platform/physics/box_collider.h"
#include "play.h"

namespace {

// The inner face of a side wall, and which way the building lies from it.
struct Side {
  const char* wall;
  float towardBuilding;
};

float InnerFace(scenario::Game& game, const Side& side) {
  vz::BoxCollider* wall = game.Get<vz::BoxCollider>(side.wall);
  if (!wall) return NAN;
  const vz::Bounds b = wall->bounds();
  return side.towardBuilding > 0 ? b.max().x : b.min().x;
}

TEST(ScenarioPlayArea, AHammerAgainstEitherSideWallBringsTheHeroThereAndTurnsHimBackTheSameWay) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.StartLevel());
  scenario_play::Throw(game, {0, 1});  // up at the building: the hammer comes down loose
  ASSERT_TRUE(scenario_play::UntilAtRest(game));
  const float building = scenario_play::MiddleOfStandingBricks().x;

  float distance[2] = {0, 0};
  const Side sides[] = {{"Left Wall", 1.0f}, {"Right Wall", -1.0f}};
  for (int i = 0; i < 2; ++i) {
    const Side& side = sides[i];
    SCOPED_TRACE(side.wall);
    const float face = InnerFace(game, side);
    ASSERT_FALSE(std::isnan(face)) << "no " << side.wall;
    // Resting against the wall's face, well off the floor.
    scenario_play::PutHammerHead(game, {face + side.towardBuilding * 0.6f, 2.0f, 0});
    game.Frames(1);
    const float hammerX = scenario_play::HammerBody(game)->position().x;
    scenario_play::Aim(game, {side.towardBuilding, 0.3f});
    vz::Transform* pelvis = scenario_play::Pelvis();
    ASSERT_NE(pelvis, nullptr);
    EXPECT_NEAR(pelvis->position().x, hammerX, 1.5f) << "the press put the hero far from the hammer";
    const float drift = scenario_play::Movement(game)->_vuviRb->velocity().x;
    EXPECT_GT(drift * side.towardBuilding, 1.0f) << "the hero drifts " << drift << " instead of back to the building";
    distance[i] = std::fabs(pelvis->position().x - building);
    game.Release();
    ASSERT_TRUE(scenario_play::UntilAtRest(game));
  }
  EXPECT_NEAR(distance[0], distance[1], 1.0f) << "the hero is turned back nearer the building on one side";
}

vz::Bounds BoundsOf(scenario::Game& game, const char* name) {
  vz::BoxCollider* box = game.Get<vz::BoxCollider>(name);
  return box ? box->bounds() : vz::Bounds{};
}

TEST(ScenarioPlayArea, TheHardestThrowEveryWayStaysInsideTheBoundsWithTheHero) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.StartLevel());
  const float left = BoundsOf(game, "Left Wall").max().x, right = BoundsOf(game, "Right Wall").min().x;
  const float floor = BoundsOf(game, "Floor").max().y, ceiling = BoundsOf(game, "Ceiling").min().y;
  ASSERT_LT(left, right);
  ASSERT_LT(floor, ceiling);
  // Each throw starts from the floor under the building, far enough from every bound
  // that the first one it meets ends the throw (the floor is one of them).
  const float middle = (left + right) * 0.5f;
  const vz::Vector2 ways[] = {{0, 1},    {-1, 1},    {1, 1},    {-1, 0.1f}, {1, 0.1f},
                              {0.3f, 1}, {-1, 0.4f}, {1, 0.4f}, {0, -1},    {-1, -0.3f}};
  for (const vz::Vector2 way : ways) {
    SCOPED_TRACE(testing::Message() << "thrown toward (" << way.x << ", " << way.y << ")");
    scenario_play::PutHammerHead(game, {middle, floor + 1.0f, 0});
    game.Frames(1);
    scenario_play::Throw(game, way);
    ASSERT_TRUE(scenario_play::UntilAtRest(game)) << "the hammer never came to rest";
    const vz::Vector3 head = scenario_play::HammerHead(game);
    EXPECT_GT(head.x, left - 0.5f);
    EXPECT_LT(head.x, right + 0.5f);
    EXPECT_GT(head.y, floor - 0.5f);
    EXPECT_LT(head.y, ceiling + 0.5f) << "through the ceiling";
    const vz::Vector3 pelvis = scenario_play::Pelvis()->position();
    EXPECT_TRUE(pelvis.x > left - 2 && pelvis.x < right + 2 && pelvis.y < ceiling + 2) << "the hero went with it";
  }
}

TEST(ScenarioPlayArea, AThrowDownAtTheFloorEndsThereAndTheHammerFalls) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  ASSERT_TRUE(game.StartLevel());
  // High up beside the platform, clear of the building: the floor is all it can meet.
  const float left = BoundsOf(game, "Left Wall").max().x;
  scenario_play::PutHammerHead(game, {left + 2.0f, 8.0f, 0});
  game.Frames(1);
  scenario_play::Throw(game, {0.1f, -1});
  ASSERT_TRUE(scenario_play::UntilAtRest(game)) << "the hammer hangs where it met the floor";
  EXPECT_TRUE(scenario_play::HammerBody(game)->useGravity());
  EXPECT_LT(scenario_play::HammerHead(game).y, BoundsOf(game, "Floor").max().y + 1.5f);
}

TEST(ScenarioPlayArea, TheLightningWaitsForTheHerosFirstRealFall) {
  scenario::Game game;
  ASSERT_TRUE(game.WaitForLevel());
  UpdateAnimVuviTransform* copy = game.Get<UpdateAnimVuviTransform>();
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->ligthningParticle);
  auto struck = [&] { return copy->isFirst || copy->ligthningParticle->activeSelf(); };
  game.RealSeconds(1.0f);
  EXPECT_FALSE(struck()) << "lightning while the hero stands at the start";
  ASSERT_TRUE(game.StartLevel());
  scenario_play::Aim(game, {1, 0.2f});
  game.RealSeconds(1.0f);
  EXPECT_FALSE(struck()) << "lightning while the hero aims his first throw";
  // The throw to the right kicks him off his pad, down to the floor.
  game.Release();
  EXPECT_TRUE(game.RunUntil(struck, 6.0f)) << "no lightning when he fell to the floor";
}

}  // namespace
