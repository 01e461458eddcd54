/*
 * Drives Rigidbody in fixed steps of 0.02 s and compares speed, spin and position with values
 * worked out by hand. Objects are made inside a BuildScope that closes before the first step; a
 * test then pushes or moves the body, steps on and reads the result back. Floating supplies a lone
 * body whose motion comes from the test's own push, while tests about parents, walls or floors
 * build their own scene. Where the collider has to have moved along with the object, a downward
 * raycast looks for it at the expected place.
 */
#include "physics_fixture.h"

#include <cmath>
#include <functional>

#include "platform/core/log.h"

namespace vz::test {
namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  // A free-floating 1 m box (no gravity) of the given mass.
  Rigidbody& Floating(float mass, const Vector3& at = Vector3(0, 0, 0)) {
    // Closes on return, so the setters below still run inside the scope and the caller gets the
    // body after it has ended.
    BuildScope scope;
    GameObject& go = Make("Body", at);
    AddBox(go);
    Rigidbody& rb = AddBody(go, mass);
    rb.set_useGravity(false);
    // Angular drag would eat into the spin during the step and pull the torque tests off their
    // 1e-3 tolerance.
    rb.set_angularDrag(0);
    return rb;
  }
};

struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  float expectedSpeed;  // after one step, for a push of 10
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepOfAPushOfTenGivesTheModesSpeed) {
  const ForceCase& c = GetParam();
  Rigidbody& rb = Floating(c.mass);
  Steps(1);
  // Force and Acceleration act over the step, so 10 becomes 10 * 0.02 = 0.2; Impulse and
  // VelocityChange apply the 10 at once. Only Force and Impulse divide by mass: with mass 4 they
  // give 0.05 and 2.5.
  rb.AddForce(Vector3(10, 0, 0), c.mode);
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"ForceMass1", ForceMode::Force, 1, 10 * 0.02f},
                                           ForceCase{"ForceMass4", ForceMode::Force, 4, 10 * 0.02f / 4},
                                           ForceCase{"AccelerationIgnoresMass", ForceMode::Acceleration, 4, 10 * 0.02f},
                                           ForceCase{"ImpulseMass1", ForceMode::Impulse, 1, 10},
                                           ForceCase{"ImpulseMass4", ForceMode::Impulse, 4, 2.5f},
                                           ForceCase{"VelocityChangeMass1", ForceMode::VelocityChange, 1, 10},
                                           ForceCase{"VelocityChangeIgnoresMass", ForceMode::VelocityChange, 4, 10}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RigidbodyTest, TorqueImpulseUsesInertiaAndVelocityChangeDoesNot) {
  Rigidbody& light = Floating(1, Vector3(-5, 0, 0));
  Rigidbody& heavy = Floating(4, Vector3(5, 0, 0));
  Steps(1);
  light.AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  heavy.AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  Steps(1);
  // A 1 m cube's inertia is m / 6 about each axis.
  EXPECT_NEAR(light.angularVelocity().y, 6.0f, 1e-3f);
  EXPECT_NEAR(heavy.angularVelocity().y, 1.5f, 1e-3f);
  // Clears the spin left by the impulses; otherwise the second push would add to it and read 8 and
  // 3.5 instead of 2 for both.
  light.set_angularVelocity(Vector3(0, 0, 0));
  heavy.set_angularVelocity(Vector3(0, 0, 0));
  light.AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
  heavy.AddTorque(Vector3(0, 2, 0), ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(light.angularVelocity().y, 2.0f, 1e-3f);
  EXPECT_NEAR(heavy.angularVelocity().y, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, GravitySwitchHoldsTheBodyAndReleasesIt) {
  Rigidbody& rb = Floating(1, Vector3(0, 10, 0));
  Steps(50);
  EXPECT_FLOAT_EQ(rb.position().y, 10.0f);
  rb.set_useGravity(true);
  // The sum is 9.81 * 0.0004 * 1275 = 5.003 m, so the body ends near y = 4.997. The continuous
  // formula g t^2 / 2 gives 4.905 m, a difference well outside the 0.01 tolerance.
  Steps(50);
  // Semi-implicit Euler over 50 steps: g dt^2 n(n+1)/2.
  EXPECT_NEAR(rb.position().y, 10.0f - 9.81f * 0.0004f * 50 * 51 / 2, 0.01f);
  rb.set_useGravity(false);
  // Read after gravity is off: the fall must go on at this speed, neither growing nor stopping.
  float vy = rb.velocity().y;
  Steps(10);
  EXPECT_NEAR(rb.velocity().y, vy, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicSwitchIgnoresForcesAndRestoresMassAndInertia) {
  Rigidbody& rb = Floating(2, Vector3(0, 10, 0));
  rb.set_useGravity(true);
  rb.set_isKinematic(true);
  Steps(20);
  rb.AddForce(Vector3(100, 0, 0), ForceMode::Impulse);
  Steps(20);
  EXPECT_EQ(rb.position(), Vector3(0, 10, 0));
  rb.set_isKinematic(false);
  Steps(1);
  EXPECT_LT(rb.velocity().y, 0.0f);  // falls again
  // Stops the fall that has just resumed, so the impulses below act on a body at rest. An impulse
  // of 1 then gives 1 / 2 = 0.5 m/s only if the mass of 2 survived the kinematic spell.
  rb.set_useGravity(false);
  rb.set_velocity(Vector3(0, 0, 0));
  rb.AddForce(Vector3(1, 0, 0), ForceMode::Impulse);
  rb.AddTorque(Vector3(0, 1, 0), ForceMode::Impulse);
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 0.5f, 1e-4f);
  EXPECT_NEAR(rb.angularVelocity().y, 3.0f, 1e-3f);  // 1 / (2 / 6)
}

TEST_F(RigidbodyTest, VelocityReadsBackAndMovesTheBody) {
  Rigidbody& rb = Floating(1);
  rb.set_velocity(Vector3(3, 0, -1));
  EXPECT_EQ(rb.velocity(), Vector3(3, 0, -1));
  // 50 steps make one second, so the distance covered equals the velocity. Below, pi radians per
  // second for another second gives the half turn.
  Steps(50);
  EXPECT_NEAR(rb.position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(rb.position().z, -1.0f, 1e-3f);
  rb.set_angularVelocity(Vector3(0, mathf::kPi, 0));
  Steps(50);
  EXPECT_NEAR(quat::Angle(rb.rotation(), quat::Identity()), 180.0f, 0.5f);
}

TEST_F(RigidbodyTest, AVelocitySetBeforeTheBodyExistsIsKept) {
  // A pointer, because the body is made inside the inner block but read after the scope has
  // closed.
  Rigidbody* rb;
  {
    BuildScope scope;
    GameObject& go = Make("Body", Vector3(0, 0, 0));
    rb = &AddBody(go);
    rb->set_useGravity(false);
    rb->set_velocity(Vector3(0, 0, 5));
  }
  // 10 steps are 0.2 s, and 5 m/s over that time gives the 1 m checked below.
  Steps(10);
  EXPECT_NEAR(rb->position().z, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, DragScalesVelocityByOneOverOnePlusDragTimesStep) {
  Rigidbody& rb = Floating(1);
  rb.set_drag(5);
  rb.set_velocity(Vector3(10, 0, 0));
  Steps(1);
  // 10 / 1.1 = 9.091. The other common form, 1 - drag * step, would give 9.0 and fail.
  EXPECT_NEAR(rb.velocity().x, 10.0f / (1 + 5 * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove) {
  Rigidbody& rb = Floating(1);
  // One position axis and all three rotation axes are locked. The push of 5 along y stays free and
  // covers 5 * 0.2 = 1 m, which shows that the lock on x does not hold the whole body.
  rb.set_constraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
  rb.AddForce(Vector3(5, 5, 0), ForceMode::VelocityChange);
  rb.AddTorque(Vector3(1, 1, 1), ForceMode::VelocityChange);
  Steps(10);
  EXPECT_FLOAT_EQ(rb.position().x, 0.0f);
  EXPECT_NEAR(rb.position().y, 1.0f, 1e-3f);
  EXPECT_EQ(rb.angularVelocity(), Vector3(0, 0, 0));
}

TEST_F(RigidbodyTest, SleepWakeUpAndForcesWake) {
  Rigidbody& rb = Floating(1);
  Steps(1);
  EXPECT_FALSE(rb.IsSleeping());
  rb.Sleep();
  EXPECT_TRUE(rb.IsSleeping());
  Steps(5);
  EXPECT_TRUE(rb.IsSleeping());
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
  rb.Sleep();
  // The force has to wake the body at the call itself, as the check comes before the next step.
  rb.AddForce(Vector3(1, 0, 0), ForceMode::VelocityChange);
  EXPECT_FALSE(rb.IsSleeping());
  Steps(1);
  EXPECT_GT(rb.position().x, 0.0f);
}

TEST_F(RigidbodyTest, AScriptMovingAnObjectMovesItsBodyAndTheBodiesOfItsChildren) {
  GameObject* holder;
  Rigidbody *own, *child;
  {
    BuildScope scope;
    holder = &Make("Holder", Vector3(0, 0, 0));
    own = &AddBody(*holder);
    own->set_useGravity(false);
    GameObject& c = Make("Child", Vector3(2, 0, 0), &holder->transform());
    AddBox(c);
    child = &AddBody(c);
    child->set_useGravity(false);
  }
  own->set_velocity(Vector3(0, 1, 0));
  Steps(5);
  // Replaces the 0.1 m climbed so far. One more step at 1 m/s adds 0.02 to the new height, hence
  // 5.02; the child keeps its offset of 2 in x and lands at 12.
  holder->transform().set_position(Vector3(10, 5, 0));
  Steps(1);
  EXPECT_NEAR(holder->transform().position().x, 10.0f, 1e-4f);  // not snapped back by the body
  EXPECT_NEAR(holder->transform().position().y, 5.02f, 1e-3f);  // the velocity goes on
  EXPECT_NEAR(child->position().x, 12.0f, 1e-4f);
  RaycastHit hit;
  // The holder has no box, so the ray can only meet the child's collider, which must have moved
  // with the transform.
  ASSERT_TRUE(Physics::Raycast(Vector3(12, 20, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.rigidbody, child);
}

TEST_F(RigidbodyTest, NestedDynamicBodiesWriteBackParentsFirst) {
  Rigidbody *parent, *child;
  {
    BuildScope scope;
    GameObject& p = Make("Parent", Vector3(0, 10, 0));
    AddBox(p);
    parent = &AddBody(p);
    // The position is in world space: both bodies start at y = 10, which the equal heights checked
    // below depend on.
    GameObject& c = Make("Child", Vector3(3, 10, 0), &p.transform());
    AddBox(c);
    child = &AddBody(c);
  }
  parent->set_velocity(Vector3(1, 0, 0));
  Steps(25);
  // Both fall alike; the child keeps its own course, whatever its parent does.
  EXPECT_NEAR(child->position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(child->position().y, parent->position().y, 1e-3f);
  EXPECT_NEAR(parent->position().x, 0.5f, 1e-3f);
}

TEST_F(RigidbodyTest, AKinematicChildFollowsItsMovingParent) {
  GameObject* arm;
  GameObject* hand;
  {
    BuildScope scope;
    arm = &Make("Arm", Vector3(0, 0, 0));
    hand = &Make("Hand", Vector3(0, 2, 0), &arm->transform());
    AddBox(*hand, Vector3(0.5f, 0.5f, 0.5f));
    AddBody(*hand, 1, true);
  }
  for (int i = 1; i <= 10; ++i) {
    arm->transform().set_position(Vector3(static_cast<float>(i), 0, 0));
    // The last turn is 9 * 10 = 90 degrees, made while the arm also moves to x = 10, so the hand
    // must follow both.
    arm->transform().set_rotation(quat::Euler(0, 0, 9.0f * static_cast<float>(i)));
    Steps(1);
  }
  Vector3 expected = hand->transform().position();
  EXPECT_NEAR(expected.x, 10.0f - 2.0f, 1e-4f);  // rotated 90 degrees about z: (0, 2) -> (-2, 0)
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(expected + Vector3(0, 10, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(&hit.collider->gameObject(), hand);
  // The hand's box is 0.5 m high and a quarter turn leaves its faces level, so its top is 0.25
  // above the centre.
  EXPECT_NEAR(hit.point.y, expected.y + 0.25f, 1e-3f);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A push that is not a number, or one far beyond the world's scale, is logged and
// refused or cut; neither the body nor what it hits ends up at a position that is not
// a number.
TEST_F(RigidbodyTest, RunawayPushesAreRefusedOrCutAndNeverSpreadNaN) {
  const float nan = std::nanf("");
  const float inf = INFINITY;
  // The huge values are finite but test different limits: 1e20 and 3e38 overflow a float once
  // squared, as a length calculation does, while 2.5e18 squared is 6.25e36 and still fits.
  const struct {
    const char* name;
    const char* what;
    std::function<void(Rigidbody&)> push;
  } cases[] = {
      {"NaN force", "force", [&](Rigidbody& rb) { rb.AddForce(Vector3(nan, 0, 0)); }},
      {"huge velocity change", "force",
       [](Rigidbody& rb) { rb.AddForce(Vector3(1e20f, 0, 0), ForceMode::VelocityChange); }},
      {"huge impulse", "force", [](Rigidbody& rb) { rb.AddForce(Vector3(3e38f, 3e38f, 0), ForceMode::Impulse); }},
      {"huge blast", "force",
       [](Rigidbody& rb) {
         // Centred 1 m to the left of the runner, so the blast drives it along +x toward the wall.
         rb.AddExplosionForce(2.5e18f, rb.position() - Vector3(1, 0, 0), 0, 0, ForceMode::VelocityChange);
       }},
      {"infinite velocity", "velocity", [&](Rigidbody& rb) { rb.set_velocity(Vector3(inf, 0, 0)); }},
      {"NaN torque", "torque", [&](Rigidbody& rb) { rb.AddTorque(Vector3(0, nan, 0)); }},
      {"NaN spin", "spin", [&](Rigidbody& rb) { rb.set_angularVelocity(Vector3(nan, 0, 0)); }},
  };
  SetLogCapture(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    Rigidbody* runner;
    GameObject* wall;
    {
      BuildScope scope;
      // Named after the case because the log message quotes the object's name, which ties each
      // error to its own case.
      GameObject& go = Make(c.name, Vector3(0, 0, 0));
      AddBox(go);
      runner = &AddBody(go);
      runner->set_useGravity(false);
      wall = &Make("Wall", Vector3(3, 0, 0));
      AddBox(*wall);
      AddBody(*wall).set_useGravity(false);
    }
    Steps(1);
    c.push(*runner);
    Steps(30);
    EXPECT_TRUE(Finite(runner->position())) << runner->position().x;
    EXPECT_TRUE(Finite(runner->velocity()));
    // Speed is capped at 1e4; the extra 0.1 percent leaves room for float rounding.
    EXPECT_LE(glm::length(runner->velocity()), 1e4f * 1.001f);
    EXPECT_TRUE(Finite(wall->transform().position()));
    const std::string log = TakeCapturedLog();
    EXPECT_NE(log.find(std::string("error: physics: '") + c.name + "' was given a " + c.what), std::string::npos)
        << log;
  }
  SetLogCapture(false);
}

TEST_F(RigidbodyTest, AKinematicBodyMovedWithMovePositionPushesWhatItMeets) {
  GameObject* box;
  Rigidbody* pusher;
  {
    BuildScope scope;
    GameObject& floor = Make("Floor", Vector3(0, -0.5f, 0));
    AddBox(floor, Vector3(20, 1, 20));
    box = &Make("Box", Vector3(0, 0.5f, 0));
    AddBox(*box);
    AddBody(*box);
    GameObject& p = Make("Pusher", Vector3(-2, 0.5f, 0));
    AddBox(p);
    pusher = &AddBody(p, 1, true);
  }
  // The floor's top is at y = 0 and the boxes start resting on it; 1.2 s lets the free one settle
  // before the push.
  Steps(60);
  for (int i = 1; i <= 50; ++i) {
    pusher->MovePosition(Vector3(-2 + 0.05f * static_cast<float>(i), 0.5f, 0));
    Steps(1);
    EXPECT_NEAR(pusher->position().x, -2 + 0.05f * static_cast<float>(i), 1e-4f);
  }
  EXPECT_GT(box->transform().position().x, 0.4f);
  // Two 1 m boxes in contact have centres 1 m apart; 0.95 allows 5 cm of overlap while pushing.
  EXPECT_GE(box->transform().position().x, pusher->position().x + 0.95f);
}

}  // namespace
}  // namespace vz::test
