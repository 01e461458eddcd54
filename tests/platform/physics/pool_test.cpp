#include "physics_fixture.h"

namespace vz::test {
namespace {

// A pool of kinematic 0.5 m bricks under one object, inactive until placed, the way the
// level builder hands them out and takes them back.
class PoolTest : public PhysicsTest {
 protected:
  void MakePool(int count, const Vector3& spawn = Vector3(0, -50, 0)) {
    BuildScope scope;
    pool_ = &Make("Pool", Vector3(0, 0, 0));
    for (int i = 0; i < count; ++i) {
      GameObject& b = Make("Brick" + std::to_string(i), spawn, &pool_->transform());
      AddBox(b, Vector3(0.5f, 0.5f, 0.5f));
      AddBody(b, 1, true);
      b.set_layer(9);
      b.SetActive(false);
      bricks_.push_back(&b);
    }
  }
  // Bricks [first, first + count) side by side along x from `start`.
  void Place(int first, int count, const Vector3& start) {
    for (int i = first; i < first + count; ++i) {
      GameObject& b = *bricks_[static_cast<std::size_t>(i)];
      b.SetActive(true);
      b.transform().set_position(start + Vector3(0.5f * static_cast<float>(i - first), 0, 0));
    }
  }
  void ReturnAll() {
    for (GameObject* b : bricks_) b->SetActive(false);
  }

  GameObject* pool_ = nullptr;
  std::vector<GameObject*> bricks_;
};

// One brick is less than the dynamic bodies and triggers around, so it looks for its own
// pairs; a wall of them is more, and those look for the wall instead.
struct WallCase {
  const char* name;
  int bricks;
  int outside;  // placed at the same time, above the trigger
};

class PlacedWallTest : public PoolTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(PlacedWallTest, ATriggerCatchesTheBricksPlacedInItAndTheyLeaveSilently) {
  int n = GetParam().bricks, outside = GetParam().outside;
  MakePool(n + outside);
  Recorder* log;
  {
    BuildScope scope;
    GameObject& zone = Make("Zone", Vector3(0, 0, 0));
    AddBox(zone, Vector3(40, 2, 2)).set_isTrigger(true);
    log = &zone.AddComponent<Recorder>();
  }
  Steps(2);
  for (int round = 1; round <= 2; ++round) {
    Place(0, n, Vector3(-10, 0, 0));
    Place(n, outside, Vector3(-10, 5, 0));
    Steps(1);
    EXPECT_EQ(log->Count("trigger-enter"), n * round) << "round " << round;
    ReturnAll();
    Steps(2);
    EXPECT_EQ(log->Count("trigger-exit"), 0);
  }
}

TEST_P(PlacedWallTest, ABrickPlacedOverASleepingBallWakesItAndPushesItAside) {
  int n = GetParam().bricks;
  MakePool(n);
  GameObject* ball;
  {
    BuildScope scope;
    AddBox(Make("Floor", Vector3(0, -0.5f, 0)), Vector3(40, 1, 40));
    ball = &Make("Ball", Vector3(0, 0.2f, 0));
    AddSphere(*ball, 0.2f);
    AddBody(*ball);
  }
  Steps(150);
  Rigidbody& rb = *ball->GetComponent<Rigidbody>();
  ASSERT_TRUE(rb.IsSleeping());
  Place(0, n, Vector3(-0.5f * static_cast<float>(n - 1), 0.35f, 0.2f));  // the last one half over the ball
  Steps(30);
  EXPECT_GT(std::fabs(ball->transform().position().z), 0.25f);  // pushed aside, not left in the brick
}

INSTANTIATE_TEST_SUITE_P(Walls, PlacedWallTest,
                         ::testing::Values(WallCase{"OneBrick", 1, 0}, WallCase{"AWallOfThem", 60, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// The level builder's first build: bricks handed out at the pool's spot and taken back in
// the same frame, before any step.
TEST_F(PoolTest, BricksReturnedBeforeAnyStepStayOutAndWorkWhenPlacedLater) {
  MakePool(21, Vector3(0, 0, 0));
  Place(0, 21, Vector3(-5, 0.25f, 0));
  ReturnAll();
  Steps(2);
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0)));
  Destroy(bricks_.back());
  bricks_.pop_back();
  Steps(1);
  Place(0, 20, Vector3(-5, 0.25f, 0));
  GameObject* ball;
  {
    BuildScope scope;
    ball = &Make("Ball", Vector3(0, 3, 0));
    AddSphere(*ball, 0.25f);
    AddBody(*ball);
  }
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.03f);  // on the row
}

void SwitchObject(GameObject& go, bool on) { go.SetActive(on); }
void SwitchCollider(GameObject& go, bool on) { go.GetComponent<Collider>()->set_enabled(on); }
void SwitchBody(GameObject& go, bool on) { go.GetComponent<Rigidbody>()->set_enabled(on); }
// The body refits its colliders while this one is off, then the collider comes back to a
// body that is off for a moment.
void SwitchColliderThenBody(GameObject& go, bool on) {
  if (on) SwitchBody(go, false);
  SwitchCollider(go, on);
  if (on) SwitchBody(go, true);
}

struct ScaleCase {
  const char* name;
  void (*turn)(GameObject&, bool on);
};

class ScaledWhileOffTest : public PoolTest, public ::testing::WithParamInterface<ScaleCase> {};

// The shape follows the scale the object got while it was off, from the moment it is back.
TEST_P(ScaledWhileOffTest, ABrickCollidesAtTheScaleItGotWhileOff) {
  MakePool(1);
  GameObject& brick = *bricks_[0];
  Place(0, 1, Vector3(0, 0, 0));
  Steps(2);
  GetParam().turn(brick, false);
  brick.transform().set_localScale(Vector3(3, 3, 3));  // a 1.5 m box
  Steps(1);
  GetParam().turn(brick, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f);
  Steps(1);
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Ways, ScaledWhileOffTest,
                         ::testing::Values(ScaleCase{"Deactivated", SwitchObject},
                                           ScaleCase{"ColliderDisabled", SwitchCollider},
                                           ScaleCase{"BodyDisabled", SwitchBody},
                                           ScaleCase{"ColliderDisabledBodyCycled", SwitchColliderThenBody}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PoolTest, AKinematicBrickMovedAsItComesBackPushesFromWhereItIsPlaced) {
  MakePool(1);
  Place(0, 1, Vector3(0, 0, 0));
  Steps(2);
  ReturnAll();
  Steps(1);
  Place(0, 1, Vector3(20, 0, 0));
  Rigidbody& rb = *bricks_[0]->GetComponent<Rigidbody>();
  rb.MovePosition(Vector3(20.1f, 0, 0));
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 0.1f / kStep, 1e-2f);
  EXPECT_NEAR(rb.position().x, 20.1f, 1e-5f);
}

}  // namespace
}  // namespace vz::test
