/*
 * Checks that bodies and colliders stay correctly linked while objects are destroyed, deactivated,
 * reparented or reused, and that the physics world survives a reset or a shutdown. Most tests
 * build a small scene, step it, change it, then step again until things come to rest. The resting
 * height is the main evidence: it shows which shapes really collide, where attachedRigidbody shows
 * only which body a collider reports.
 */
#include "physics_fixture.h"

namespace vz::test {
namespace {

class LifecycleTest : public PhysicsTest {
 protected:
  // The box is 1 m thick and centred at -0.5, so its top face lies at y = 0 and a resting object's
  // height is simply its own half height.
  GameObject& Floor() {
    GameObject& floor = Make("Floor", Vector3(0, -0.5f, 0));
    AddBox(floor, Vector3(20, 1, 20));
    return floor;
  }
  GameObject& Ball(const Vector3& at) {
    GameObject& ball = Make("Ball", at);
    AddSphere(ball, 0.25f);
    AddBody(ball);
    return ball;
  }
};

TEST_F(LifecycleTest, AResetWorldStartsAFreshScene) {
  {
    BuildScope scope;
    Floor();
    Ball(Vector3(0, 2, 0));
    GameObject& sleeper = Make("NeverActive", Vector3(0, 0, 0));
    // Switched off before its collider and body are added, so the reset also meets components that
    // were never on an active object.
    sleeper.SetActive(false);
    AddBox(sleeper);
    AddBody(sleeper);
  }
  Steps(30);
  World::Reset();
  // The ray runs down through where the ball and the floor were, so a hit would mean a shape
  // outlived the reset.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0)));
  GameObject* ball;
  {
    BuildScope scope;
    Floor();
    ball = &Ball(Vector3(0, 2, 0));
  }
  // 60 steps are 1.2 s, and the 1.75 m fall takes about 0.6 s, which leaves time to settle.
  Steps(60);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
}

TEST_F(LifecycleTest, ThePhysicsModuleCanBeShutDownAndComesBackOnFirstUse) {
  physics::Initialize();
  physics::Initialize();  // idempotent
  physics::Shutdown();
  GameObject* ball;
  {
    BuildScope scope;
    Floor();
    ball = &Ball(Vector3(0, 2, 0));
  }
  Steps(60);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
}

TEST_F(LifecycleTest, WithoutItsBodyAColliderStaysBehindAsAStaticOne) {
  GameObject *crate, *ball;
  {
    BuildScope scope;
    crate = &Make("Crate", Vector3(0, 5, 0));
    AddBox(*crate);
    AddBody(*crate).set_useGravity(false);
  }
  Destroy(crate->GetComponent<Rigidbody>());
  Steps(1);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  {
    BuildScope scope;
    ball = &Ball(Vector3(0, 7, 0));
  }
  Steps(100);
  // The crate's top is at 5.5 and the ball's radius is 0.25, so 5.75 means the ball landed on a
  // collider that no longer has a body.
  EXPECT_NEAR(ball->transform().position().y, 5.75f, 0.02f);
}

TEST_F(LifecycleTest, AColliderWhoseBodyWasDestroyedJoinsTheNextBodyAddedToItsObject) {
  GameObject* crate;
  {
    BuildScope scope;
    Floor();
    crate = &Make("Crate", Vector3(0, 3, 0));
    AddBox(*crate);
    AddBody(*crate).set_useGravity(false);
  }
  Steps(2);
  Destroy(crate->GetComponent<Rigidbody>());
  Steps(1);
  crate->SetActive(false);  // reconnects on the way back, with no body on its object
  crate->SetActive(true);
  Steps(1);
  ASSERT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  Rigidbody& rb = AddBody(*crate);
  // Switching the object off and on makes the collider look for a body again, and this time it
  // must find the new one.
  crate->SetActive(false);
  crate->SetActive(true);
  EXPECT_EQ(crate->GetComponent<Collider>()->attachedRigidbody(), &rb);
  // The new body keeps gravity on, unlike the destroyed one, so the crate now falls from 3 m to
  // half its height.
  Steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_F(LifecycleTest, ABodyAddedAtRunTimeTakesTheObjectsColliders) {
  GameObject* crate;
  {
    BuildScope scope;
    Floor();
    crate = &Make("Crate", Vector3(0, 3, 0));
    AddBox(*crate);
    AddBox(Make("Lid", Vector3(0, 3.75f, 0), &crate->transform()), Vector3(1, 0.5f, 1));
  }
  Steps(5);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 3.0f);
  Rigidbody& rb = AddBody(*crate, 30);
  // The lid's collider sits on a child, so the new body has to take colliders from below its own
  // object too, and before any step runs.
  EXPECT_EQ(crate->transform().Find("Lid")->gameObject().GetComponent<Collider>()->attachedRigidbody(), &rb);
  Steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

TEST_F(LifecycleTest, AChildColliderAddedLaterJoinsTheBody) {
  GameObject* crate;
  {
    BuildScope scope;
    Floor();
    crate = &Make("Crate", Vector3(0, 3, 0));
    AddBox(*crate);
    AddBody(*crate);
  }
  Steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  // A leg under the crate lifts it when it lands again.
  crate->transform().set_position(Vector3(0, 3, 0));
  // Make takes a world position, so the crate must be back at y = 3 first: that puts the leg 1 m
  // below the crate's centre. The leg's lower end is then 1.5 m below it, which is the new resting
  // height.
  AddBox(Make("Leg", Vector3(0, 2, 0), &crate->transform()), Vector3(0.5f, 1, 0.5f));
  Steps(100);
  EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.05f);
}

TEST_F(LifecycleTest, AColliderMovedUnderAnotherBodyBelongsToItFromThen) {
  GameObject *crate, *lid, *shelf;
  {
    BuildScope scope;
    Floor();
    shelf = &Make("Shelf", Vector3(5, 3, 0));
    lid = &Make("Lid", Vector3(5, 3, 0), &shelf->transform());
    AddBox(*lid, Vector3(1, 0.5f, 1));
    crate = &Make("Crate", Vector3(0, 3, 0));
    AddBox(*crate);
    AddBody(*crate);
  }
  Steps(100);
  ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  // Passing false keeps the local values instead of the world position; the next line then sets
  // the lid on the crate, 0.5 + 0.25 = 0.75 above its centre.
  lid->transform().SetParent(&crate->transform(), false);
  lid->transform().set_localPosition(Vector3(0, 0.75f, 0));
  Steps(1);
  EXPECT_EQ(lid->GetComponent<Collider>()->attachedRigidbody(), crate->GetComponent<Rigidbody>());
  crate->GetComponent<Rigidbody>()->set_velocity(Vector3(0, 5, 0));  // lifted, the lid comes along
  Steps(10);
  EXPECT_NEAR(lid->transform().position().y - crate->transform().position().y, 0.75f, 1e-3f);
  lid->transform().SetParent(nullptr, true);  // taken off, it stays where it was
  Steps(1);
  EXPECT_EQ(lid->GetComponent<Collider>()->attachedRigidbody(), nullptr);
  float y = lid->transform().position().y;
  Steps(50);
  EXPECT_FLOAT_EQ(lid->transform().position().y, y);
  EXPECT_LT(crate->transform().position().y, y);  // the crate fell back through where it was
}

TEST_F(LifecycleTest, ADisabledColliderLetsItsBodyFallThrough) {
  GameObject* crate;
  {
    BuildScope scope;
    Floor();
    crate = &Make("Crate", Vector3(0, 0.5f, 0));
    AddBox(*crate);
    AddBody(*crate);
  }
  Steps(5);
  crate->GetComponent<Collider>()->set_enabled(false);
  Steps(25);
  // Half a second of free fall is a drop of about 1.2 m, well past the floor's top face.
  EXPECT_LT(crate->transform().position().y, -0.5f);
  crate->transform().set_position(Vector3(0, 2, 0));
  // The fall has built up nearly 5 m/s downwards, so it is cleared to start the new drop at rest.
  // The collider comes back only after the move, because the crate was still overlapping the
  // floor.
  crate->GetComponent<Rigidbody>()->set_velocity(Vector3(0, 0, 0));
  crate->GetComponent<Collider>()->set_enabled(true);
  Steps(100);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
}

// A pool of bricks returned and placed again by the hundred, the way levels reuse them.
TEST_F(LifecycleTest, PooledBricksWorkAfterBeingDeactivatedAndPlacedAgain) {
  std::vector<GameObject*> bricks;
  GameObject* pool;
  {
    BuildScope scope;
    pool = &Make("Pool", Vector3(0, 0, 0));
    for (int i = 0; i < 200; ++i) {
      GameObject& b = Make("Brick", Vector3(0, -50, 0), &pool->transform());
      AddBox(b, Vector3(0.5f, 0.5f, 0.5f));
      // Kinematic, so the bricks stay in the wall where they are placed and don't fall.
      AddBody(b, 1, true);
      b.set_layer(9);
      b.SetActive(false);
      bricks.push_back(&b);
    }
  }
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < bricks.size(); ++i) {
      // Builds a wall 20 bricks wide and 10 high while each brick is still inactive. Brick 199
      // goes to column 19, row 9, at (9.5, 4.75), so the wall's top is at y = 5. The pool sits at
      // the origin, which makes local and world positions the same.
      bricks[i]->transform().set_localPosition(
          Vector3(0.5f * static_cast<float>(i % 20), 0.25f + 0.5f * static_cast<float>(i / 20), 0));
      bricks[i]->SetActive(true);
    }
    GameObject* ball;
    {
      BuildScope scope;
      // x = 2.25 is the seam between the bricks centred at 2.0 and 2.5, so the ball lands on two
      // of them and rests at 5 + 0.25.
      ball = &Ball(Vector3(2.0f + 0.25f, 8, 0));
    }
    Steps(100);
    EXPECT_NEAR(ball->transform().position().y, 5.25f, 0.03f) << "round " << round;  // on the top row
    for (GameObject* b : bricks) EXPECT_TRUE(b->GetComponent<Rigidbody>()->IsSleeping());
    Destroy(ball);
    // With the whole wall inactive again, the next round's ball can be held up only by bricks that
    // were placed anew.
    for (GameObject* b : bricks) b->SetActive(false);
    Steps(1);
  }
}

}  // namespace
}  // namespace vz::test
