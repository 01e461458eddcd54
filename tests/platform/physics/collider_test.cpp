/*
 * Checks that collider shapes keep up with their object's pose and scale and with their own
 * settings. The first test reads bounds directly without stepping; the other two let a body
 * settle, resize something and look at the height at which it comes to rest.
 */
#include "physics_fixture.h"

namespace vz::test {
namespace {

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, BoundsFollowPoseScaleAndCentre) {
  BuildScope scope;
  GameObject& go = Make("Box", Vector3(1, 2, 3));
  go.transform().set_localScale(Vector3(2, 1, 1));
  go.transform().set_rotation(quat::Euler(0, 90, 0));  // local x along world -z
  BoxCollider& box = AddBox(go, Vector3(1, 2, 3));
  box.set_center(Vector3(1, 0, 0));
  Bounds b = box.bounds();
  EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
  // The local centre (1, 0, 0) is doubled by the x scale and turned to world -z, so it lands at 3
  // - 2 = 1. The turn also swaps the half sizes: 3 / 2 = 1.5 lies along x and 1 * 2 / 2 = 1 along
  // z.
  EXPECT_NEAR(b.center.z, 3.0f - 2.0f, 1e-4f);
  EXPECT_NEAR(b.extents.x, 1.5f, 1e-4f);
  EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
  EXPECT_NEAR(b.extents.z, 1.0f, 1e-4f);

  GameObject& s = Make("Sphere", Vector3(0, 0, 0));
  s.transform().set_localScale(Vector3(1, 3, 2));
  EXPECT_NEAR(AddSphere(s, 0.5f).bounds().extents.x, 1.5f, 1e-4f);  // the largest scale

  GameObject& c = Make("Capsule", Vector3(0, 0, 0));
  auto& capsule = c.AddComponent<CapsuleCollider>();
  capsule.set_direction(CapsuleCollider::kX);
  capsule.set_radius(0.5f);
  capsule.set_height(3);
  // The height includes the round ends, so half of 3 is the extent along the chosen axis.
  EXPECT_NEAR(capsule.bounds().extents.x, 1.5f, 1e-4f);
  EXPECT_NEAR(capsule.bounds().extents.y, 0.5f, 1e-4f);
}

TEST_F(ColliderTest, AShapeFollowsItsObjectsScaleAtRunTime) {
  GameObject *floor, *crate;
  {
    BuildScope scope;
    floor = &Make("Floor", Vector3(0, -0.5f, 0));
    AddBox(*floor, Vector3(20, 1, 20));
    crate = &Make("Crate", Vector3(0, 0.5f, 0));
    AddBox(*crate);
    AddBody(*crate);
  }
  Steps(10);
  floor->transform().set_localScale(Vector3(1, 3, 1));  // top rises from 0 to 1
  // The crate may be at rest by now; waking it makes the next steps simulate it against the taller
  // floor.
  crate->GetComponent<Rigidbody>()->WakeUp();
  Steps(50);
  EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.03f);
  crate->transform().set_localScale(Vector3(2, 2, 2));  // the body's own box grows too
  Steps(50);
  // The floor's top is at 1 and the crate's half height is now 1, which puts its centre at 2.
  EXPECT_NEAR(crate->transform().position().y, 2.0f, 0.03f);
}

TEST_F(ColliderTest, ChangingTheSizeOfABodysColliderResizesTheBody) {
  GameObject* crate;
  SphereCollider* ball;
  {
    BuildScope scope;
    AddBox(Make("Floor", Vector3(0, -0.5f, 0)), Vector3(20, 1, 20));
    crate = &Make("Ball", Vector3(0, 0.5f, 0));
    ball = &AddSphere(*crate, 0.5f);
    AddBody(*crate);
  }
  Steps(10);
  ball->set_radius(1.0f);
  Steps(50);
  EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.03f);
}

}  // namespace
}  // namespace vz::test
