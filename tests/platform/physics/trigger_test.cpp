/*
 * Checks when trigger volumes report enter and exit, and to whom. Recorder and Journal components
 * collect the events, and the tests compare counts or whole lines after running steps. Moving a
 * collider out of a volume gives an exit, whereas switching it off gives none and its return
 * counts as a new enter. The last test uses no trigger: it checks that a wall of kinematic bricks
 * stays asleep when its top row is knocked off.
 */
#include "physics_fixture.h"

namespace vz::test {
namespace {

class TriggerTest : public PhysicsTest {
 protected:
  // A static trigger sphere of radius 2 at the origin.
  GameObject& Volume() {
    GameObject& go = Make("Trigger", Vector3(0, 0, 0));
    AddSphere(go, 2.0f).set_isTrigger(true);
    return go;
  }
};

TEST_F(TriggerTest, CatchesKinematicStaticAndDynamicCollidersOnceEachWhileTheyStayInside) {
  Recorder* log;
  GameObject *kinematic, *wall, *ball;
  Recorder* kinematicLog;
  {
    BuildScope scope;
    log = &Volume().AddComponent<Recorder>();
    kinematic = &Make("Kinematic", Vector3(-6, 0, 0));
    AddBox(*kinematic, Vector3(0.5f, 0.5f, 0.5f));
    AddBody(*kinematic, 1, true);
    kinematicLog = &kinematic->AddComponent<Recorder>();
    wall = &Make("Static", Vector3(6, 0, 0));
    AddBox(*wall, Vector3(0.5f, 0.5f, 0.5f));
    ball = &Make("Dynamic", Vector3(0, 6, 0));
    AddSphere(*ball, 0.25f);
    AddBody(*ball);
    // Its top is at y = -1.4, so the ball of radius 0.25 rests with its centre at -1.15.
    GameObject& shelf = Make("Shelf", Vector3(0, -1.5f, 0));  // inside the volume, catches the ball
    AddBox(shelf, Vector3(1, 0.2f, 1));
  }
  Steps(2);
  EXPECT_EQ(log->Count("trigger-enter", "Shelf"), 1);
  // Each covers 20 * 0.25 = 5 m and ends 1 m from the centre, well inside the radius of 2. They
  // touch the sphere when their centres are 2.25 m out, around the 15th step, so several more
  // steps run in which a repeated enter would show.
  for (int i = 0; i < 20; ++i) {  // the kinematic one slides in, the static one is moved in
    kinematic->GetComponent<Rigidbody>()->MovePosition(Vector3(-6 + 0.25f * static_cast<float>(i + 1), 0, 0));
    wall->transform().set_position(Vector3(6 - 0.25f * static_cast<float>(i + 1), 0, 0));
    Steps(1);
  }
  Steps(100);  // the ball falls in and comes to rest on the shelf
  EXPECT_NEAR(ball->transform().position().y, -1.15f, 0.05f);
  EXPECT_EQ(log->Count("trigger-enter", "Kinematic"), 1);
  EXPECT_EQ(log->Count("trigger-enter", "Static"), 1);
  EXPECT_EQ(log->Count("trigger-enter", "Dynamic"), 1);
  EXPECT_EQ(log->Count("trigger-exit"), 0);
  EXPECT_EQ(kinematicLog->Count("trigger-enter", "Trigger"), 1);  // both sides hear of it

  // Both leave by a jump of the transform, without MovePosition, and each must still give one
  // exit.
  kinematic->transform().set_position(Vector3(-10, 0, 0));
  wall->transform().set_position(Vector3(10, 0, 0));
  Steps(1);
  EXPECT_EQ(log->Count("trigger-exit", "Kinematic"), 1);
  EXPECT_EQ(log->Count("trigger-exit", "Static"), 1);
  EXPECT_EQ(log->Count("trigger-exit", "Dynamic"), 0);
  // One enter each for the shelf, the kinematic box, the static box and the ball; leaving adds
  // none.
  EXPECT_EQ(log->Count("trigger-enter"), 4);
}

TEST_F(TriggerTest, ASphereScaledEveryFrameGrowsOverTheBricksInOrderOfDistance) {
  std::vector<std::string> journal;
  GameObject* sphere;
  {
    BuildScope scope;
    sphere = &Make("Sphere", Vector3(0, 0, 0));
    // At scale zero the sphere has no extent, so no brick is inside before the loop starts to grow
    // it.
    sphere->transform().set_localScale(Vector3(0, 0, 0));
    AddSphere(*sphere, 0.5f).set_isTrigger(true);  // unit diameter: scale 2R is radius R
    sphere->AddComponent<Journal>().out = &journal;
    // Made out of order, so that a journal in order of distance cannot come from the order of
    // creation.
    for (int i : {3, 1, 2}) {
      GameObject& brick = Make("Brick" + std::to_string(i), Vector3(static_cast<float>(i), 0, 0));
      AddBox(brick, Vector3(0.5f, 0.5f, 0.5f));
      AddBody(brick, 1, true);
    }
  }
  std::vector<int> enteredAt;
  for (int frame = 1; frame <= 40; ++frame) {
    sphere->transform().set_localScale(Vector3(1, 1, 1) * (0.2f * static_cast<float>(frame)));
    // Lines added past this size belong to the coming step and are stamped with its frame number.
    std::size_t before = journal.size();
    Steps(1);
    for (std::size_t i = before; i < journal.size(); ++i) enteredAt.push_back(frame);
  }
  std::vector<std::string> expected = {"Sphere trigger-enter Brick1", "Sphere trigger-enter Brick2",
                                       "Sphere trigger-enter Brick3"};
  // The whole journal is compared, so a repeated enter or an exit while the sphere grows would
  // fail here as well.
  EXPECT_EQ(journal, expected);
  // Radius 0.1 * frame reaches a brick's near face (distance - 0.25) within a frame.
  ASSERT_EQ(enteredAt.size(), 3u);
  // Brick1's near face is at 0.75, passed at radius 0.8 in frame 8. The others, at 1.75 and 2.75,
  // follow in frames 18 and 28.
  EXPECT_NEAR(enteredAt[0], 8, 1);
  EXPECT_NEAR(enteredAt[1], 18, 1);
  EXPECT_NEAR(enteredAt[2], 28, 1);
}

TEST_F(TriggerTest, ADeactivatedColliderLeavesSilentlyAndEntersAgainWhenBack) {
  Recorder* log;
  GameObject* brick;
  {
    BuildScope scope;
    log = &Volume().AddComponent<Recorder>();
    brick = &Make("Brick", Vector3(0, 0, 0));
    AddBox(*brick, Vector3(0.5f, 0.5f, 0.5f));
    AddBody(*brick, 1, true);
  }
  Steps(3);
  ASSERT_EQ(log->Count("trigger-enter"), 1);
  brick->SetActive(false);
  Steps(3);
  EXPECT_EQ(log->Count("trigger-exit"), 0);
  brick->SetActive(true);
  Steps(3);
  EXPECT_EQ(log->Count("trigger-enter"), 2);
  brick->GetComponent<Collider>()->set_enabled(false);
  // A step runs while the collider is off, so the simulation sees it gone before it comes back.
  Steps(1);
  brick->GetComponent<Collider>()->set_enabled(true);
  Steps(1);
  EXPECT_EQ(log->Count("trigger-enter"), 3);
  EXPECT_EQ(log->Count("trigger-exit"), 0);
}

TEST_F(TriggerTest, ATriggerOnABodyMovesWithItAndIgnoresItsOwnBody) {
  Recorder* log;
  GameObject* body;
  {
    BuildScope scope;
    body = &Make("Body", Vector3(0, 10, 0));
    AddBox(*body, Vector3(0.5f, 0.5f, 0.5f));
    AddBody(*body).set_useGravity(false);
    GameObject& sensor = Make("Sensor", Vector3(0, 10, 0), &body->transform());
    AddSphere(sensor, 1.0f).set_isTrigger(true);
    log = &sensor.AddComponent<Recorder>();
    GameObject& post = Make("Post", Vector3(5, 10, 0));
    AddBox(post, Vector3(0.5f, 0.5f, 0.5f));
  }
  EXPECT_EQ(body->transform().Find("Sensor")->gameObject().GetComponent<Collider>()->attachedRigidbody(),
            body->GetComponent<Rigidbody>());
  // The body's own box sits at the centre of the sensor, so an empty log shows that a trigger
  // skips colliders of the body it belongs to.
  Steps(3);
  EXPECT_TRUE(log->lines.empty());
  body->GetComponent<Rigidbody>()->set_velocity(Vector3(5, 0, 0));
  // The body moves 0.1 m a step. The post's near face is at x = 4.75 and the sensor's radius is 1,
  // so they meet at x = 3.75, around step 38 of 50.
  Steps(50);
  EXPECT_EQ(log->Count("trigger-enter", "Post"), 1);
}

TEST_F(TriggerTest, TwoTriggersDoNotMeet) {
  Recorder* log;
  {
    BuildScope scope;
    log = &Volume().AddComponent<Recorder>();
    GameObject& other = Make("OtherTrigger", Vector3(1, 0, 0));
    AddSphere(other, 1.0f).set_isTrigger(true);
  }
  // The centres are 1 m apart with radii 2 and 1, so the two volumes overlap from the start and
  // still nothing may be reported.
  Steps(3);
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(TriggerTest, KnockingBricksOffLeavesTheStandingOnesAsleep) {
  std::vector<Rigidbody*> bricks;
  {
    BuildScope scope;
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 6; ++x) {
        GameObject& b = Make("Brick", Vector3(0.5f * static_cast<float>(x), 0.25f + 0.5f * static_cast<float>(y), 0));
        AddBox(b, Vector3(0.5f, 0.5f, 0.5f));
        // Stored row by row from the bottom, so brick (x, y) has index 6 * y + x and the top row
        // is 30 to 35.
        bricks.push_back(&AddBody(b, 1, true));
      }
    }
  }
  Steps(2);
  for (Rigidbody* rb : bricks) ASSERT_TRUE(rb->IsSleeping());
  // The top row turns dynamic and is blown off along z.
  for (int x = 0; x < 6; ++x) {
    Rigidbody* rb = bricks[30 + static_cast<std::size_t>(x)];
    rb->set_isKinematic(false);
    // The upward part lifts the row clear of the bricks below. After about 0.17 s it has moved its
    // own depth of 0.5 m along z and is still some 0.2 m up.
    rb->AddForce(Vector3(0, 2, 3), ForceMode::VelocityChange);
  }
  Steps(30);
  // The bricks below lose their neighbours but must neither wake nor shift.
  for (std::size_t i = 0; i < 30; ++i) {
    EXPECT_TRUE(bricks[i]->IsSleeping());
    EXPECT_NEAR(bricks[i]->position().z, 0.0f, 1e-6f);
  }
  // 30 steps are 0.6 s, so at 3 m/s a brick of the top row gets about 1.8 m away.
  EXPECT_GT(bricks[33]->position().z, 1.0f);
}

}  // namespace
}  // namespace vz::test
