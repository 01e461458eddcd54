// The turning helpers: a turn is a slerp by frame time x speed, at most all the way.
#include "gameplay/hammer/ZervUtils.h"
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

// Turns its object every frame, so the helpers see a frame's time.
class Turner : public vz::Component {
 public:
  enum class Kind { ToThis, ToDirection, ToAngle } kind = Kind::ToThis;
  Vector3 target{0, 0, 0};
  float speed = 1.0f;
  void Update() override {
    switch (kind) {
      case Kind::ToThis: Zerv::Utils::TurnToThis(transform(), target, speed); break;
      case Kind::ToDirection: Zerv::Utils::TurnToDirection(transform(), target, speed); break;
      case Kind::ToAngle: Zerv::Utils::TurnToAngle(transform(), target, speed); break;
    }
  }
};

class Turning : public HammerWorld {
 protected:
  // The actor stands away from the origin so that a target taken as a point and one taken as a
  // direction give different turns.
  Turner& Make(Turner::Kind kind, Vector3 target, float speed) {
    vz::BuildScope scope;
    vz::GameObject& go = vz::CreateGameObject("Actor");
    go.transform().set_position({1, 2, 3});
    Turner& t = go.AddComponent<Turner>();
    t.kind = kind;
    t.target = target;
    t.speed = speed;
    return t;
  }
};

TEST_F(Turning, TurnToThisFacesThePointAboutTheVerticalOnly) {
  // From (1, 2, 3) the point lies at (10, 38, 0); with the height dropped that is straight along
  // +x, and the actor stays upright.
  Turner& t = Make(Turner::Kind::ToThis, {11, 40, 3}, 64.0f);  // a frame x 64 = all the way
  Frames(1);
  EXPECT_NEAR(t.transform().forward().x, 1.0f, 1e-4f);
  EXPECT_NEAR(t.transform().up().y, 1.0f, 1e-4f);
}

TEST_F(Turning, ASlowTurnGoesAShareOfTheWayEachFrame) {
  // Without its y the direction is +x, 90 degrees from the start. The first frame turns 90 x 0.25
  // = 22.5, the second a quarter of the remaining 67.5, so 39.375 in all: the turn slows down as
  // it nears the target.
  Turner& t = Make(Turner::Kind::ToDirection, {1, -5, 0}, 16.0f);  // a quarter per frame
  Frames(1);
  EXPECT_NEAR(vz::quat::Angle(t.transform().rotation(), vz::quat::Identity()), 22.5f, 0.01f);
  Frames(1);
  EXPECT_NEAR(vz::quat::Angle(t.transform().rotation(), vz::quat::Identity()), 22.5f + 67.5f * 0.25f, 0.01f);
}

TEST_F(Turning, TurnToAngleKeepsThePitch) {
  // The direction rises at 45 degrees, so a kept pitch leaves forward.y at 0.7071; a turn about
  // the vertical only would leave 0.
  Turner& t = Make(Turner::Kind::ToAngle, {0, 1, 1}, 64.0f);
  Frames(1);
  EXPECT_NEAR(t.transform().forward().y, std::sqrt(0.5f), 1e-4f);
}

struct AngleCase {
  Vector3 target;
  float degrees;
};
class UtilsAngle : public HammerWorld, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(UtilsAngle, IsTheAngleBetweenTheForwardAxisAndTheDirection) {
  vz::GameObject& go = vz::CreateGameObject("Actor");
  EXPECT_NEAR(Zerv::Utils::Angle(go.transform(), GetParam().target), GetParam().degrees, 1e-3f);
}

// The length of the direction does not matter, as (0, 0, 5) gives 0 degrees, and a zero direction
// also yields 0 and not NaN.
INSTANTIATE_TEST_SUITE_P(Directions, UtilsAngle,
                         ::testing::Values(AngleCase{{0, 0, 5}, 0}, AngleCase{{3, 0, 0}, 90},
                                           AngleCase{{0, 0, -1}, 180}, AngleCase{{0, 1, 1}, 45},
                                           AngleCase{{0, 0, 0}, 0}));

}  // namespace
}  // namespace hammer_test
