// The explosion sphere's life (growth, full size, end), the pool's order, and what the
// sphere does to what it meets.
#include "gameplay/core/GameLayers.h"
#include "tests/gameplay/destruction/destruction_world.h"

namespace destruction_test {
namespace {

using vz::Vector3;

class ExplosionSphere : public DestructionWorld {
 protected:
  void SetUp() override {
    DestructionWorld::SetUp();
    BuildScene();
    Frames(1);
  }
  CollisionSphere& Explode(Vector3 at) {
    hammer->Explode(at);
    // Explode advances the pool, so afterwards _index names the sphere that was just handed out.
    return *spheres[static_cast<std::size_t>(pool->_index)];
  }
};

// R = 3 + 1 = 4: 0.2 s to grow to a scale of 8, then 0.2 s of accumulated frame time at
// full size, gone on the first frame past it.
TEST_F(ExplosionSphere, WithRadiusFourItGrowsForAFifthOfASecondAndVanishesAFifthLater) {
  CollisionSphere& sphere = Explode({0, 5, 0});
  EXPECT_EQ(sphere.transform().localScale(), Vector3(0, 0, 0));
  const float start = vz::Time::time();
  while (!sphere.a) Frames(1);
  const float grown = vz::Time::time() - start;
  EXPECT_GE(grown, 0.2f);
  // 0.2 s is 12.8 frames, so growth can end no earlier than frame 13, at 0.203 s. The bound of two
  // extra frames leaves room for the frame in which growth starts.
  EXPECT_LT(grown, 0.2f + 2 * kFrame);
  EXPECT_EQ(sphere.transform().localScale(), Vector3(8, 8, 8));

  float fullSize = kFrame;  // the countdown's first step takes the frame it starts in
  while (sphere.gameObject().activeSelf()) {
    Frames(1);
    fullSize += kFrame;
    // Ends the loop with a failure if the sphere never switches itself off, where it would
    // otherwise run forever.
    ASSERT_LT(fullSize, 1.0f);
  }
  // Together with the next check this accepts 13 frames only: 13/64 = 0.203 fits, while 12/64 =
  // 0.188 is too short and 14/64 = 0.219 too long.
  EXPECT_GT(fullSize, 0.2f);
  EXPECT_LE(fullSize, 0.2f + kFrame) << "the first frame past 0.2 s";
  EXPECT_FALSE(sphere.a);
}

TEST_F(ExplosionSphere, ThePoolHandsOutSphereOneFirstThenInCyclicOrder) {
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) {
    // No frame passes between the calls, so the fourth and fifth explosions take spheres 1 and 2
    // while these are still active. The pool does not wait for a free one, and the active count
    // stays at 3.
    hammer->Explode({static_cast<float>(i) * 30.0f, 0, 0});
    order.push_back(pool->_index);
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1, 2}));
  EXPECT_EQ(ActiveSpheres(), 3);
}

TEST_F(ExplosionSphere, ASphereHandedOutAgainWhileClosingLivesItsNewLifeInFull) {
  // Called with the class name because this fixture's own SetUp would build three spheres again.
  // With a single sphere in the pool, the second explosion has to reuse the one that is closing.
  DestructionWorld::TearDown();
  DestructionWorld::SetUp();
  BuildScene(1);
  Frames(1);
  CollisionSphere& sphere = *spheres[0];
  hammer->Explode({0, 0, 0});
  Seconds(0.35f);  // grown at 0.2 s, 0.15 s into its 0.2 s countdown
  ASSERT_TRUE(sphere.a);
  hammer->Explode({10, 0, 0});
  EXPECT_FALSE(sphere.a);
  EXPECT_EQ(sphere.transform().localScale(), Vector3(0, 0, 0));

  Seconds(0.3f);  // the old countdown would have ended it 0.05 s in
  EXPECT_TRUE(sphere.gameObject().activeSelf());
  EXPECT_EQ(sphere.transform().localScale(), Vector3(8, 8, 8));
  // 0.45 s after the second explosion, past the 0.2 s of growth and 0.2 s at full size of the new
  // life.
  Seconds(0.15f);
  EXPECT_FALSE(sphere.gameObject().activeSelf());
}

TEST_F(ExplosionSphere, AnEmptyPoolExplodesNothingAndSaysSo) {
  pool->collisionSpheres.clear();
  // The pool keeps its count apart from the list, so emptying the list alone would leave the two
  // in disagreement.
  pool->_collisionSphereCount = 0;
  // Drops what was logged earlier, so the message found below comes from this explosion.
  vz::TakeCapturedLog();
  hammer->Explode({0, 0, 0});
  EXPECT_NE(vz::TakeCapturedLog().find("no collision spheres"), std::string::npos);
}

TEST_F(ExplosionSphere, StandingBricksItMeetsAreKnockedOffPushedAndCountedOthersAreLeft) {
  std::vector<vz::GameObject*> wall = Wall({-6, 0, 0}, 13, 9);  // centre brick at (0, 4, 0)
  Globals::currentLevelBrickCount = static_cast<int>(wall.size());
  vz::GameObject& bare = vz::CreateGameObject("No body");
  bare.set_layer(game_layers::kStandingBrick);
  // Inside the blast and on the standing layer, so the missing body is the only thing that can
  // spare it.
  bare.transform().set_position({0, 4, 0.5f});
  bare.AddComponent<vz::BoxCollider>();
  Frames(1);
  // Knocked-off bricks move, so the distances below need the positions from before the explosion.
  std::vector<Vector3> placed;
  for (vz::GameObject* brick : wall) placed.push_back(brick->transform().position());
  Explode({0, 4, 0});
  // Longer than the sphere's life of 0.4 s, but shorter than the second or more a brick takes to
  // go back to the pool, which would make it kinematic again.
  Seconds(0.5f);

  int knocked = 0;
  for (std::size_t i = 0; i < wall.size(); ++i) {
    vz::GameObject* brick = wall[i];
    const Vector3 p = placed[i];
    vz::Rigidbody* rb = brick->GetComponent<vz::Rigidbody>();
    const float distance = vz::vec3::Distance(p, {0, 4, 0});
    if (brick->layer() == game_layers::kKnockedOffBrick) {
      ++knocked;
      EXPECT_FALSE(rb->isKinematic());
      EXPECT_LT(distance, 4.0f + 0.9f) << "met by the sphere of radius 4";
    } else {
      EXPECT_TRUE(rb->isKinematic());
      EXPECT_GT(distance, 4.0f - 0.1f);
    }
  }
  // 49 brick centres of this wall lie within 4 units of (0, 4, 0), so 40 is a loose lower bound
  // that leaves the edge of the sphere to physics.
  EXPECT_GT(knocked, 40);
  EXPECT_EQ(Globals::activatedBrickCount, knocked);
  EXPECT_EQ(wallet->point, knocked) << "one point per brick";
  EXPECT_FLOAT_EQ(slider->value(), static_cast<float>(knocked) / static_cast<float>(wall.size()));
  EXPECT_EQ(bare.layer(), game_layers::kStandingBrick) << "a collider without a body gets nothing";
}

TEST_F(ExplosionSphere, TheKnockOffIsAVelocityChangeAwayFromTheCentreAtItsFixedDepth) {
  vz::GameObject& near = Brick({1, 4, 0});
  vz::GameObject& heavy = Brick({0, 5, 0});
  // A push that depended on mass would move this brick far less than the formula below, which has
  // no mass in it.
  heavy.GetComponent<vz::Rigidbody>()->set_mass(50.0f);
  Frames(1);
  CollisionSphere& sphere = Explode({0, 4, 0});
  // Called directly, with no physics step in between, so the velocity is the push alone. The
  // sphere still has scale zero here, yet the falloff uses its full radius of 4.
  sphere.OnTriggerEnter(*near.GetComponent<vz::Collider>());
  sphere.OnTriggerEnter(*heavy.GetComponent<vz::Collider>());

  // Strength 400 x 0.025 = 10 from (0, 4, -0.5), radius 4.
  const Vector3 centre(0, 4, -0.5f);
  for (vz::GameObject* brick : {&near, &heavy}) {
    const Vector3 offset = brick->transform().position() - centre;
    // For the brick at (1, 4, 0) the offset is (1, 0, 0.5) with length 1.118. The falloff is 1 -
    // 1.118 / 4 = 0.72, so the speed is 7.2 and the velocity about (6.44, 0, 3.22).
    const Vector3 expected = glm::normalize(offset) * 10.0f * (1.0f - glm::length(offset) / 4.0f);
    const Vector3 v = brick->GetComponent<vz::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_NEAR(v.z, expected.z, 1e-3f);
  }
}

TEST_F(ExplosionSphere, ABrickTwoSpheresMeetInTheSameStepCountsOnce) {
  std::vector<vz::GameObject*> wall = Wall({-2, 0, 0}, 5, 5);
  // Puts the goal at 990 counted bricks, out of reach for a wall of 25, so no win interferes with
  // the count.
  Globals::currentLevelBrickCount = 1000;
  Frames(1);
  hammer->Explode({0, 2, 0});
  // Same centre and same frame, so both spheres grow in step and reach the same bricks together.
  // Counting each meeting would push the totals above the number of bricks that changed layer.
  hammer->Explode({0, 2, 0});
  ASSERT_EQ(ActiveSpheres(), 2);
  Seconds(0.5f);
  int knocked = 0;
  for (vz::GameObject* brick : wall) knocked += brick->layer() == game_layers::kKnockedOffBrick ? 1 : 0;
  EXPECT_GT(knocked, 0);
  EXPECT_EQ(Globals::activatedBrickCount, knocked);
  EXPECT_EQ(wallet->point, knocked);
}

}  // namespace
}  // namespace destruction_test
