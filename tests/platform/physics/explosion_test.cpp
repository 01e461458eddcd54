/*
 * Checks the push an explosion gives, first as the vector ExplosionPush returns and then as the
 * motion AddExplosionForce causes in a body. Both take the force, the centre, the radius and the
 * upwards modifier in that order. The body tests use bricks with gravity off, so the velocity or
 * movement they read comes from the explosion alone.
 */
#include "platform/physics/internal/explosion.h"

#include "physics_fixture.h"

namespace vz::test {
namespace {

using physics::detail::ExplosionPush;

struct FalloffCase {
  float distance;  // from the centre, along +x, radius 4
  float expected;  // share of the force
};

class ExplosionFalloffTest : public ::testing::TestWithParam<FalloffCase> {};

TEST_P(ExplosionFalloffTest, FallsOffLinearlyToZeroAtTheRadius) {
  const FalloffCase& c = GetParam();
  Vector3 push = ExplosionPush(10.0f, Vector3(0, 0, 0), 4.0f, 0.0f, Vector3(c.distance, 0, 0));
  EXPECT_NEAR(vec3::Magnitude(push), 10.0f * c.expected, 1e-4f);
  // With no push the magnitude is 0 and the division below would give NaN, so the direction is
  // checked only inside the radius.
  if (c.expected > 0) {
    EXPECT_NEAR(push.x / vec3::Magnitude(push), 1.0f, 1e-5f);
  }
}

// The expected share is 1 - distance / 4, so 3 gives 0.25; from 4 outwards it stays at 0 and
// doesn't turn into a pull.
INSTANTIATE_TEST_SUITE_P(Distances, ExplosionFalloffTest,
                         ::testing::Values(FalloffCase{0.5f, 0.875f}, FalloffCase{1, 0.75f}, FalloffCase{2, 0.5f},
                                           FalloffCase{3, 0.25f}, FalloffCase{3.99f, 0.0025f}, FalloffCase{4, 0},
                                           FalloffCase{4.01f, 0}, FalloffCase{100, 0}));

TEST(ExplosionPushTest, ZeroRadiusMeansNoFallOff) {
  EXPECT_NEAR(vec3::Magnitude(ExplosionPush(10, Vector3(0, 0, 0), 0, 0, Vector3(50, 0, 0))), 10.0f, 1e-4f);
}

TEST(ExplosionPushTest, TheUpwardsModifierTiltsTheDirectionNotTheStrength) {
  // The modifier of 1 lowers only the point the direction is taken from, so the push runs along
  // (1, 1, 0), while the strength stays 10 * (1 - 1 / 4) = 7.5.
  Vector3 push = ExplosionPush(10, Vector3(0, 0, 0), 4, 1, Vector3(1, 0, 0));
  EXPECT_NEAR(vec3::Magnitude(push), 7.5f, 1e-4f);  // fall-off from the true centre
  EXPECT_NEAR(push.x, push.y, 1e-4f);               // away from (0, -1, 0)
}

TEST(ExplosionPushTest, ABodyOnTheCentreIsPushedStraightUp) {
  EXPECT_EQ(ExplosionPush(10, Vector3(1, 2, 3), 4, 0, Vector3(1, 2, 3)), Vector3(0, 10, 0));
}

class ExplosionForceTest : public PhysicsTest {
 protected:
  Rigidbody& Brick(const Vector3& at, float mass, const Vector3& colliderCenter = Vector3(0, 0, 0)) {
    BuildScope scope;
    GameObject& go = Make("Brick", at);
    AddBox(go, Vector3(0.5f, 0.5f, 0.5f)).set_center(colliderCenter);
    Rigidbody& rb = AddBody(go, mass);
    rb.set_useGravity(false);
    return rb;
  }
};

TEST_F(ExplosionForceTest, AsAVelocityChangeItIgnoresMassAsAnImpulseItDoesNot) {
  Rigidbody& light = Brick(Vector3(1, 0, 0), 1);
  Rigidbody& heavy = Brick(Vector3(0, 0, 1), 5);
  Rigidbody& far = Brick(Vector3(-5, 0, 0), 1);
  for (Rigidbody* rb : {&light, &heavy, &far}) {
    rb->AddExplosionForce(8, Vector3(0, 0, 0), 4, 0, ForceMode::VelocityChange);
  }
  // At 1 m the change is 8 * (1 - 1 / 4) = 6 for both masses; the third brick, at 5 m, is outside
  // the radius.
  EXPECT_NEAR(light.velocity().x, 6.0f, 1e-4f);
  EXPECT_NEAR(heavy.velocity().z, 6.0f, 1e-4f);
  EXPECT_EQ(far.velocity(), Vector3(0, 0, 0));
  // Clears the 6 m/s left from the first push, which the impulse would otherwise add to.
  heavy.set_velocity(Vector3(0, 0, 0));
  heavy.AddExplosionForce(8, Vector3(0, 0, 0), 4, 0, ForceMode::Impulse);
  EXPECT_NEAR(heavy.velocity().z, 6.0f / 5.0f, 1e-4f);
}

TEST_F(ExplosionForceTest, DistanceIsMeasuredToTheCentreOfMassNotTheCollider) {
  // The body's origin is 4.5 m away; its collider reaches to within 0.25 m of the centre.
  Rigidbody& rb = Brick(Vector3(4.5f, 0, 0), 1, Vector3(-4.0f, 0, 0));
  rb.AddExplosionForce(8, Vector3(0, 0, 0), 4, 0, ForceMode::VelocityChange);
  EXPECT_EQ(rb.velocity(), Vector3(0, 0, 0));
  // No step runs between this move and the next push, so the force must already see the new
  // distance of 3 m: 8 * (1 - 3 / 4) = 2.
  rb.transform().set_position(Vector3(3, 0, 0));
  rb.AddExplosionForce(8, Vector3(0, 0, 0), 4, 0, ForceMode::VelocityChange);
  EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f);
}

TEST_F(ExplosionForceTest, AKinematicBodyIsNotPushedUntilItTurnsDynamic) {
  Rigidbody& rb = Brick(Vector3(1, 0, 0), 1);
  rb.set_isKinematic(true);
  rb.AddExplosionForce(8, Vector3(0, 0, 0), 4, 0, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_EQ(rb.position(), Vector3(1, 0, 0));
  rb.set_isKinematic(false);
  rb.AddExplosionForce(8, Vector3(0, 0, 0), 4, 0, ForceMode::VelocityChange);
  Steps(1);
  // One step at 6 m/s covers 0.12 m; had the push made while kinematic been kept, it would be 0.24
  // m.
  EXPECT_NEAR(rb.position().x, 1.0f + 6.0f * 0.02f, 1e-4f);
}

}  // namespace
}  // namespace vz::test
