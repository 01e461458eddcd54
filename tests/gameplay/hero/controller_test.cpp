// The animated copy's controller: each parameter leads to its state, falls end in a
// landing and then idle, and no trigger stays set to fire later.
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "scenes/parts/hero_animator.h"
#include "scenes/parts/hero_skeleton.h"
#include "tests/gameplay/hero/hero_world.h"

namespace {

using namespace vz;

class HeroController : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    BuildScope scope;
    GameObject& go = CreateGameObject("Anim Vuvi");
    // The array has a fixed size, so the skeleton may hold at most 16 bones. More would write past
    // its end.
    Transform* parents[16] = {};
    const auto& bones = scenes::hero::Bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
      Transform* parent = &go.transform();
      // Only bones already made are searched, so the list must name a parent before its children.
      // A bone whose parent is not found hangs directly under the root object.
      for (std::size_t j = 0; j < i; ++j) {
        if (bones[j].name == bones[i].parent) parent = parents[j];
      }
      GameObject& bone = CreateGameObject(std::string(bones[i].name), parent);
      bone.transform().set_localPosition(bones[i].position);
      parents[i] = &bone.transform();
    }
    // This relies on the chest being third in the bone list. A change of that order would make the
    // breathing and twist checks measure another bone.
    chest = parents[2];
    animator = &go.AddComponent<Animator>();
    animator->controller = scenes::hero::HeroAnimatorController();
  }
  std::string State() const { return animator->currentStateName(); }

  Animator* animator = nullptr;
  Transform* chest = nullptr;
};

TEST_F(HeroController, EveryTriggerLeadsToItsStateFromAnyState) {
  // The log is emptied before the first frames, so the later check sees only what the animator
  // writes while it binds its clips to the bones.
  TakeCapturedLog();
  Frames(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(TakeCapturedLog(), "") << "every bone of every clip is in the skeleton";
  // Targeting comes three times, twice in a row, to show that a trigger raised in its own state is
  // used up too. Fall is last, and 0.35 s is short enough that its follow-through has not yet
  // given way to another state.
  const struct {
    const char* trigger;
    const char* state;
  } cases[] = {
      {"targeting", "Targeting"}, {"win", "Win"},  {"idle", "Idle"}, {"lose", "Lose"}, {"targeting", "Targeting"},
      {"targeting", "Targeting"}, {"fall", "Fall"}};
  for (const auto& c : cases) {
    animator->SetTrigger(c.trigger);
    Seconds(0.35f);  // through the cross-fade, which takes no other transition
    EXPECT_EQ(State(), c.state) << c.trigger;
    EXPECT_FALSE(animator->GetBool(c.trigger)) << c.trigger << " is taken, even in its own state";
  }
}

TEST_F(HeroController, AFallFlailsUntilItLandsThenStandsAgain) {
  Frames(1);
  // The bool is what separates this test from the next: when the follow-through ends, true leads
  // to Falling and false leads straight to Land.
  animator->SetBool("isFalling", true);
  animator->SetTrigger("fall");
  Seconds(0.2f);
  EXPECT_EQ(State(), "Fall") << "the follow-through plays out";
  Seconds(0.5f);
  EXPECT_EQ(State(), "Falling");
  // A further second shows that Falling has no time limit and is left only when isFalling goes
  // false.
  Seconds(1.0f);
  EXPECT_EQ(State(), "Falling");
  animator->SetBool("isFalling", false);
  Seconds(0.3f);
  EXPECT_EQ(State(), "Land");
  // Nothing is set here. Land goes on to Idle by itself once it has played out.
  Seconds(1.0f);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(HeroController, AThrowNearTheFloorLandsRightAfterTheFollowThrough) {
  Frames(1);
  animator->SetTrigger("fall");  // the fall ended in the same frame
  Seconds(0.3f);
  EXPECT_EQ(State(), "Fall");
  Seconds(0.4f);
  EXPECT_EQ(State(), "Land");
}

TEST_F(HeroController, IdleBreathesAndTheAimBlendLeansWithTheWindUp) {
  Frames(1);
  // The first frame's pose serves as the low point of the breath, and the chest is compared with
  // it 1.2 s later.
  Quaternion exhale = chest->localRotation();
  Seconds(1.2f);
  EXPECT_GT(quat::Angle(chest->localRotation(), exhale), 2.0f) << "the chest rises with a breath";

  animator->SetTrigger("targeting");
  const float ends[] = {-scenes::hero::kAimBlendReach, scenes::hero::kAimBlendReach};
  float twist[2] = {};
  for (int i = 0; i < 2; ++i) {
    animator->SetFloat("targetBlend", ends[i]);
    Seconds(0.5f);
    // DeltaAngle from 0 gives a signed angle, so a yaw read as 350 counts as -10 and the two sides
    // can be told apart by sign.
    twist[i] = mathf::DeltaAngle(0, quat::ToEuler(chest->localRotation()).y);
  }
  EXPECT_GT(twist[0], 5.0f) << "wound up on his right, he turns right";
  EXPECT_LT(twist[1], -5.0f) << "and the other way round";
}

}  // namespace
