/*
 * Runs one fast throw under each collision detection mode and checks whether the hammer is stopped
 * by a thin brick or passes it. The mode and the expected outcome come from CcdCase; the rest of
 * the scene is the same for all of them.
 */
#include "physics_fixture.h"

namespace vz::test {
namespace {

struct CcdCase {
  const char* name;
  CollisionDetectionMode mode;
  bool hits;
};

class ContinuousDetectionTest : public PhysicsTest, public ::testing::WithParamInterface<CcdCase> {};

// A hammer (sphere of radius 0.25) thrown at 100 m/s covers 2 m per step; its samples at
// z = 8.9 and 10.9 straddle a 0.5 m brick standing at z = 10 without ever overlapping it.
TEST_P(ContinuousDetectionTest, AHammerAtAHundredMetresPerSecondAndABrick) {
  GameObject* hammer;
  Recorder* log;
  {
    BuildScope scope;
    GameObject& brick = Make("Brick", Vector3(0, 0, 10));
    AddBox(brick, Vector3(0.5f, 0.5f, 0.5f));
    AddBody(brick, 1, true);
    hammer = &Make("Hammer", Vector3(0, 0, 0.9f));
    AddSphere(*hammer, 0.25f);
    Rigidbody& rb = AddBody(*hammer, 2);
    // Without gravity the hammer keeps to the line through the brick's centre, so a miss can only
    // come from the gap between steps.
    rb.set_useGravity(false);
    rb.set_collisionDetectionMode(GetParam().mode);
    rb.set_velocity(Vector3(0, 0, 100));
    log = &hammer->AddComponent<Recorder>();
  }
  // Eight steps of 2 m take an unhindered hammer from z = 0.9 to 16.9, well past the 12 that a
  // miss must exceed.
  Steps(8);
  if (GetParam().hits) {
    EXPECT_EQ(log->Count("enter", "Brick"), 1);
    EXPECT_LT(hammer->transform().position().z, 10.0f);
  } else {
    EXPECT_EQ(log->Count("enter"), 0);
    EXPECT_GT(hammer->transform().position().z, 12.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ContinuousDetectionTest,
    ::testing::Values(CcdCase{"DiscreteMisses", CollisionDetectionMode::Discrete, false},
                      CcdCase{"Continuous", CollisionDetectionMode::Continuous, true},
                      CcdCase{"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic, true},
                      CcdCase{"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vz::test
