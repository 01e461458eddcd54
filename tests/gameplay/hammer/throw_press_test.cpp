// The press and the hold: the start of pointer input, the teleport to the hammer and its
// pins, the catch, the trails, the drift and the lift off the floor, and the eyes; and a
// controller whose scene left out a reference a throw needs.
#include <cctype>

#include "tests/gameplay/hammer/throw_rig.h"

namespace hammer_test {
namespace {

// The helpers set up the middle of a gesture: after Hold the pointer is still down, so a test that
// wants a second press must release it first.
class ThrowPress : public ThrowRig {
 protected:
  // The hammer lying loose at `at`, with the follower (and the press targets) on it.
  void LayLoose(Vector3 at, Vector3 velocity = {0, 0, 0}) {
    movement->HammerCollNotActive();
    hammerGo->transform().SetParent(nullptr, true);
    hammerGo->transform().set_position(at);
    // With gravity off the hammer stays at `at`, or moves at the given velocity, so the places
    // expected later can be worked out from `at`.
    hammerBody->set_useGravity(false);
    hammerBody->set_velocity(velocity);
    movement->isCatch = false;
    // The follower, which carries the press targets, moves to the hammer in a frame's update.
    // Without this frame the next press would use the place where the hammer was before.
    Frames(1);
  }
  void Hold(int frames) {
    vz::input::Script script;
    script.Press(ScreenAt(0, 0)).Wait(frames);
    Play(script);
  }
};

TEST_F(ThrowPress, PointerInputBeginsTheFrameAfterTheStartTapWithTheOfferFlagsCleared) {
  Globals::goldenHammerAdClicked = Globals::endlessStaminaAdClicked = Globals::outOfStaminaAdClicked = true;
  movement->throwCount = 4;
  ZervEvents::GameStart.Raise();
  // Raise has returned, yet no handler is on: the subscription waits, so a pointer event in the
  // frame of the start tap reaches nothing here.
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 0u);
  Frames(2);
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 1u);
  EXPECT_EQ(InputHandler::PointerPressing.Count(), 1u);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  EXPECT_FALSE(Globals::goldenHammerAdClicked || Globals::endlessStaminaAdClicked || Globals::outOfStaminaAdClicked);
  EXPECT_EQ(movement->throwCount, 0);
}

TEST_F(ThrowPress, SubscribingTwiceLeavesEachHandlerOnceAndOneRemovalTakesThemOff) {
  movement->SubscribePointerEvents();
  movement->SubscribePointerEvents();
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 1u);
  EXPECT_EQ(InputHandler::PointerPressing.Count(), 1u);
  EXPECT_EQ(InputHandler::PointerRemoved.Count(), 1u);
  movement->UnSubscribePointerEvents();
  EXPECT_EQ(InputHandler::PointerPressed.Count() + InputHandler::PointerPressing.Count() +
                InputHandler::PointerRemoved.Count(),
            0u);
}

// The press target is the hammer plus (0.5, -0.5, 0.5), so a hammer at (6, 2, -0.5) puts the
// pelvis at (6.5, 1.5, 0). The hammer's body turns kinematic to go with the hand, and the pelvis
// loses its gravity so that the hero hangs while aiming.
TEST_F(ThrowPress, APressPutsTheHeroAtTheHammerTheHammerInHisRightHandAndSlowsTime) {
  StartGame();
  LayLoose({6, 2, -0.5f});
  Hold(1);
  EXPECT_TRUE(movement->isCatch);
  EXPECT_TRUE(HeldIn(*right));
  EXPECT_EQ(hammerGo->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(hammerBody->isKinematic());
  EXPECT_FALSE(pelvisBody->useGravity());
  EXPECT_EQ(vz::Time::timeScale(), 0.6f);
  EXPECT_EQ(rig->weight, 1.0f);
  EXPECT_EQ(rightArm->weight, 1.0f);
  EXPECT_TRUE(Triggered("targeting"));
  EXPECT_EQ(PlayedCount("Teleport"), 1);
  // The follower stood on the hammer: the press targets sit around where it lay.
  EXPECT_NEAR(vz::vec3::Distance(pelvis->transform().position(), Vector3(6.5f, 1.5f, 0)), 0.0f, 0.05f);
}

TEST_F(ThrowPress, APressWhileTheHammerFliesCatchesItInTheAir) {
  StartGame();
  Gesture(0.1f, 0);
  UntilThrown();
  Frames(3);
  ASSERT_EQ(hammerGo->transform().parent(), nullptr);
  Hold(1);
  EXPECT_TRUE(movement->isCatch);
  EXPECT_TRUE(HeldIn(*right));
  EXPECT_TRUE(movement->hammerCollActive) << "armed until a contact";
}

struct PinCase {
  Vector3 hammer;
  Vector3 pelvis;  // the press target is the hammer + (0.5, -0.5, 0.5)
};

class PressPins : public ThrowPress, public ::testing::WithParamInterface<PinCase> {};

TEST_P(PressPins, AHammerOutsideThePlayAreaPinsOneCoordinateOfThePelvis) {
  movement->isCatch = false;
  hammerGo->transform().SetParent(nullptr, true);
  hammerGo->transform().set_position(GetParam().hammer);
  // SetVuviTransform is called directly, with no frame in between, so physics can't shift the
  // result, but the follower has to be moved by hand.
  desiredPelvis->parent()->set_position(GetParam().hammer);
  movement->SetVuviTransform();
  const Vector3 p = pelvis->transform().position();
  EXPECT_FLOAT_EQ(p.x, GetParam().pelvis.x);
  EXPECT_FLOAT_EQ(p.y, GetParam().pelvis.y);
  EXPECT_FLOAT_EQ(p.z, GetParam().pelvis.z);
  EXPECT_EQ(handL->position(), desiredLeft->position());
}

// The cases mark the limits: x from -3 to 24, y from -8 to 11. It is the hammer's place that is
// tested, and it must lie beyond the limit: at y = -8 the pelvis goes to -8.5 unpinned, while at y
// = -9 it is put on -8 instead of -9.5. Height is decided first, so a hammer at (30, -9) pins y
// and leaves x at 30.5.
INSTANTIATE_TEST_SUITE_P(Places, PressPins,
                         ::testing::Values(PinCase{{5, -8, -0.5f}, {5.5f, -8.5f, 0}},    // on the floor line: no pin
                                           PinCase{{30, -9, -0.5f}, {30.5f, -8, 0}},     // below and right: y only
                                           PinCase{{5, 11.5f, -0.5f}, {5.5f, 11, 0}},    // above
                                           PinCase{{-4, 12, -0.5f}, {-3.5f, 11, 0}},     // above and left: y only
                                           PinCase{{-3.5f, 0, -0.5f}, {-3, -0.5f, 0}},   // left
                                           PinCase{{24.5f, 0, -0.5f}, {24, -0.5f, 0}},   // right
                                           PinCase{{24, 11, -0.5f}, {24.5f, 10.5f, 0}},  // on both edges: no pin
                                           PinCase{{-3, -8, -0.5f}, {-2.5f, -8.5f, 0}}));

TEST_F(ThrowPress, ThePressTargetsApplyOnlyToAHammerNotInTheHand) {
  StartGame();
  Hold(1);
  const Vector3 before = pelvis->transform().position();
  desiredPelvis->parent()->set_position({40, 0, 0});
  movement->SetVuviTransform();
  EXPECT_EQ(pelvis->transform().position(), before);
}

TEST_F(ThrowPress, TheTrailsCloseAtThePressAndOpenATenthOfAScaledSecondLater) {
  StartGame();
  for (vz::TrailRenderer* t : {trail0, trail1, trail2}) t->emitting = true;
  vz::input::Script script;
  script.Press(ScreenAt(0, 0));
  vz::input::Play(script);
  Frames(1);
  const float scaledStart = vz::Time::time(), realStart = vz::Time::unscaledTime();
  for (vz::TrailRenderer* t : {trail0, trail1, trail2}) EXPECT_FALSE(t->emitting);
  // Stops a frame short of 0.1 s, so the check inside can't meet the frame in which the trails
  // open; the two frames after the loop then cross that mark.
  while (vz::Time::time() - scaledStart < 0.1f - kFrame) {
    Frames(1);
    ASSERT_FALSE(trail2->emitting);
  }
  Frames(2);
  for (vz::TrailRenderer* t : {trail0, trail1, trail2}) EXPECT_TRUE(t->emitting);
  // The delay runs on scaled time: at the press's scale of 0.6 it takes 0.1 / 0.6 = 0.167 s of
  // real time.
  EXPECT_GT(vz::Time::unscaledTime() - realStart, 0.15f) << "0.17 s of real time at the slowed scale";
}

TEST_F(ThrowPress, ThePressOnAStillHammerGivesNoDriftAMovingOneDriftsTheHeroAlongIt) {
  StartGame();
  LayLoose({6, 2, -0.5f});
  Hold(3);
  EXPECT_NEAR(glm::length(pelvisBody->velocity()), 0.0f, 1e-4f) << "the hero hangs in the air";
  vz::input::Script up;
  up.Release().Wait();
  Play(up);
  UntilThrown();

  LayLoose({6, 2, -0.5f}, {3, 4, 0});
  Hold(3);
  // The velocity (3, 4) has length 5 and direction (0.6, 0.8); the drift is 5 times that
  // direction.
  EXPECT_NEAR(pelvisBody->velocity().x, 3.0f, 1e-3f) << "5 units a second along the catch's motion";
  EXPECT_NEAR(pelvisBody->velocity().y, 4.0f, 1e-3f);
}

TEST_F(ThrowPress, AHammerPastThePlayAreaTurnsTheDriftBack) {
  StartGame();
  // x = 26 is past the right limit of 24, and the hammer lies still, so the -5 comes from its
  // place alone and not from a catch's motion.
  LayLoose({26, 2, -0.5f});
  Hold(3);
  EXPECT_NEAR(pelvisBody->velocity().x, -5.0f, 1e-3f);
}

TEST_F(ThrowPress, AimingWithTheHammerBelowTheFloorLineLiftsTheHero) {
  StartGame();
  LayLoose({6, -9, -0.5f});
  Hold(3);
  EXPECT_TRUE(Triggered("idle")) << "at once";
  EXPECT_NEAR(pelvisBody->velocity().y, 5.0f, 1e-3f);
  // An ordinary press sets this trigger too, so it is cleared here to let the checks see the later
  // setting. The first wait ends before the delay of 0.25 s is over, the second after it.
  animator->ResetTrigger("targeting");
  Seconds(0.2f);
  EXPECT_FALSE(Triggered("targeting"));
  Seconds(0.1f);
  EXPECT_TRUE(Triggered("targeting")) << "0.25 s later";
}

TEST_F(ThrowPress, TheEyesWatchTheLooseHammerTurningOnlyAboutTheVertical) {
  StartGame();
  LayLoose({10, 5, -0.5f});
  eye0->set_position({0, 0, 0});
  Seconds(8.0f);
  const Vector3 f = eye0->forward();
  // The eye at the origin looks at a point whose z is 15 less than the hammer's, -0.5 - 15 =
  // -15.5, and the hammer's height of 5 is dropped. The direction is about (0.54, 0, -0.84).
  const Vector3 want = glm::normalize(Vector3(10, 0, -15.5f));
  EXPECT_NEAR(f.x, want.x, 0.02f);
  EXPECT_NEAR(f.z, want.z, 0.02f);
  EXPECT_NEAR(f.y, 0.0f, 1e-4f) << "no pitch";
  EXPECT_NEAR(eye0->up().y, 1.0f, 1e-4f) << "no roll";
}

TEST_F(ThrowPress, OnceTheLevelIsWonTheEyesTurnToTheCamera) {
  StartGame();
  LayLoose({10, 5, -0.5f});
  ZervEvents::GameSuccess.Raise();
  eye1->set_position({0, 3, 0});
  Seconds(3.0f);
  // Still watching the hammer, the eye would face about -0.84 in z, so a value within 0.01 of -1
  // tells the camera from the hammer.
  EXPECT_NEAR(eye1->forward().z, -1.0f, 0.01f) << "the camera stands at z = -30";
}

TEST_F(ThrowPress, AGestureWhosePressWasNotSeenStillThrowsFromTheTargetsOfEachHold) {
  StartGame();
  LayLoose({6, 2, -0.5f});
  // With the handlers off, the pointer goes down and the hammer is not caught; the handlers return
  // while it is still down.
  movement->UnSubscribePointerEvents();
  vz::input::Script press;
  press.Press(ScreenAt(0, 0)).Wait();
  Play(press);
  movement->SubscribePointerEvents();
  pelvis->transform().set_position({0, 0, 0});
  vz::input::Script rest;
  rest.MoveTo(ScreenAt(0.1f, 0)).Wait(2);
  Play(rest);
  EXPECT_NEAR(vz::vec3::Distance(pelvis->transform().position(), {6.5f, 1.5f, 0}), 0.0f, 0.05f)
      << "each hold puts the hero at the targets: the hammer is not held";
  vz::input::Script release;
  release.Release().Wait();
  Play(release);
  UntilThrown();
  EXPECT_EQ(movement->throwCount, 1);
}

TEST_F(ThrowPress, DisablingDropsThePointerAndMostHubHandlersButKeepsFive) {
  StartGame();
  movement->set_enabled(false);
  EXPECT_EQ(InputHandler::PointerPressed.Count() + InputHandler::PointerRemoved.Count(), 0u);
  EXPECT_EQ(ZervEvents::GameStart.Count(), 2u) << "the input handler's and the animated copy's";
  EXPECT_EQ(ZervEvents::EndlessStaminaAdPopped.Count(), 0u);
  EXPECT_EQ(ZervEvents::OutOfStaminaPanelPopped.Count(), 0u);
  for (auto* kept : {&ZervEvents::EndlessStaminaAdCancelled, &ZervEvents::GoldenHammerAdCancelled,
                     &ZervEvents::OutOfStaminaPanelClosed, &ZervEvents::OnRewardedAdCancelled}) {
    EXPECT_EQ(kept->Count(), 1u);
  }
  EXPECT_EQ(ZervEvents::LeaderboardOpened.Count(), 3u) << "with the look's and the animated copy's";
}

// A scene that leaves one of the controller's references unset.
struct Unset {
  const char* named;  // as the start's error names it
  void (*clear)(VarovazuMovement&);
  // Googletest uses this to print the parameter; without it a failure would show the struct's raw
  // bytes.
  friend void PrintTo(const Unset& unset, std::ostream* out) { *out << unset.named; }
};

class ThrowWithoutAReference : public ThrowRig, public ::testing::WithParamInterface<Unset> {
 protected:
  // Goes straight to HammerWorld's SetUp and past ThrowRig's, because the reference has to be
  // cleared between Build and the first frame, in which the controller starts and checks it.
  void SetUp() override {
    HammerWorld::SetUp();
    Build();
    GetParam().clear(*movement);  // after the creation step, before the start
    Frames(1);
  }
};

TEST_P(ThrowWithoutAReference, TheStartNamesItAndNoGestureMovesTheHammerOrTheHero) {
  const std::string error = std::string("VarovazuMovement: scene references not set: ") + GetParam().named;
  EXPECT_NE(vz::TakeCapturedLog().find(error), std::string::npos);
  const Vector3 lying = hammerGo->transform().position();
  const Vector3 hero = pelvis->transform().position();
  StartGame();
  Gesture(0.1f, 0.1f);
  movement->SubscribePointerEvents();  // as the outcome of an offer does
  Gesture(-0.1f, 0.2f);
  Seconds(1);
  // Subscribing by hand has put no handler on either: with a reference missing, an offer's outcome
  // can't bring the gestures back.
  EXPECT_EQ(InputHandler::PointerPressed.Count(), 0u);
  EXPECT_EQ(hammerGo->transform().parent(), nullptr) << "never put into a hand";
  EXPECT_EQ(hammerGo->transform().position(), lying);
  EXPECT_EQ(pelvis->transform().position(), hero);
  EXPECT_EQ(vz::Time::timeScale(), 1.0f);
  EXPECT_EQ(movement->throwCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    References, ThrowWithoutAReference,
    ::testing::Values(Unset{"_s", [](VarovazuMovement& m) { m._s = nullptr; }},
                      Unset{"a Rigidbody on the hammer", [](VarovazuMovement& m) { m._rb = nullptr; }},
                      Unset{"_vuviRb", [](VarovazuMovement& m) { m._vuviRb = nullptr; }},
                      Unset{"centerTr", [](VarovazuMovement& m) { m.centerTr = nullptr; }},
                      Unset{"rightAttach/leftAttach", [](VarovazuMovement& m) { m.leftAttach = nullptr; }},
                      Unset{"vuviPelvisTr/desiredVuviPelvisTr",
                            [](VarovazuMovement& m) { m.desiredVuviPelvisTr = nullptr; }},
                      Unset{"animVuvi", [](VarovazuMovement& m) { m.animVuvi = nullptr; }},
                      Unset{"activeRagdollVuvi", [](VarovazuMovement& m) { m.activeRagdollVuvi = nullptr; }}),
    [](const ::testing::TestParamInfo<Unset>& param) {
      // Test names may hold only letters, digits and underscores, so "rightAttach/leftAttach"
      // becomes rightAttach_leftAttach. The cast is there because std::isalnum is undefined for a
      // negative char.
      std::string name = param.param.named;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(ThrowPress, TheFollowerKeepsToTheHammerAndKeepsItsRotation) {
  vz::Transform& follower = *desiredPelvis->parent();
  // A turn the hammer isn't given, so that a follower copying the rotation along with the position
  // would be found out.
  follower.set_rotation(vz::quat::Euler(0, 30, 0));
  LayLoose({3, 4, -0.5f});
  Frames(2);
  EXPECT_EQ(follower.position(), hammerGo->transform().position());
  EXPECT_NEAR(vz::quat::Angle(follower.rotation(), vz::quat::Euler(0, 30, 0)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace hammer_test
