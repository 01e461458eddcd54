/*
 * Steps a small body-and-arm scene in whole frames, 60 to a second, and checks the Animator
 * through its states, its parameters and the arm's z angle. Each test fills the controller before
 * its first frame; the animator holds that same object, so what is added after SetUp still reaches
 * it. Some tests feed in refused input, which must be logged while the earlier value or state
 * stays.
 */
#include <cmath>
#include <memory>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "tests/support/engine_fixture.h"

using namespace vz;

namespace {

// An arm under a body; clips turn the arm about z.
class Animators : public test_support::EngineTest {
 protected:
  Animator* animator = nullptr;
  Transform* arm = nullptr;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();

  static std::shared_ptr<AnimationClip> Hold(const char* name, float degrees) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f);
    clip->Key("arm", 0.0f, Vector3(0, 0, degrees));
    return clip;
  }
  // Two keys one second apart give a steady turn: 0 to 90 degrees is 1.5 degrees a frame. Pass
  // false for loop where the pose must rest at the clip's end.
  static std::shared_ptr<AnimationClip> Sweep(const char* name, float from, float to, bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
    clip->Key("arm", 0.0f, Vector3(0, 0, from)).Key("arm", 1.0f, Vector3(0, 0, to));
    return clip;
  }

  void SetUp() override {
    EngineFixture::SetUp();
    BuildScope scope;
    GameObject& body = CreateGameObject("body");
    // The clips' keys find the bone by name under the animator's object, so the arm must be a
    // child of body and be called "arm".
    GameObject& armObject = CreateGameObject("arm", &body.transform());
    arm = &armObject.transform();
    animator = &body.AddComponent<Animator>();
    animator->controller = controller;
  }

  // A turn of -30 degrees can read back as 330, so anything above 180 is moved down by a full
  // turn. 180 itself stays positive.
  float ArmAngle() const {
    float z = arm->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

TEST_F(Animators, ATriggerTakesItsTransitionAndIsConsumed) {
  controller->AddTrigger("fall").AddTrigger("win");
  controller->AddState({.name = "Idle", .clip = Hold("idle", 0)}).AddState({.name = "Fall", .clip = Hold("fall", 90)});
  controller->AddTransition({.from = "Idle", .to = "Fall", .conditions = {{"fall"}}, .duration = 0.0f});
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetTrigger("fall");
  animator->SetTrigger("win");  // no transition uses it from here
  EXPECT_TRUE(animator->GetBool("fall"));
  // One frame both takes the trigger and shows the new pose, because a duration of zero leaves no
  // cross-fade to wait for.
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Fall"));
  EXPECT_FALSE(animator->GetBool("fall"));
  EXPECT_TRUE(animator->GetBool("win"));  // a trigger waits until a transition takes it
  EXPECT_NEAR(ArmAngle(), 90.0f, 1e-3f);
}

TEST_F(Animators, BoolsAndFloatsHoldTheirTransitionsWithoutBeingConsumed) {
  controller->AddBool("isFalling").AddFloat("targetBlend");
  controller->AddState({.name = "Idle", .clip = Hold("idle", 0)})
      .AddState({.name = "Fall", .clip = Hold("fall", 90)})
      .AddState({.name = "Lean", .clip = Hold("lean", -45)});
  // The way back fires once isFalling is false. If the bool were consumed like a trigger, the
  // animator would drop back to Idle within the three frames below.
  controller->AddTransition({.from = "Idle", .to = "Fall", .conditions = {{"isFalling"}}, .duration = 0.0f})
      .AddTransition({.from = "Fall", .to = "Idle", .conditions = {{"isFalling", ConditionMode::IfNot}}, .duration = 0})
      .AddTransition(
          {.from = "", .to = "Lean", .conditions = {{"targetBlend", ConditionMode::Greater, 0.5f}}, .duration = 0.0f});
  animator->SetBool("isFalling", true);
  Frames(3);
  EXPECT_TRUE(animator->IsInState("Fall"));
  EXPECT_TRUE(animator->GetBool("isFalling"));
  animator->SetBool("isFalling", false);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Idle"));
  animator->SetFloat("targetBlend", 0.7f);
  Frames(1);
  EXPECT_TRUE(animator->IsInState("Lean"));
  Frames(5);  // an any-state transition does not restart its own target
  EXPECT_TRUE(animator->IsInState("Lean"));
}

TEST_F(Animators, ClipsPoseBonesOverTimeAndTransitionsCrossFade) {
  controller->AddState({.name = "Swing", .clip = Sweep("swing", 0, 90, false)})
      .AddState({.name = "Rest", .clip = Hold("rest", -30)});
  controller->AddTransition({.from = "Swing", .to = "Rest", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.5f});
  Frames(30);
  EXPECT_NEAR(ArmAngle(), 45.0f, 0.1f);
  Frames(30);  // the clip's end: the cross-fade starts from 90 degrees
  // The target counts as the current state from the moment the fade begins, so both checks hold
  // together.
  EXPECT_TRUE(animator->IsInState("Rest"));
  EXPECT_TRUE(animator->IsInTransition());
  // 15 frames are half of the 0.5 s fade, and midway from 90 to -30 is 30 degrees. The fade moves
  // 4 degrees a frame, so the tolerance still catches one that is a frame off.
  Frames(15);
  EXPECT_NEAR(ArmAngle(), 30.0f, 0.5f);
  Frames(16);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(ArmAngle(), -30.0f, 1e-3f);
}

TEST_F(Animators, ABlendStateMixesItsClipsByAFloat) {
  controller->AddFloat("targetBlend");
  controller->AddState({.name = "Aim",
                        .blendParameter = "targetBlend",
                        .blend = {{-1.0f, Hold("left", -60)}, {0.0f, Hold("centre", 0)}, {1.0f, Hold("right", 60)}}});
  struct Case {
    float value, angle;
  };
  // Between neighbours the angle is interpolated: 0.5 is halfway from 0 to 60 and gives 30, -0.25
  // is a quarter of the way to -60 and gives -15. Past the outer thresholds the nearest clip
  // holds.
  for (Case c : {Case{0.0f, 0.0f}, Case{0.5f, 30.0f}, Case{-0.25f, -15.0f}, Case{3.0f, 60.0f}, Case{-3.0f, -60.0f}}) {
    animator->SetFloat("targetBlend", c.value);
    Frames(1);
    EXPECT_NEAR(ArmAngle(), c.angle, 1e-2f) << "blend " << c.value;
  }
}

TEST_F(Animators, AValueThatIsNotAFiniteNumberIsLoggedAndTheBlendKeepsItsLastValue) {
  controller->AddFloat("targetBlend");
  controller->AddState({.name = "Aim",
                        .blendParameter = "targetBlend",
                        .blend = {{-1.0f, Hold("left", -60)}, {1.0f, Hold("right", 60)}}});
  SetLogCapture(true);
  for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
    // Restoring 0.5 each round gives every bad value a known one to fall back on. It lies three
    // quarters of the way from -1 to 1: -60 + 0.75 * 120 = 30 degrees.
    animator->SetFloat("targetBlend", 0.5f);
    Frames(1);
    animator->SetFloat("targetBlend", bad);
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("targetBlend"), 0.5f) << bad;
    EXPECT_NEAR(ArmAngle(), 30.0f, 1e-2f) << bad;
  }
  const std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("error: Animator 'body': parameter \"targetBlend\" was given a value that is not a finite"),
            std::string::npos)
      << log;
}

TEST_F(Animators, ADisabledAnimatorLeavesTheBonesAlone) {
  controller->AddState({.name = "Spin", .clip = Sweep("spin", 0, 90)});
  Frames(15);
  float before = ArmAngle();
  animator->set_enabled(false);
  arm->set_localRotation(quat::Euler(0, 0, -30));
  Frames(30);
  EXPECT_NEAR(ArmAngle(), -30.0f, 1e-3f);
  animator->set_enabled(true);
  // Clip time stands still while disabled: the arm goes on from 22.5 degrees to 24, and the
  // rotation set by hand is overwritten.
  Frames(1);
  EXPECT_NEAR(ArmAngle(), before + 1.5f, 0.1f);
}

TEST_F(Animators, BadNamesAreLoggedOnceAndIgnored) {
  controller->AddTrigger("fall");
  controller->AddState({.name = "Idle", .clip = Hold("idle", 0)});
  controller->AddTransition({.from = "Idle", .to = "Nowhere", .conditions = {{"fall"}}});
  auto ghost = std::make_shared<AnimationClip>("ghost", 1.0f);
  ghost->Key("tail", 0.0f, Vector3(0, 0, 10));
  // Wag is never entered, yet its unknown bone "tail" must still be reported.
  controller->AddState({.name = "Wag", .clip = ghost});
  SetLogCapture(true);
  animator->SetTrigger("jump");
  animator->SetTrigger("jump");
  animator->SetFloat("fall", 1.0f);
  Frames(2);
  std::string log = TakeCapturedLog();
  SetLogCapture(false);
  EXPECT_NE(log.find("\"jump\""), std::string::npos);
  // First and last occurrence coincide only if the name was logged once, although it was used
  // twice.
  EXPECT_EQ(log.find("\"jump\""), log.rfind("\"jump\""));
  EXPECT_NE(log.find("\"Nowhere\""), std::string::npos);
  EXPECT_NE(log.find("\"tail\""), std::string::npos);
  EXPECT_NE(log.find("is a trigger, not a float"), std::string::npos);
  EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
