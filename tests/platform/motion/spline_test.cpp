/*
 * Tests a spline path measured by length and a follower that moves along it and fires triggers.
 * Percent runs from 0 to 1 over the length, so on the fixture's 10-unit path one unit is 0.1.
 * Handlers append their trigger's name to a shared list, which shows both which triggers fired and
 * in what order. Movement happens in Frames; SetPercent places the follower directly.
 */
#include <string>
#include <vector>

#include "motion_fixture.h"
#include "platform/core/game_object.h"
#include "platform/motion/spline/spline_follower.h"
#include "platform/motion/spline/spline_path.h"
#include "platform/time/time.h"

using namespace vz;

namespace {

class Splines : public MotionTest {
 protected:
  SplinePath* path = nullptr;
  SplineFollower* follower = nullptr;
  std::vector<std::string> crossed;

  // A straight path 10 units long along x, with triggers at 0.25, 0.5 and 0.75.
  void SetUp() override {
    MotionTest::SetUp();
    BuildScope scope;
    path = &CreateGameObject("map path").AddComponent<SplinePath>();
    path->SetPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    SplineTriggerGroup group{"points", true, {}};
    for (double p : {0.25, 0.5, 0.75}) {
      SplineTrigger t;
      // std::to_string prints six decimals, so the names the tests compare with are "0.250000" and
      // so on.
      t.name = std::to_string(p);
      t.position = p;
      // The handler keeps its own copy of the name, because t is moved into the group and its own
      // string cannot be relied on afterwards.
      t.onCross.Add(nullptr, OperationKey{}, [this, name = t.name] { crossed.push_back(name); });
      group.triggers.push_back(std::move(t));
    }
    path->triggerGroups.push_back(std::move(group));
    follower = &CreateGameObject("walker").AddComponent<SplineFollower>();
    follower->spline = path;
    follower->followSpeed = 0.0f;
  }
};

using SplineShape = MotionTest;

TEST_F(SplineShape, ASmoothPathPassesThroughItsPointsAndIsMeasuredByLength) {
  GameObject& go = CreateGameObject("curve");
  go.transform().set_position(Vector3(0, 0, 5));  // points are local to the object
  auto& path = go.AddComponent<SplinePath>();
  // The last two points are only 0.1 apart while the others are 2 or more, so a percent based on
  // point count instead of length would fail the even-step check below.
  const std::vector<Vector3> points{{0, 0, 0}, {2, 3, 0}, {4, 3, 0}, {6, 0, 0}, {6.1f, 0, 0}};
  path.SetPoints(points);
  for (const Vector3& p : points) {
    Vector3 world = p + Vector3(0, 0, 5);
    // Project turns a world position into a percent and EvaluatePosition turns it back, so a point
    // on the curve must return to itself.
    EXPECT_LT(vec3::Distance(path.EvaluatePosition(path.Project(world)), world), 1e-3f);
  }
  EXPECT_EQ(path.EvaluatePosition(0.0), Vector3(0, 0, 5));
  EXPECT_LT(vec3::Distance(path.EvaluatePosition(1.0), Vector3(6.1f, 0, 5)), 1e-5f);
  // Even steps of percent are even steps of distance.
  double len = path.length();
  EXPECT_GT(len, 9.0);
  for (double p = 0.1; p < 0.95; p += 0.1) {
    float step = vec3::Distance(path.EvaluatePosition(p), path.EvaluatePosition(p + 0.01));
    EXPECT_NEAR(step, len * 0.01, len * 0.0005) << "at " << p;
  }
}

TEST_F(Splines, TheFollowerMovesAtItsSpeedInUnitsPerSecondOfScaledTime) {
  follower->followSpeed = 2.0f;
  Frames(60);
  EXPECT_NEAR(follower->percent(), 0.2, 1e-4);
  EXPECT_NEAR(follower->transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(glm::dot(follower->transform().forward(), vec3::kRight), 1.0f, 1e-4f);
  // At half scale the next 60 frames add 2 * 0.5 = 1 unit, from 2 to 3.
  Time::set_timeScale(0.5f);
  Frames(60);
  EXPECT_NEAR(follower->transform().position().x, 3.0f, 1e-3f);
  follower->follow = false;
  Frames(60);
  EXPECT_NEAR(follower->transform().position().x, 3.0f, 1e-3f);
}

TEST_F(Splines, CrossingTriggersForwardFiresEachOnceInOrder) {
  follower->followSpeed = 3.0f;
  Frames(300);  // well past the end, where the follower stays
  EXPECT_EQ(follower->percent(), 1.0);
  EXPECT_EQ(crossed, (std::vector<std::string>{"0.250000", "0.500000", "0.750000"}));
}

TEST_F(Splines, SetPercentFiresNothingAndLeavingATriggerDoesNotFireIt) {
  follower->SetPercent(0.5);  // jumps over the first trigger and onto the second
  EXPECT_TRUE(crossed.empty());
  EXPECT_NEAR(follower->transform().position().x, 5.0f, 1e-4f);
  // Starting on the second trigger and moving off it is not a crossing, so only the third one
  // fires.
  follower->followSpeed = 3.0f;
  Frames(300);
  EXPECT_EQ(crossed, (std::vector<std::string>{"0.750000"}));
}

TEST_F(Splines, GoingBackFiresOnlyTriggersThatWatchThatWay) {
  path->triggerGroups[0].triggers[0].direction = SplineTriggerDirection::Both;
  path->triggerGroups[0].triggers[1].direction = SplineTriggerDirection::Backward;
  follower->SetPercent(1.0);
  // Two seconds at 5 units per second cover the whole path backwards. The third trigger keeps its
  // default direction and stays silent.
  follower->followSpeed = -5.0f;
  Frames(120);
  EXPECT_EQ(follower->percent(), 0.0);
  EXPECT_EQ(crossed, (std::vector<std::string>{"0.500000", "0.250000"}));
}

TEST_F(Splines, AHandlerCanStopTheFollowerOnItsTrigger) {
  path->triggerGroups[0].triggers[1].onCross.Add(nullptr, OperationKey{}, [this] { follower->followSpeed = 0.0f; });
  follower->followSpeed = 3.0f;
  Frames(300);
  // One frame at speed 3 moves 0.05 units, or 0.005 of the path, so the follower may stop up to
  // that far past 0.5.
  EXPECT_NEAR(follower->percent(), 0.5, 0.006);  // within the frame it crossed in
  EXPECT_EQ(crossed, (std::vector<std::string>{"0.250000", "0.500000"}));
}

}  // namespace
