// Counting a knocked-off brick, and the success rule: all but ten bricks down, raised
// once per level, never after the level was lost.
#include "gameplay/core/GameLayers.h"
#include "tests/gameplay/destruction/destruction_world.h"

namespace destruction_test {
namespace {

int successes = 0;
void CountSuccess() { ++successes; }

class BrickCounting : public DestructionWorld {
 protected:
  void SetUp() override {
    DestructionWorld::SetUp();
    BuildScene();
    successes = 0;
    ZervEvents::GameSuccess.Add(&CountSuccess);
    Frames(1);
    sphere = spheres[0];
  }
  // Counts n bricks as the sphere does; the success count after each.
  std::vector<int> Count(int n) {
    std::vector<int> after;
    for (int i = 0; i < n; ++i) {
      vz::GameObject& brick = Brick({static_cast<float>(i), 50, 0});
      sphere->IncreaseActivatedBrickCount(brick);
      after.push_back(successes);
    }
    return after;
  }
  CollisionSphere* sphere = nullptr;
};

TEST_F(BrickCounting, ALevelOfAHundredBricksIsWonAtTheNinetiethCountedBrick) {
  Globals::currentLevelBrickCount = 100;
  std::vector<int> after = Count(95);
  EXPECT_EQ(after[88], 0);
  EXPECT_EQ(after[89], 1);
  EXPECT_EQ(after.back(), 1) << "raised once";
}

class SmallLevelCounting : public BrickCounting, public ::testing::WithParamInterface<int> {};

TEST_P(SmallLevelCounting, ALevelOfTenBricksOrFewerIsWonAtTheFirst) {
  Globals::currentLevelBrickCount = GetParam();
  EXPECT_EQ(Count(1), std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallLevelCounting, ::testing::Values(0, 1, 10));

TEST_F(BrickCounting, AfterTheSuccessBricksStillCountEarnAndGoBackButRaiseNothing) {
  Globals::currentLevelBrickCount = 20;
  Count(10);
  ASSERT_EQ(successes, 1);
  bar->levelCompleted = false;  // the bar stops at a win; the count goes on below it
  vz::GameObject& late = Brick({0, 60, 0});
  spheres[1]->IncreaseActivatedBrickCount(late);  // another sphere: the level is won for all
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Globals::activatedBrickCount, 11);
  EXPECT_EQ(wallet->point, 11);
  EXPECT_FLOAT_EQ(slider->value(), 11.0f / 20.0f);
  Seconds(2.1f);
  EXPECT_FALSE(late.activeSelf()) << "back to the pool 1 to 2 s later";
  EXPECT_TRUE(late.GetComponent<vz::Rigidbody>()->isKinematic());
}

TEST_F(BrickCounting, BricksKnockedOffAfterALossRaiseNoSuccess) {
  Globals::currentLevelBrickCount = 100;
  Count(30);
  ZervEvents::GameFail.Raise();
  // What the builder does on a loss: both counts back to zero.
  Globals::currentLevelBrickCount = 0;
  Globals::activatedBrickCount = 0;
  Count(3);
  EXPECT_EQ(successes, 0);
}

TEST_F(BrickCounting, EachSceneStartsItsLevelUnwonAndTheHammerZeroesTheCount) {
  Globals::currentLevelBrickCount = 5;
  Count(1);
  ASSERT_EQ(successes, 1);
  DestructionWorld::TearDown();
  DestructionWorld::SetUp();
  Globals::activatedBrickCount = 40;
  BuildScene();
  ZervEvents::GameSuccess.Add(&CountSuccess);
  Frames(1);
  EXPECT_EQ(Globals::activatedBrickCount, 0);
  Globals::currentLevelBrickCount = 5;
  sphere = spheres[0];
  Count(1);
  EXPECT_EQ(successes, 2);
}

// The unused layer-by-layer explosion counts with the hammer's own once-flag and lets a
// frame pass before each run of 300 colliders.
TEST_F(BrickCounting, TheLayerByLayerExplosionKnocksOffStandingBricksThreeHundredAFrame) {
  Globals::currentLevelBrickCount = 20;
  std::vector<vz::Collider*> colliders;
  std::vector<vz::GameObject*> standing;
  for (int i = 0; i < 301; ++i) {
    standing.push_back(&Brick({static_cast<float>(i % 20), 50.0f + static_cast<float>(i / 20), 0}));
    colliders.push_back(standing.back()->GetComponent<vz::Collider>());
  }
  vz::GameObject& loose = Brick({0, 40, 0}, game_layers::kKnockedOffBrick);
  colliders.insert(colliders.begin() + 1, loose.GetComponent<vz::Collider>());
  vz::GameObject& bodiless = Surface({0, 30, 0}, game_layers::kStandingBrick);
  colliders.insert(colliders.begin() + 2, bodiless.GetComponent<vz::Collider>());

  hammer->StartCoroutine(hammer->LayerByLayerExplode(colliders, {0, 50, 0}));
  EXPECT_EQ(Globals::activatedBrickCount, 0) << "a frame passes before the first";
  Frames(1);
  EXPECT_EQ(Globals::activatedBrickCount, 298) << "the first 300 colliders, two of them not standing bricks";
  Frames(1);
  EXPECT_EQ(Globals::activatedBrickCount, 301);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(standing[0]->layer(), game_layers::kKnockedOffBrick);
  EXPECT_FALSE(standing[0]->GetComponent<vz::Rigidbody>()->isKinematic());
  EXPECT_EQ(loose.layer(), game_layers::kKnockedOffBrick);
  EXPECT_EQ(bodiless.layer(), game_layers::kStandingBrick);
}

}  // namespace
}  // namespace destruction_test
