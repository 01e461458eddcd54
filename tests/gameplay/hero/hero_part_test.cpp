// The hero as the game scene builds him: two skeletons of one shape, the physical one
// standing on its feet and acting out the animated copy, hanging while the player aims,
// kicked back by the throw, falling and landing, and put back at the hammer by a press.
#include <cmath>

#include "gameplay/core/GameLayers.h"
#include "gameplay/hero/ActiveRagdollVuvi.h"
#include "gameplay/hero/CopyLimb.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/hero/VuviLeftHandFollow.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/anim/animator.h"
#include "platform/anim/rig.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "scenes/parts/hero.h"
#include "scenes/parts/hero_skeleton.h"
#include "tests/gameplay/hero/hero_world.h"
#include "tests/support/game_state.h"

namespace {

using namespace vz;

class HeroPart : public hero_test::HeroWorld {
 protected:
  // No frame runs here, so a test can still see the scene as built, before any update; each test
  // runs its own first frame.
  void SetUp() override {
    HeroWorld::SetUp();
    BuildScope scope;
    MakeFloor();
    settings.maxRotSpeedValues = {720};
    scenes::HeroOptions options;
    options.settings = &settings;
    hero = scenes::BuildHero(nullptr, options);
  }

  // Searched anew on each call. The pelvis's own body is included, which makes 16 with the 15
  // limbs.
  std::vector<Rigidbody*> Bodies() const {
    return hero.vuviPelvisTr->gameObject().GetComponentsInChildren<Rigidbody>();
  }
  // The pelvis is answered directly and the other bones are found by the name of their body's
  // object. An unknown name gives null, so callers check before use.
  Transform* Physical(std::string_view bone) const {
    if (bone == scenes::hero::kPelvis) return hero.vuviPelvisTr.get();
    for (Rigidbody* b : Bodies()) {
      if (b->gameObject().name() == bone) return &b->transform();
    }
    return nullptr;
  }
  // Degrees between the pelvis's up and the world's.
  float Tilt() const { return vec3::Angle(hero.vuviPelvisTr->up(), vec3::kUp); }
  // The fastest single body counts, so one limb snapping back shows even when the rest of the hero
  // is still.
  float TopSpeed() const {
    float top = 0;
    for (Rigidbody* b : Bodies()) top = std::max(top, vec3::Magnitude(b->velocity()));
    return top;
  }
  // Compares body positions and not the undersides of colliders, so a foot resting on the floor
  // reads a little above it.
  float LowestBody() const {
    float low = 1e9f;
    for (Rigidbody* b : Bodies()) low = std::min(low, b->position().y);
    return low;
  }
  // A press as the throw makes it: the pose back, the pelvis and hands at P, floating.
  void PressAt(const Vector3& P) {
    // The order matters: the pose is restored first, or it would undo the placing; then the pelvis
    // moves and carries its children along, and only then are the hands set to their world
    // positions.
    hero.vuviRb->set_useGravity(false);
    hero.activeRagdollVuvi->SetInitTransform();
    hero.vuviPelvisTr->set_position(P);
    hero.vuviRightHandTr->set_position(P + hero.rightHandFromPelvis);
    hero.vuviLeftHandTr->set_position(P + hero.leftHandFromPelvis);
    hero.animVuvi->FallingFalse();
    hero.animVuvi->TargettingTrigger();
  }
  // Aiming frames: the hold keeps setting the hero's velocity (here: no drift).
  void Hold(int frames, const Vector3& drift = {0, 0, 0}) {
    for (int i = 0; i < frames; ++i) {
      // Set again before each frame, so whatever the joints did to the pelvis's speed in the last
      // frame does not build up.
      hero.vuviRb->set_velocity(drift);
      Frames(1);
    }
  }
  // The counterpart of PressAt: gravity returns and the rig lets go of the arms. The recoil
  // replaces the velocity and is not added to it, so no drift from the hold is left in it.
  void Release(const Vector3& recoil) {
    hero.vuviRb->set_useGravity(true);
    hero.AllRig->weight = 0;
    hero.vuviRb->set_velocity(recoil);
    hero.animVuvi->Fall();
  }

  VarovazuSettings settings;
  scenes::HeroParts hero;
};

TEST_F(HeroPart, TwoSkeletonsOfOneShapeJoinedBoneByBone) {
  Frames(1);
  EXPECT_EQ(Bodies().size(), 16u);
  EXPECT_EQ(hero.vuviPelvisTr->gameObject().tag(), "Vuvi Pelvis");
  EXPECT_EQ(GameObject::FindWithTag("Vuvi Pelvis"), &hero.vuviPelvisTr->gameObject());
  Transform& animRoot = hero.animVuvi->transform();
  int limbs = 0;
  for (Rigidbody* body : Bodies()) {
    GameObject& bone = body->gameObject();
    SCOPED_TRACE(bone.name());
    EXPECT_EQ(bone.layer(), game_layers::kHero);
    EXPECT_TRUE(bone.GetComponent<CapsuleCollider>() || bone.GetComponent<BoxCollider>());
    CopyLimb* limb = bone.GetComponent<CopyLimb>();
    // The pelvis is the root of the joint chain: it copies no limb and hangs from no parent body,
    // so the limb checks below do not apply to it.
    if (&bone == &hero.vuviPelvisTr->gameObject()) {
      EXPECT_FALSE(limb);
      continue;
    }
    ++limbs;
    ASSERT_TRUE(limb);
    ASSERT_TRUE(limb->targetLimb);
    EXPECT_EQ(limb->targetLimb->gameObject().name(), bone.name());
    EXPECT_TRUE(limb->targetLimb->IsChildOf(animRoot));
    ConfigurableJoint* joint = bone.GetComponent<ConfigurableJoint>();
    ASSERT_TRUE(joint);
    // Each joint must lead to the body of the direct parent bone, so the chain has no gaps on its
    // way up to the pelvis.
    EXPECT_EQ(joint->connectedBody(), bone.transform().parent()->gameObject().GetComponent<Rigidbody>());
    EXPECT_GT(joint->slerpDrive.positionSpring, 0.0f);
  }
  EXPECT_EQ(limbs, 15);
  EXPECT_TRUE(hero.eye0Tr && hero.eye1Tr && hero.rightAttach && hero.leftAttach && hero.AllRig &&
              hero.vuviRightHandRig && hero.vuviLeftHandRig && hero.headAndBodyAimRig && hero.heroParticle);
  EXPECT_EQ(hero.vuviRightHandAimRigTargetTr->parent(), hero.vuviAimRigTargetTr->parent())
      << "the arm targets copy the wind-up target's local position";
  EXPECT_EQ(hero.animVuvi->ligthningParticle.get(), hero.ligthningParticle.get());
}

TEST_F(HeroPart, StandingOnTheFloorHeArrivesWithTheLightning) {
  EXPECT_FALSE(hero.ligthningParticle->activeSelf()) << "inactive in the scene until shown";
  Frames(1);
  // His pelvis stands below the deep-fall height: the strike of his first deep fall.
  EXPECT_LT(hero.vuviPelvisTr->position().y, UpdateAnimVuviTransform::kDeepFallHeight);
  EXPECT_TRUE(hero.ligthningParticle->activeSelf());
  EXPECT_FLOAT_EQ(hero.ligthningParticle->transform().position().x, hero.vuviPelvisTr->position().x);
}

TEST_F(HeroPart, StandsOnHisFeetAndBreathes) {
  Frames(1);
  ZervEvents::GameStart.Raise();  // nothing holds him in place from here
  // Two seconds to settle before the resting place is noted; the drift at the end is measured from
  // there.
  Seconds(2.0f);
  const float x = hero.vuviPelvisTr->position().x;
  const float standing = hero_test::kFloorY + scenes::hero::PelvisHeight();
  Transform* chest = Physical(scenes::hero::kChest);
  Transform* chestCopy = hero.animVuvi->transform().Find("Pelvis Copy/Spine/Chest");
  ASSERT_TRUE(chest && chestCopy);
  // Thirty samples 0.1 s apart cover 3 s. The extremes are kept, not the last values, so a breath
  // counts wherever it falls and a single bad frame of following is not missed.
  float lowHead = 1e9f, highHead = -1e9f, worstFollow = 0;
  for (int i = 0; i < 30; ++i) {
    Seconds(0.1f);
    EXPECT_NEAR(hero.vuviPelvisTr->position().y, standing, 0.12f);
    EXPECT_LT(Tilt(), 5.0f);
    float head = hero.eye0Tr->position().y;
    lowHead = std::min(lowHead, head);
    highHead = std::max(highHead, head);
    worstFollow = std::max(worstFollow, quat::Angle(chest->localRotation(), chestCopy->localRotation()));
  }
  EXPECT_NEAR(LowestBody(), hero_test::kFloorY + 0.1f, 0.1f) << "the feet rest on the floor";
  EXPECT_NEAR(hero.vuviPelvisTr->position().x, x, 0.03f) << "standing still, not creeping";
  EXPECT_GT(highHead - lowHead, 0.01f) << "a breath lifts the head";
  EXPECT_LT(worstFollow, 4.0f) << "the physical chest acts out the animated one";
}

TEST_F(HeroPart, HangsWhileHeAimsAndReachesWithTheHammerArm) {
  Seconds(0.5f);
  ZervEvents::GameStart.Raise();
  // The same slowed time that a real aim runs in.
  Time::set_timeScale(0.6f);
  PressAt({0, -2, 0});
  Hold(6);
  // Taken after six frames of holding, so the reach is measured from the hanging pose and not from
  // the standing one.
  Vector3 handAtRest = hero.vuviRightHandTr->position();
  // Wound up far to the hero's right (the screen's left): the right arm takes it.
  hero.AllRig->weight = 1;
  hero.vuviLeftHandRig->weight = 0;
  hero.vuviAimRigTargetTr->set_position({-5, -1.4f, -2.5f});
  // The local position can be copied as it stands because both targets share a parent, which the
  // first test checks.
  hero.vuviRightHandAimRigTargetTr->set_localPosition(hero.vuviAimRigTargetTr->localPosition());
  hero.headAndBodyAimRig->set_position({5, -1.4f, -1.3f});
  hero.animVuvi->SetTargetBlend(-5);
  // At a scale of 0.6 the hold below is 0.9 s of game time, and in that time the pelvis may sink
  // by no more than 0.35.
  float start = hero.vuviPelvisTr->position().y;
  Hold(90);  // 1.5 s of real time
  EXPECT_GT(hero.vuviPelvisTr->position().y, start - 0.35f) << "he hangs in the air while he aims";
  EXPECT_LT(Tilt(), 10.0f);
  Vector3 hand = hero.vuviRightHandTr->position();
  EXPECT_LT(hand.x, handAtRest.x - 0.3f) << "the hammer arm reaches out toward the wind-up";
  Vector3 grip = hero.rightGrip->position();
  Vector3 attach = hero.rightAttach->transform().position();
  EXPECT_NEAR(attach.x, grip.x, 0.1f);
  EXPECT_NEAR(attach.y, grip.y, 0.1f);
  // The attach point follows the grip in x and y only; its depth stays fixed.
  EXPECT_FLOAT_EQ(attach.z, -0.5f);
}

TEST_F(HeroPart, KickedBackByTheThrowHeFallsAndLandsOnHisFeet) {
  Seconds(0.5f);
  ZervEvents::GameStart.Raise();
  struct Kick {
    Vector3 from;
    Vector3 recoil;  // the largest the throw gives is 75
  };
  // The recoils are 75, 75 and about 74.6 long, so each is at or near the largest: one flat, one
  // down to the left and one up to the right. The same hero takes all three in turn, and PressAt
  // sets him up afresh each time.
  const Kick kicks[] = {{{2, -2, 0}, {-75, 0, 0}}, {{4, 3, 0}, {-45, -60, 0}}, {{-2, 0, 0}, {40, 63, 0}}};
  for (const Kick& k : kicks) {
    SCOPED_TRACE(k.recoil.x);
    Time::set_timeScale(0.6f);
    PressAt(k.from);
    Hold(30);
    Time::set_timeScale(1.0f);
    Release(k.recoil);
    // Stays at -1 when he is still falling after 240 frames, and that fails the check below;
    // otherwise it holds the time of landing in seconds.
    float landedAt = -1;
    for (int i = 0; i < 60 * 4 && landedAt < 0; ++i) {
      Frames(1);
      if (!hero.animVuvi->falling) landedAt = i / 60.0f;
    }
    EXPECT_GE(landedAt, 0.0f) << "below the ground height within 4 s";
    Seconds(2.0f);
    float travel = std::fabs(hero.vuviPelvisTr->position().x - k.from.x);
    EXPECT_GT(travel, 2.0f) << "kicked back";
    EXPECT_LT(travel, 13.0f) << "but not across the level";
    EXPECT_GT(LowestBody(), hero_test::kFloorY - 0.05f) << "nothing passed through the floor";
    EXPECT_LT(Tilt(), 15.0f) << "back on his feet";
    EXPECT_NEAR(hero.vuviPelvisTr->position().y, hero_test::kFloorY + scenes::hero::PelvisHeight(), 0.3f);
  }
}

TEST_F(HeroPart, APressPutsHimAtTheHammerWithoutAJolt) {
  Seconds(0.5f);
  ZervEvents::GameStart.Raise();
  Release({-30, 30, 0});
  Seconds(1.5f);  // tumbling down somewhere
  Vector3 P(6, 4, 0);
  PressAt(P);
  // Checked before any frame runs, so it tests the placing alone, with no physics mixed in.
  EXPECT_NEAR(vec3::Distance(hero.rightGrip->position(), P + hero.rightGripFromPelvis), 0.0f, 1e-3f)
      << "the hammer's hand is where the press targets expect it";
  Frames(1);
  float worst = 0;
  // The worst speed of ten held frames is kept, since a jolt may last a single frame and be gone
  // by the last one.
  for (int i = 0; i < 10; ++i) {
    Hold(1);
    worst = std::max(worst, TopSpeed());
  }
  // The arms swing into the aim at a few metres a second; a hand put off its arm would
  // be snapped back at twenty.
  EXPECT_LT(worst, 6.0f) << "the restored pose holds together";
  EXPECT_NEAR(vec3::Distance(hero.vuviPelvisTr->position(), P), 0.0f, 0.2f);
}

TEST_F(HeroPart, TheDebugKeyTurnsTheRagdollOffAndOnAgain) {
  // Lives to the end of the test, so the debug keys stay on for every press in the script.
  test_support::DebugKeysOn debugKeys;
  input::Initialize();
  input::Reset();
  Seconds(0.5f);
  input::Script s;
  s.KeyPress(KeyCode::R).Wait(2).KeyPress(KeyCode::R).Wait(60).KeyPress(KeyCode::R);
  // This only queues the script. The frames the test runs below advance it, so the body can be
  // examined between the key presses.
  input::Play(s);
  Frames(3);
  EXPECT_TRUE(hero.vuviRb->isKinematic()) << "one body carries the hero";
  Seconds(1.0f);
  EXPECT_FALSE(hero.vuviRb->isKinematic());
  Seconds(1.0f);
  EXPECT_LT(Tilt(), 10.0f);
  EXPECT_GT(LowestBody(), hero_test::kFloorY - 0.05f);
  // The input state is global. The checks above are EXPECTs that do not leave the test, so this
  // line is reached even when one of them fails.
  input::Reset();
}

}  // namespace
