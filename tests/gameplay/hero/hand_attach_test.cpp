// The hand attach points: on their hand in the plane of play, spinning up to the cap of
// the stored power level with the frame's unscaled time in every physics step.
#include "gameplay/hero/HandAttachSpin.h"
#include "gameplay/hero/VuviLeftHandFollow.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "tests/gameplay/hero/hero_world.h"

namespace {

using namespace vz;

class HandAttach : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // Three entries make levels 0 to 2 valid. The values all differ, so the cap tells which level
    // was read.
    settings.maxRotSpeedValues = {360, 500, 800};
    BuildScope scope;
    hand = &CreateGameObject("Hand.R").transform();
    hand->set_position({1, 2, 3});
    GameObject& go = CreateGameObject("VuviRightHandFollow");
    right = &go.AddComponent<VuviRightHandFollow>();
    right->_s = &settings;
    right->rightHandTargetTr = hand;
    GameObject& l = CreateGameObject("VuviLeftHandFollow");
    left = &l.AddComponent<VuviLeftHandFollow>();
    left->_s = &settings;
    left->leftHandTargetTr = hand;
  }
  float TurnAboutZ() const { return quat::ToEuler(right->transform().rotation()).z; }

  VarovazuSettings settings;
  Transform* hand = nullptr;
  VuviRightHandFollow* right = nullptr;
  VuviLeftHandFollow* left = nullptr;
};

TEST_F(HandAttach, FollowsItsHandWithTheDepthPinned) {
  Frames(1, 0.02f);
  hand->set_position({-4, 7, 9});
  Frames(1, 0.02f);
  Vector3 at = right->transform().position();
  EXPECT_FLOAT_EQ(at.x, -4.0f);
  EXPECT_FLOAT_EQ(at.y, 7.0f);
  // The hand was moved to a depth of 9, yet the attach point stays at -0.5: only x and y are taken
  // from the hand.
  EXPECT_FLOAT_EQ(at.z, -0.5f);
}

TEST_F(HandAttach, SpinsUpToTheCapInSevenTenthsOfASecondAndNoFurther) {
  // One physics step per frame of 0.02 s: 500 per second from rest reaches 360 at 0.72 s.
  Frames(1, 0.02f);
  // The frame before has already added 10 to the speed. StartRotating sets it back to zero, and so
  // 35 steps of 500 x 0.02 give exactly 350 and not the cap.
  right->StartRotating();
  Frames(35, 0.02f);
  EXPECT_NEAR(right->currentRotationSpeed, 350.0f, 0.01f);
  Frames(1, 0.02f);
  EXPECT_FLOAT_EQ(right->currentRotationSpeed, 360.0f);
  // Without the cap these 20 steps would add another 200.
  Frames(20, 0.02f);
  EXPECT_FLOAT_EQ(right->currentRotationSpeed, 360.0f);
}

TEST_F(HandAttach, EveryStepOfAFrameUsesTheFramesUnscaledTime) {
  Frames(1, 0.02f);
  right->StartRotating();
  float before = TurnAboutZ();
  // Two physics steps in one frame of 0.04 s: 20 then 40 degrees per second, each for
  // 0.04 s of turn.
  Frames(1, 0.04f);
  // Each step adds 500 x 0.04 = 20, so two steps give 40. With the fixed step of 0.02 s the speed
  // would reach only 20 and the turn 0.6 degrees instead of 2.4.
  EXPECT_FLOAT_EQ(right->currentRotationSpeed, 40.0f);
  EXPECT_NEAR(mathf::DeltaAngle(before, TurnAboutZ()), 0.04f * 20 + 0.04f * 40, 1e-3f);
}

TEST_F(HandAttach, PressAndReleaseRestartTheSpinWhichNeverStops) {
  // The spin is brought up to speed first, so that the zero after StopRotating is a real change.
  Frames(20, 0.02f);
  right->StopRotating();
  EXPECT_FLOAT_EQ(right->currentRotationSpeed, 0.0f);
  float before = TurnAboutZ();
  // The speed grows again at once: 10, 20, 30, 40 and 50 over five steps of 0.02 s make a turn of
  // about 3 degrees.
  Frames(5, 0.02f);
  EXPECT_GT(right->currentRotationSpeed, 0.0f);
  EXPECT_GT(std::fabs(mathf::DeltaAngle(before, TurnAboutZ())), 1.0f);
}

TEST_F(HandAttach, TheCapFollowsTheStoredPowerLevelOnlyAtStartAndOnAScaleUpgrade) {
  // The level is stored before the first frame, because that is when the hands read it for the
  // first time.
  PlayerPrefs::SetInt("expPowerIndex", 1);
  Frames(1, 0.02f);
  EXPECT_FLOAT_EQ(right->maxRotationSpeed, 500.0f);
  EXPECT_FLOAT_EQ(left->maxRotationSpeed, 500.0f);
  // The stored level changes without any call to the hands. They keep 500 until the scale event
  // makes them read it again.
  PlayerPrefs::SetInt("expPowerIndex", 2);
  ZervEvents::OnHammerPowerChanged.Raise();
  EXPECT_FLOAT_EQ(right->maxRotationSpeed, 500.0f) << "a power upgrade alone leaves the cap";
  ZervEvents::OnHammerScaleChanged.Raise();
  EXPECT_FLOAT_EQ(right->maxRotationSpeed, 800.0f);
  EXPECT_FLOAT_EQ(left->maxRotationSpeed, 800.0f);
}

TEST_F(HandAttach, AStoredLevelOutsideTheTableIsClampedAndLogged) {
  Frames(1, 0.02f);
  const struct {
    int stored;
    float cap;
  } cases[] = {{7, 800.0f}, {-3, 360.0f}, {1, 500.0f}};
  for (const auto& c : cases) {
    PlayerPrefs::SetInt("expPowerIndex", c.stored);
    TakeCapturedLog();
    right->SetMaxSpeed();
    EXPECT_FLOAT_EQ(right->maxRotationSpeed, c.cap) << c.stored;
    bool logged = TakeCapturedLog().find("\"expPowerIndex\"") != std::string::npos;
    EXPECT_EQ(logged, c.stored < 0 || c.stored > 2) << c.stored;
  }
  // With no entries there is no index to clamp to, so the old cap has to stay and the log names
  // the table instead of the stored key.
  settings.maxRotSpeedValues.clear();
  right->SetMaxSpeed();
  EXPECT_FLOAT_EQ(right->maxRotationSpeed, 500.0f) << "an empty table keeps the cap";
  EXPECT_NE(TakeCapturedLog().find("maxRotSpeedValues"), std::string::npos);
}

TEST_F(HandAttach, DisabledItNoLongerHearsTheScaleUpgrade) {
  Frames(1, 0.02f);
  EXPECT_EQ(ZervEvents::OnHammerScaleChanged.Count(), 2u);
  right->set_enabled(false);
  left->set_enabled(false);
  // No frame runs between disabling and counting, so the handlers have to be removed at once when
  // the components are disabled.
  EXPECT_EQ(ZervEvents::OnHammerScaleChanged.Count(), 0u);
}

}  // namespace
