// The animated copy: it follows the pelvis, feeds the animator, ends falls below the
// ground height, shows the lightning once at the first deep fall, and answers the hub.
#include <functional>
#include <utility>

#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "platform/anim/animator.h"
#include "scenes/parts/hero_animator.h"
#include "scenes/parts/hero_skeleton.h"
#include "tests/gameplay/hero/hero_world.h"

namespace {

using namespace vz;

class AnimCopy : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    BuildScope scope;
    pelvis = &CreateGameObject("Pelvis").transform();
    pelvis->set_position({0, 0, 0});
    lightning = &CreateGameObject("Lightning");
    // The height and depth differ from anything the pelvis is given, so the landing test can tell
    // that a strike changes x and leaves y and z alone.
    lightning->transform().set_position({0, 3, 4});
    lightning->SetActive(false);
    GameObject& go = CreateGameObject("Anim Vuvi");
    for (const scenes::hero::BoneData& bone : scenes::hero::Bones()) {
      // The bones exist so that the clips find their names. No test here reads a bone's pose, so
      // the parent links of the real skeleton are left out.
      CreateGameObject(std::string(bone.name), &go.transform());  // flat is enough here
    }
    animator = &go.AddComponent<Animator>();
    animator->controller = scenes::hero::HeroAnimatorController();
    copy = &go.AddComponent<UpdateAnimVuviTransform>();
    copy->ragdollVuviPelvisTr = pelvis;
    copy->anim = animator;
    copy->ligthningParticle = lightning;
  }
  // Puts the pelvis at height y and runs a frame, so the copy follows and tests it.
  void At(float x, float y) {
    // The pelvis must move before the frame runs, because the copy reads its position during the
    // frame and tests the height then.
    pelvis->set_position({x, y, 0});
    Frames(1);
  }
  // A fall under way, as the throw starts it.
  void Falling() {
    // The frame after Fall lets the animator take the trigger. It also runs the landing test, so
    // the pelvis has to be above the ground height here, or the fall would end before the caller
    // has moved him.
    copy->Fall();
    Frames(1);
  }
  // GetBool reads triggers as well as bools. A trigger reads true from the moment it is set until
  // the animator takes it in a frame, so checks on a trigger come before the next Frames call.
  bool Set(const char* parameter) { return animator->GetBool(parameter); }

  Transform* pelvis = nullptr;
  GameObject* lightning = nullptr;
  Animator* animator = nullptr;
  UpdateAnimVuviTransform* copy = nullptr;
};

TEST_F(AnimCopy, FollowsThePelvisEveryFrame) {
  Frames(1);
  pelvis->SetPositionAndRotation({3, 2, 1}, quat::Euler(10, 20, 30));
  Frames(1);
  EXPECT_NEAR(vec3::Distance(copy->transform().position(), {3, 2, 1}), 0.0f, 1e-5f);
  EXPECT_LT(quat::Angle(copy->transform().rotation(), quat::Euler(10, 20, 30)), 0.01f);
}

TEST_F(AnimCopy, FallTriggersOnceUntilTheFallEnds) {
  Frames(1);
  copy->Fall();
  EXPECT_TRUE(copy->falling);
  EXPECT_TRUE(Set("isFalling"));
  EXPECT_TRUE(Set("fall"));
  Frames(1);  // the animator takes the trigger
  EXPECT_FALSE(Set("fall"));
  // No frame runs between this call and the check, so a trigger set by mistake would still be
  // there to see. The falling flag is what makes the second call do nothing.
  copy->Fall();
  EXPECT_FALSE(Set("fall")) << "a second Fall without a press or a landing triggers nothing";

  copy->FallingFalse();
  EXPECT_FALSE(copy->falling);
  EXPECT_FALSE(Set("isFalling"));
  // FallingFalse has cleared the flag, so the same call now sets the trigger again.
  copy->Fall();
  EXPECT_TRUE(Set("fall"));
}

TEST_F(AnimCopy, APressWhileNotFallingOnlyTriggersTargeting) {
  Frames(1);
  // The animator is written directly while the copy's own falling flag stays false. FallingFalse
  // goes by that flag and leaves the parameter alone, so the true written here has to survive.
  animator->SetBool("isFalling", true);  // so a write of false would show
  copy->FallingFalse();
  copy->TargettingTrigger();
  EXPECT_TRUE(Set("isFalling"));
  EXPECT_TRUE(Set("targeting"));
}

TEST_F(AnimCopy, OperationsSetTheirParameters) {
  Frames(1);
  UpdateAnimVuviTransform& c = *copy;
  const std::pair<std::function<void()>, const char*> cases[] = {{[&c] { c.TargettingTrigger(); }, "targeting"},
                                                                 {[&c] { c.IdleTrigger(); }, "idle"},
                                                                 {[&c] { c.WinTrigger(); }, "win"},
                                                                 {[&c] { c.FailTrigger(); }, "lose"}};
  for (const auto& [operation, trigger] : cases) {
    // Clearing the trigger first means that a true afterwards can only come from the operation
    // under test.
    animator->ResetTrigger(trigger);
    operation();
    EXPECT_TRUE(Set(trigger)) << trigger;
  }
  copy->SetTargetBlend(-2.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("targetBlend"), -2.5f);
}

TEST_F(AnimCopy, LandsBelowTheGroundHeightAndStrikesLightningOnceBelowTheDeepFall) {
  // The rows close in on both limits: landing starts somewhere between -5 and -6, and lightning
  // starts just past -7.5, which itself does not strike.
  const struct {
    float y;
    bool lands;
    bool lightning;
  } cases[] = {{-5.0f, false, false}, {-6.0f, true, false}, {-7.5f, true, false}, {-7.6f, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    // Clearing isFirst arms the lightning again and hiding the effect removes the last strike, so
    // each row stands on its own.
    copy->isFirst = false;
    lightning->SetActive(false);
    // The pelvis goes back up before the fall starts. Left at the previous row's depth, the new
    // fall would end in its first frame, before the row's own height is tried.
    At(0, 0);
    Falling();
    At(2.5f, c.y);
    EXPECT_EQ(copy->onGround, c.lands);
    EXPECT_EQ(copy->falling, !c.lands);
    EXPECT_EQ(Set("isFalling"), !c.lands);
    EXPECT_EQ(lightning->activeSelf(), c.lightning);
  }
  // Struck at the hero's x, at the effect's own height and depth.
  Vector3 at = lightning->transform().position();
  EXPECT_FLOAT_EQ(at.x, 2.5f);
  EXPECT_FLOAT_EQ(at.y, 3.0f);
  EXPECT_FLOAT_EQ(at.z, 4.0f);

  // isFirst is not cleared this time. The last row has just struck, so this fall to -9 lands as
  // usual but must leave the effect hidden.
  lightning->SetActive(false);
  At(0, 0);
  Falling();
  At(1, -9.0f);
  EXPECT_FALSE(copy->falling);
  EXPECT_FALSE(lightning->activeSelf()) << "the lightning shows once per scene";
}

TEST_F(AnimCopy, OnceTheLevelIsOverTheCopyOnlyFollows) {
  Frames(1);
  ZervEvents::GameSuccess.Raise();
  EXPECT_TRUE(copy->success);
  EXPECT_TRUE(Set("win"));
  // The fall still starts after the win, since Fall itself is not blocked. Only the height test is
  // skipped, so falling stays true at -9 while the position keeps following.
  Falling();
  At(4, -9.0f);
  EXPECT_TRUE(copy->falling) << "no landing after the win";
  EXPECT_FALSE(lightning->activeSelf());
  EXPECT_FLOAT_EQ(copy->transform().position().x, 4.0f);
  ZervEvents::LeaderboardOpened.Raise();
  EXPECT_TRUE(Set("idle")) << "the leaderboard still gets the idle pose after a win";

  // GameStart clears success, and the fall left open above then ends in the next frame because the
  // pelvis is still below the ground height.
  ZervEvents::GameStart.Raise();
  EXPECT_FALSE(copy->success);
  At(4, -9.5f);
  EXPECT_FALSE(copy->falling);
}

TEST_F(AnimCopy, ALossEndsAllOfItsHubHandlers) {
  Frames(1);
  ZervEvents::GameFail.Raise();
  // The success flag means that the level is over, not that it was won: a loss sets it too.
  EXPECT_TRUE(copy->success);
  EXPECT_TRUE(Set("lose"));
  Frames(1);
  ZervEvents::LeaderboardOpened.Raise();
  ZervEvents::GameSuccess.Raise();
  ZervEvents::GameStart.Raise();
  EXPECT_FALSE(Set("idle"));
  EXPECT_FALSE(Set("win"));
  EXPECT_TRUE(copy->success) << "GameStart no longer reaches it";
  // The component is still alive and enabled here, so the empty lists come from the loss itself
  // and not from its destruction.
  EXPECT_EQ(ZervEvents::GameFail.Count() + ZervEvents::PowerUp.Count() + ZervEvents::LeaderboardOpened.Count(), 0u);
}

TEST_F(AnimCopy, DestroyedItLeavesNoHandlerBehind) {
  Frames(1);
  EXPECT_EQ(ZervEvents::GameStart.Count(), 1u);
  Destroy(&copy->gameObject());
  Frames(1);
  // The event lists are shared and outlive the object. A handler left in one would be called on a
  // destroyed component at the next raise.
  EXPECT_EQ(ZervEvents::GameStart.Count() + ZervEvents::GameSuccess.Count() + ZervEvents::GameFail.Count() +
                ZervEvents::PowerUp.Count() + ZervEvents::LeaderboardOpened.Count(),
            0u);
}

}  // namespace
