/*
 * Solves arm and head constraints on a scene built in code and checks where the bones end up in
 * world space. The constraints sit on child objects of the rig, and a test moves targets or
 * weights, runs a frame and reads the bones back. Within a frame the animator poses first and the
 * rig solves on top, so a constraint's result depends on the pose beneath it and on the product of
 * its own weight and the rig's.
 */
#include <memory>

#include "platform/anim/animator.h"
#include "platform/anim/multi_aim_constraint.h"
#include "platform/anim/rig.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/core/game_object.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

// A shoulder at the origin, a 1 m upper arm and a 1 m forearm along x, with a target.
class Rigs : public test_support::EngineTest {
 protected:
  Rig* rig = nullptr;
  TwoBoneIKConstraint* ik = nullptr;
  Transform *shoulder = nullptr, *elbow = nullptr, *hand = nullptr, *target = nullptr, *hint = nullptr;

  void SetUp() override {
    EngineFixture::SetUp();
    BuildScope scope;
    GameObject& hero = CreateGameObject("hero");
    shoulder = &CreateGameObject("shoulder", &hero.transform()).transform();
    elbow = &CreateGameObject("elbow", shoulder).transform();
    elbow->set_localPosition(Vector3(1, 0, 0));
    hand = &CreateGameObject("hand", elbow).transform();
    hand->set_localPosition(Vector3(1, 0, 0));
    target = &CreateGameObject("target").transform();
    hint = &CreateGameObject("hint").transform();
    // The hint is placed but not given to the constraint here; the test about the elbow's
    // direction assigns it.
    hint->set_position(Vector3(1, -2, 0));
    GameObject& rigObject = CreateGameObject("rig", &hero.transform());
    rig = &rigObject.AddComponent<Rig>();
    // Nothing registers this constraint with the rig: sitting on a child of the rig's object is
    // enough for it to be solved.
    ik = &CreateGameObject("right hand ik", &rigObject.transform()).AddComponent<TwoBoneIKConstraint>();
    ik->root = shoulder;
    ik->mid = elbow;
    ik->tip = hand;
    ik->target = target;
  }
};

TEST_F(Rigs, TwoBoneIKReachesAReachableTargetWithinACentimetre) {
  const Vector3 targets[] = {{1, 1, 0},    {0.5f, 0.5f, 0.8f},   {1.5f, 0, 0},
                             {0, 1.2f, 0}, {-0.3f, -0.4f, 0.2f}, {1.99f, 0, 0}};
  // A straight arm has no bend plane of its own, so the solver has to find one; a bent arm already
  // has one. Both starts must reach the targets, which lie from about 0.54 m to 1.99 m away,
  // inside the arm's 2 m.
  for (bool bentFirst : {false, true}) {
    for (const Vector3& t : targets) {
      // Both joints are reset for each target, so one solution does not become the start of the
      // next.
      shoulder->set_localRotation(quat::Identity());
      elbow->set_localRotation(bentFirst ? quat::Euler(0, 0, 40) : quat::Identity());
      target->set_position(t);
      Frames(1);
      EXPECT_LT(vec3::Distance(hand->position(), t), 0.01f) << "target " << t.x << "," << t.y << "," << t.z;
      EXPECT_NEAR(vec3::Distance(elbow->position(), shoulder->position()), 1.0f, 1e-4f);  // bones keep length
      EXPECT_NEAR(vec3::Distance(hand->position(), elbow->position()), 1.0f, 1e-4f);
    }
  }
}

TEST_F(Rigs, TwoBoneIKPointsStraightAtAnUnreachableTarget) {
  for (const Vector3& t : {Vector3(5, 3, 0), Vector3(-4, 0, 4), Vector3(0, -9, 0)}) {
    target->set_position(t);
    Frames(1);
    EXPECT_LT(vec3::Angle(hand->position() - shoulder->position(), t - shoulder->position()), 0.5f);
    // Fully stretched, the two 1 m bones put the hand 2 m from the shoulder, however far the
    // target is.
    EXPECT_NEAR(vec3::Distance(hand->position(), shoulder->position()), 2.0f, 1e-3f);
  }
}

TEST_F(Rigs, TheHintChoosesWhichWayTheElbowBends) {
  ik->hint = hint;
  target->set_position(Vector3(1.2f, 0, 0));
  for (float side : {-2.0f, 2.0f}) {
    hint->set_position(Vector3(0.6f, side, 0));
    Frames(1);
    EXPECT_LT(vec3::Distance(hand->position(), target->position()), 0.01f);
    // With the hand 1.2 m away the elbow sits at x = 0.6 and sqrt(1 - 0.36) = 0.8 m off the line.
    // On the hint's side the product is 0.8 * 2 = 1.6; on the other it would be -1.6.
    EXPECT_GT(elbow->position().y * side, 0.5f) << "hint side " << side;
  }
}

TEST_F(Rigs, TheRigWeightBlendsItsConstraintsAndZeroGivesThePoseBack) {
  target->set_position(Vector3(0.5f, 1.2f, 0.3f));
  Frames(1);
  const float fullShoulder = quat::Angle(shoulder->localRotation(), quat::Identity());
  const float fullElbow = quat::Angle(elbow->localRotation(), quat::Identity());
  // The full turns must be large, or the fractions below would pass within their tolerance without
  // proving anything.
  ASSERT_GT(fullShoulder, 10.0f);
  ASSERT_GT(fullElbow, 10.0f);
  struct Case {
    float rigWeight, constraintWeight, fraction;
  };
  // The weights multiply, so 0.5 and 0.5 leave a quarter of the full turn. The zero cases follow
  // solved ones, so a leftover pose would show.
  for (Case c : {Case{0.5f, 1, 0.5f}, Case{1, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.25f}, Case{0, 1, 0}, Case{1, 0, 0},
                 Case{1, 1, 1}}) {
    rig->weight = c.rigWeight;
    ik->weight = c.constraintWeight;
    // Each solve must start from the unsolved pose. Starting from the last result, a weight of 0.5
    // would creep from 0.5 to 0.75 to 0.875 of the turn.
    Frames(3);  // the same pose every frame: no drift at partial weights
    EXPECT_NEAR(quat::Angle(shoulder->localRotation(), quat::Identity()), fullShoulder * c.fraction, 0.05f)
        << "rig " << c.rigWeight << " constraint " << c.constraintWeight;
    EXPECT_NEAR(quat::Angle(elbow->localRotation(), quat::Identity()), fullElbow * c.fraction, 0.05f)
        << "rig " << c.rigWeight << " constraint " << c.constraintWeight;
  }
}

TEST_F(Rigs, RigsSolveAfterTheAnimatorHasPosedTheBones) {
  auto clip = std::make_shared<AnimationClip>("wave", 1.0f);
  clip->Key("shoulder", 0.0f, Vector3(0, 0, -90)).Key("shoulder", 1.0f, Vector3(0, 0, -45));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState({.name = "Wave", .clip = clip});
  shoulder->parent()->gameObject().AddComponent<Animator>().controller = controller;
  target->set_position(Vector3(1, 1, 0));
  for (int i = 0; i < 4; ++i) {
    Frames(10);
    // The clip keeps turning the shoulder, so the hand stays on the target only if the rig solves
    // after the animator has written the bones.
    EXPECT_LT(vec3::Distance(hand->position(), target->position()), 0.01f);
  }
  rig->weight = 0.0f;
  Frames(30);  // 70 frames in: 1/6 s into the second loop, the animator's pose alone
  // That is -90 + 7.5 = -82.5 degrees. The clip turns 0.75 degrees a frame, so being one frame off
  // would fail.
  EXPECT_NEAR(quat::Angle(shoulder->localRotation(), quat::Euler(0, 0, -90 + 45 * (10.0f / 60.0f))), 0.0f, 0.1f);
}

TEST_F(Rigs, MultiAimTurnsTheBoneTowardsItsSourcesWithinItsLimit) {
  MultiAimConstraint* aim = nullptr;
  Transform* head = nullptr;
  Transform *a = nullptr, *b = nullptr;
  {
    BuildScope scope;
    head = &CreateGameObject("head").transform();
    a = &CreateGameObject("a").transform();
    b = &CreateGameObject("b").transform();
    aim = &CreateGameObject("aim", &rig->transform()).AddComponent<MultiAimConstraint>();
  }
  // A weight of zero keeps the arm's constraint out of the result while it stays in the rig beside
  // the aim.
  ik->weight = 0.0f;
  rig->AddConstraint(*ik);
  rig->AddConstraint(*aim);
  aim->constrainedObject = head;
  aim->sources = {{a, 1.0f}, {b, 1.0f}};
  a->set_position(Vector3(2, 0, 2));
  b->set_position(Vector3(-2, 0, 2));  // their average is straight ahead
  Frames(1);
  EXPECT_NEAR(glm::dot(head->forward(), vec3::kForward), 1.0f, 1e-5f);
  aim->sources[1].weight = 0.0f;
  Frames(1);
  // With b weightless the head looks at a alone, 45 degrees to the side.
  EXPECT_NEAR(glm::dot(head->forward(), vec3::Normalize(Vector3(2, 0, 2))), 1.0f, 1e-5f);
  aim->maxAngle = 20.0f;
  Frames(1);
  // The limit is measured from the head's rest direction, not from the 45 degrees it had already
  // turned, so the head has to come back to 20.
  EXPECT_NEAR(vec3::Angle(head->forward(), vec3::kForward), 20.0f, 0.05f);
}

}  // namespace
