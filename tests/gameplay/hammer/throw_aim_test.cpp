// The aim of a gesture: the drag's offset and its cap, the line, the arrow, the rig
// targets and the hand that holds the hammer.
#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

struct DragCase {
  float shareX, shareY;  // of the screen's width and height
  Vector3 offset;        // the aim point from the aim centre
};

class AimDrag : public ThrowRig, public ::testing::WithParamInterface<DragCase> {};

// lineRendererSpeed 50 and maxLineRendrerLength 5: a tenth of the screen reaches the cap.
TEST_P(AimDrag, TheDragSetsTheAimPointUpToFiveUnitsFromTheCentre) {
  StartGame();
  Gesture(GetParam().shareX, GetParam().shareY, 4, false);
  const Vector3 offset = AimOffset();
  EXPECT_NEAR(offset.x, GetParam().offset.x, 1e-4f);
  EXPECT_NEAR(offset.y, GetParam().offset.y, 1e-4f);
  EXPECT_NEAR(offset.z, 0.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Drags, AimDrag,
                         ::testing::Values(DragCase{0, 0.05f, {0, 2.5f, 0}}, DragCase{0, 0.1f, {0, 5, 0}},
                                           DragCase{0, 0.3f, {0, 5, 0}}, DragCase{-0.1f, 0, {-5, 0, 0}},
                                           DragCase{0.03f, -0.04f, {1.5f, -2, 0}},
                                           DragCase{0.2f, 0.2f, {3.5355339f, 3.5355339f, 0}}));

TEST_F(ThrowRig, TheLineRunsFromAUnitPastTheCentreToTheAimPointWithTheArrowAtItsEnd) {
  StartGame();
  Gesture(0.1f, 0, 4, false);
  const Vector3 c = centre->position();
  const Vector3 a = movement->_currentMousePosition;
  ASSERT_TRUE(line->gameObject().activeSelf());
  ASSERT_TRUE(arrow->gameObject().activeSelf());
  EXPECT_NEAR(vz::vec3::Distance(line->GetPosition(0), c + Vector3(1, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(vz::vec3::Distance(line->GetPosition(1), a), 0.0f, 1e-4f);
  EXPECT_NEAR(vz::vec3::Distance(arrow->position(), a - Vector3(0.1f, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(arrow->forward().x, -1.0f, 1e-4f) << "the arrow looks back along the line";
}

TEST_F(ThrowRig, TheRigTargetsMirrorTheAimPointThroughTheCentreAtTheirDepths) {
  StartGame();
  Gesture(0.04f, 0.06f, 4, false);
  const Vector3 c = centre->position();
  const Vector3 a = movement->_currentMousePosition;
  EXPECT_NEAR(vz::vec3::Distance(bodyAim->position(), {a.x, a.y, -1.3f}), 0.0f, 1e-4f);
  EXPECT_NEAR(vz::vec3::Distance(aimTarget->position(), {2 * c.x - a.x, 2 * c.y - a.y, -2.5f}), 0.0f, 1e-4f);
  EXPECT_EQ(rightTarget->localPosition(), aimTarget->localPosition());
  EXPECT_EQ(leftTarget->localPosition(), aimTarget->localPosition());
  EXPECT_NEAR(animator->GetFloat("targetBlend"), aimTarget->position().x - pelvis->transform().position().x, 1e-5f);
}

struct HandCase {
  bool startInLeft;
  float m;  // wind-up target's x less the pelvis's
  float rightWeight, leftWeight;
  bool endsInLeft;
};

class HandChoice : public ThrowRig, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandChoice, TheWindUpSideChoosesTheArmsAndTheHand) {
  const HandCase& c = GetParam();
  StartGame();
  Gesture(0, 0, 2, false);
  pelvis->transform().set_position({0, 0, 0});  // the aim centre straight above it
  movement->_currentMousePosition = Vector3(c.startInLeft ? -0.5f : 0.5f, 1, -1);
  movement->VuviAimRigOperations();
  ASSERT_EQ(HeldIn(*left), c.startInLeft);
  // The wind-up target is the aim point mirrored through the centre, at x = -A.x.
  movement->_currentMousePosition = Vector3(-c.m, 1, -1);
  movement->VuviAimRigOperations();
  EXPECT_EQ(rightArm->weight, c.rightWeight);
  EXPECT_EQ(leftArm->weight, c.leftWeight);
  EXPECT_EQ(HeldIn(*left), c.endsInLeft);
  EXPECT_EQ(HeldIn(*right), !c.endsInLeft);
  EXPECT_EQ(hammerGo->transform().localPosition(), Vector3(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Sides, HandChoice,
                         ::testing::Values(HandCase{true, -0.2f, 1, 0, false}, HandCase{false, 0.2f, 0, 1, true},
                                           HandCase{true, -0.1f, 1, 1, true}, HandCase{false, 0.1f, 1, 1, false},
                                           HandCase{true, 0.1f, 1, 1, true}, HandCase{false, -0.1f, 1, 1, false},
                                           HandCase{true, 0.0f, 1, 1, true}, HandCase{false, 0.10001f, 0, 1, true}));

}  // namespace
}  // namespace hammer_test
