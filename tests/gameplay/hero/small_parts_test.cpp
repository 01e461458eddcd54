// The scale punch on a power-up and the hold of the horizontal position before the start.
#include "gameplay/hero/HoldPositionBeforeStart.h"
#include "gameplay/hero/StickVuviScaleController.h"
#include "platform/motion/tween/tweens.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/gameplay/hero/hero_world.h"

namespace {

using namespace vz;

// A scale controller that grows to 1.5. With linear easing both ways the scale at a given moment
// can be worked out: halfway through the growth it is about 1.25.
class ScalePunch : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    BuildScope scope;
    GameObject& go = CreateGameObject("Look");
    punch = &go.AddComponent<StickVuviScaleController>();
    punch->scaleFactor = 1.5f;
    punch->ease0 = punch->ease1 = Ease::Linear;
  }
  float Scale() const { return punch->transform().localScale().x; }
  StickVuviScaleController* punch = nullptr;
};

TEST_F(ScalePunch, GrowsForATenthOfASecondThenShrinksBack) {
  Frames(1);
  ZervEvents::PowerUp.Raise();
  Seconds(0.1f);
  EXPECT_NEAR(Scale(), 1.5f, 0.03f);
  // The shrink takes a tenth of a second as well; the 0.02 s on top lets it finish, so the scale
  // can be compared with exactly 1.
  Seconds(0.12f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ScalePunch, ASecondPunchKillsTheGrowthAndStartsFromTheScaleReached) {
  Frames(1);
  ZervEvents::PowerUp.Raise();
  Seconds(0.05f);
  float reached = Scale();
  EXPECT_GT(reached, 1.1f);
  EXPECT_LT(reached, 1.4f);
  // The handle is kept before the second event, so the check below still concerns the first tween
  // if the field gets a new one.
  Tween first = punch->_tween;
  ZervEvents::PowerUp.Raise();
  EXPECT_FALSE(first.IsActive()) << "killed where it stood";
  Frames(1);
  EXPECT_GE(Scale(), reached - 0.01f) << "the second grow starts from there";
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

class HoldBeforeStart : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    Physics::set_gravity({0, 0, 0});
    BuildScope scope;
    GameObject& go = CreateGameObject("Pelvis");
    go.transform().set_position({2, 1, 0});
    go.AddComponent<BoxCollider>();
    body = &go.AddComponent<Rigidbody>();
    hold = &go.AddComponent<HoldPositionBeforeStart>();
  }
  void TearDown() override {
    Physics::set_gravity({0, -9.81f, 0});
    HeroWorld::TearDown();
  }
  Rigidbody* body = nullptr;
  HoldPositionBeforeStart* hold = nullptr;
};

TEST_F(HoldBeforeStart, HoldsXUntilTheLevelStartsAndLetsYAndZMove) {
  Frames(1);
  // Unheld, x would travel 1.5 m in half a second. The 0.06 allowed is just over one frame's
  // travel, 3 / 60 = 0.05, which can remain between two corrections. Y and z run free, to about
  // 1.5 and 1.
  body->set_velocity({3, 1, 2});
  Seconds(0.5f);
  Vector3 at = body->transform().position();
  EXPECT_NEAR(at.x, 2.0f, 0.06f) << "x comes back to the start every frame";
  EXPECT_GT(at.y, 1.3f);
  EXPECT_GT(at.z, 0.6f);

  ZervEvents::GameStart.Raise();
  EXPECT_FALSE(hold->_holding);
  Seconds(0.5f);
  // The hold leaves the velocity alone, so once released the body goes on at 3 m/s and gets from 2
  // to about 3.5.
  EXPECT_GT(body->transform().position().x, 3.0f);
}

}  // namespace
