// The physical hero's pose memory and its ragdoll switch, on a small skeleton of three
// bones under a root that carries the whole-body capsule.
#include <tuple>

#include "gameplay/hero/ActiveRagdollVuvi.h"
#include "gameplay/hero/RagdollToggle.h"
#include "platform/anim/animator.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/gameplay/hero/hero_world.h"
#include "tests/support/game_state.h"

namespace {

using namespace vz;

// Holds a small hero whose parts the tests reach directly. `pose` and `toggle` sit on the same
// root and act on the same bones, but each keeps its own record of the starting pose. A test
// builds the skeleton, runs one frame for the start steps, and then moves bones or calls the two
// components.
class Ragdoll : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    input::Initialize();
    input::Reset();
    Physics::set_gravity({0, 0, 0});  // the bones stay where a test puts them
  }
  void TearDown() override {
    input::Reset();
    // Gravity is shared by all of physics and not owned by this world, so it is put back for
    // whatever runs next.
    Physics::set_gravity({0, -9.81f, 0});
    HeroWorld::TearDown();
  }

  // With a null parent the position counts in world space, which is how the twins and carts get
  // placed far from the hero. The tilt is not zero, so a restore that merely cleared rotations
  // would be noticed. The collider is a cube, and its moment of inertia is therefore the same
  // about any axis through its centre.
  GameObject& Bone(const char* name, Transform* parent, const Vector3& at) {
    GameObject& go = CreateGameObject(name, parent);
    go.transform().set_localPosition(at);
    go.transform().set_localRotation(quat::Euler(5, 10, 15));
    go.AddComponent<BoxCollider>().set_size(Vector3(0.2f));
    go.AddComponent<Rigidbody>();
    return go;
  }
  // Call inside a BuildScope.
  void Build(bool withAnimatorAndCapsule) {
    root = &CreateGameObject("Ragdoll Vuvi");
    root->transform().set_position({1, 2, 0});
    rootBody = &root->AddComponent<Rigidbody>();
    if (withAnimatorAndCapsule) {
      capsule = &root->AddComponent<CapsuleCollider>();
      animator = &root->AddComponent<Animator>();
    }
    pelvis = &Bone("Pelvis", &root->transform(), {0, 0, 0});
    spine = &Bone("Spine", &pelvis->transform(), {0, 0.5f, 0});
    hidden = &Bone("Hidden", &pelvis->transform(), {0, -0.5f, 0});
    // Inactive before the pose memory and the toggle are added, this bone shows that their records
    // and lists take in active bones.
    hidden->SetActive(false);
    pose = &root->AddComponent<ActiveRagdollVuvi>();
    toggle = &root->AddComponent<RagdollToggle>();
    toggle->pelvis = pelvis;
    toggle->rb = rootBody;
    // Both pointers are still null here when the hero is built without an animator and a capsule,
    // and the toggle has to cope with that.
    toggle->capsuleCollider = capsule;
    toggle->animator = animator;
  }
  // The shift is about 0.37 m long, well over the 0.1 m by which a test recognises a bone that was
  // left where it was. The rotation is replaced, not added to, so a second call turns the bone no
  // further.
  void Disturb(GameObject& bone) {
    bone.transform().set_localPosition(bone.transform().localPosition() + Vector3(0.3f, -0.2f, 0.1f));
    bone.transform().set_localRotation(quat::Euler(40, -20, 70));
  }

  GameObject* root = nullptr;
  GameObject *pelvis = nullptr, *spine = nullptr, *hidden = nullptr;
  Rigidbody* rootBody = nullptr;
  CapsuleCollider* capsule = nullptr;
  Animator* animator = nullptr;
  ActiveRagdollVuvi* pose = nullptr;
  RagdollToggle* toggle = nullptr;
};

TEST_F(Ragdoll, RestoreRightAfterTheRecordChangesNothing) {
  {
    BuildScope scope;
    Build(false);
  }
  // The pose memory records in its start step, so a frame must pass before its lists hold
  // anything.
  Frames(1);
  ASSERT_EQ(pose->childrenTransforms.size(), 3u) << "the root, the pelvis and the active spine";
  EXPECT_EQ(pose->childrenTransforms[0].get(), &root->transform());
  EXPECT_EQ(pose->childrenTransforms[2].get(), &spine->transform());
  // The root has no capsule in this build, which leaves the boxes of the pelvis and the spine.
  EXPECT_EQ(pose->_childrenColliders.size(), 2u);
  Vector3 before = spine->transform().position();
  Quaternion turn = spine->transform().rotation();
  pose->SetInitTransform();
  EXPECT_NEAR(vec3::Distance(spine->transform().position(), before), 0.0f, 1e-5f);
  EXPECT_LT(quat::Angle(spine->transform().rotation(), turn), 0.01f);
}

TEST_F(Ragdoll, RestoreAfterAFallPutsEveryBoneBackAndKeepsVelocities) {
  {
    BuildScope scope;
    Build(false);
  }
  Frames(1);
  Vector3 pelvisAt = pelvis->transform().localPosition();
  Vector3 spineAt = spine->transform().localPosition();
  Quaternion spineTurn = spine->transform().localRotation();
  Vector3 hiddenAt = hidden->transform().localPosition();
  Disturb(*pelvis);
  Disturb(*spine);
  Disturb(*hidden);
  Frames(1);
  // Set after the last frame, so no physics step comes between this and the check: whatever
  // changed the velocity would have been the restore itself.
  pelvis->GetComponent<Rigidbody>()->set_velocity({3, 4, 5});

  pose->SetInitTransform();
  EXPECT_NEAR(vec3::Distance(pelvis->transform().localPosition(), pelvisAt), 0.0f, 1e-5f);
  EXPECT_NEAR(vec3::Distance(spine->transform().localPosition(), spineAt), 0.0f, 1e-5f);
  EXPECT_LT(quat::Angle(spine->transform().localRotation(), spineTurn), 0.01f);
  EXPECT_GT(vec3::Distance(hidden->transform().localPosition(), hiddenAt), 0.1f)
      << "a bone inactive at the record is not restored";
  EXPECT_NEAR(vec3::Distance(pelvis->GetComponent<Rigidbody>()->velocity(), {3, 4, 5}), 0.0f, 1e-4f);
}

// The toggle records at its creation, the pose memory at its start step: a bone moved in
// between comes back to a different pose from each.
TEST_F(Ragdoll, EachEnableOfTheToggleRestoresThePoseOfItsCreation) {
  {
    BuildScope scope;
    Build(false);
  }
  // Read before the first frame, this is the pose the toggle already holds; the pose memory has
  // recorded nothing yet.
  Vector3 created = spine->transform().localPosition();
  Vector3 started = created + Vector3(0, 0.25f, 0);
  spine->transform().set_localPosition(started);
  // The start step makes the raised spine, 0.25 m higher, the pose memory's record.
  Frames(1);
  Disturb(*spine);
  // The enable is what restores. The component is already on, so it has to go off first for the
  // second call to change anything.
  toggle->set_enabled(false);
  toggle->set_enabled(true);
  EXPECT_NEAR(vec3::Distance(spine->transform().localPosition(), created), 0.0f, 1e-5f);
  Disturb(*spine);
  pose->SetInitTransform();
  EXPECT_NEAR(vec3::Distance(spine->transform().localPosition(), started), 0.0f, 1e-5f);
}

// Bones and root work against each other. As a ragdoll the bones are dynamic and collide while the
// root is kinematic, with its capsule and the animator off; switched off, each of these is
// reversed.
TEST_F(Ragdoll, TheSwitchSetsBonesAnimatorRootAndCapsule) {
  {
    BuildScope scope;
    Build(true);
  }
  Frames(1);  // the start step makes it a ragdoll
  ASSERT_EQ(toggle->childrenRigidbody.size(), 2u) << "the pelvis and its active spine";
  // The start step has left the ragdoll on, so going through off and then on makes both calls a
  // real change.
  for (bool active : {false, true}) {
    SCOPED_TRACE(active);
    toggle->RagdollActivate(active);
    for (const auto& body : toggle->childrenRigidbody) {
      EXPECT_EQ(body->isKinematic(), !active);
      EXPECT_EQ(body->useGravity(), active);
      EXPECT_EQ(body->detectCollisions(), active);
    }
    for (const auto& c : toggle->childrenCollider) EXPECT_EQ(c->enabled(), active);
    EXPECT_EQ(animator->enabled(), !active);
    EXPECT_EQ(rootBody->isKinematic(), active);
    EXPECT_EQ(rootBody->detectCollisions(), !active);
    EXPECT_EQ(capsule->enabled(), !active);
  }
}

TEST_F(Ragdoll, WithoutAnimatorOrCapsuleTheSwitchStillWorks) {
  {
    BuildScope scope;
    Build(false);
  }
  Frames(1);
  // The call has to get past the missing animator and capsule and still reach both the root and
  // the bones, which the two checks below confirm.
  toggle->RagdollActivate(false);
  EXPECT_TRUE(rootBody->detectCollisions());
  EXPECT_TRUE(pelvis->GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(Ragdoll, TheRKeyFirstConfirmsTheRagdollThenTurnsItOff) {
  test_support::DebugKeysOn debugKeys;
  {
    BuildScope scope;
    Build(true);
  }
  Frames(1);
  Rigidbody& body = *pelvis->GetComponent<Rigidbody>();
  EXPECT_FALSE(body.isKinematic()) << "a ragdoll from the start step";
  input::Script s;
  // The presses fall on the first and the third frame from here. The checks follow after one frame
  // and after two more, so each sees the result of one more press.
  s.KeyPress(KeyCode::R).Wait(2).KeyPress(KeyCode::R);
  input::Play(s);
  Frames(1);
  EXPECT_FALSE(body.isKinematic()) << "the first press applies on again";
  Frames(2);
  EXPECT_TRUE(body.isKinematic());
  EXPECT_TRUE(rootBody->detectCollisions());
}

// The push is a direction with 0.75 added upwards, normalised and multiplied by 30. From the left,
// (1, 0.75) has length 1.25 and gives (0.8, 0.6) * 30 = (24, 18). With no sideways distance the
// upward part alone remains, which gives (0, 30).
TEST_F(Ragdoll, AddMorePowerPushesThePelvisAwayAndUpAtThirtyWhateverItsMass) {
  {
    BuildScope scope;
    Build(false);
  }
  Frames(1);
  GameObject& hit = CreateGameObject("Hit");
  const struct {
    Vector3 hitAt;
    Vector3 push;
  } cases[] = {
      {{-2, 2, 0}, vec3::Normalize(Vector3(1, 0.75f, 0)) * 30.0f},  // from the left: right and up
      {{1, 2, 0}, Vector3(0, 30, 0)},                               // on the spot: straight up
  };
  Rigidbody& body = *pelvis->GetComponent<Rigidbody>();
  // A mass of 50 exposes a push applied as a force or an impulse: the velocity would then come out
  // divided by it.
  body.set_mass(50);
  for (const auto& c : cases) {
    // Pushes add up, so what the case before left behind must go first.
    body.set_velocity({0, 0, 0});
    hit.transform().set_position(c.hitAt);
    toggle->AddMorePower(hit.transform());
    Frames(1);
    EXPECT_NEAR(vec3::Distance(body.velocity(), c.push), 0.0f, 0.05f);
  }
}

// The blast, as forces of one step: every body of the hero, the root's included, is
// pushed by direction x 10,000 and turned by direction x 5,000, and the root is lifted by
// 500,000 and turned by 5,000 about the vertical. Twins outside the hero, given the turn
// each body should get, stand in for the bodies' inertia.
TEST_F(Ragdoll, TheBlastPushesAndTurnsEveryBodyAndLiftsTheRoot) {
  // The length is 0.7 and not 1, so the expected values also show that the blast uses the
  // direction as given, without normalising it.
  const Vector3 d(0.6f, -0.2f, 0.3f);
  Rigidbody *twinRoot = nullptr, *twinPelvis = nullptr, *twinSpine = nullptr;
  {
    BuildScope scope;
    Build(false);
    twinRoot = &CreateGameObject("Twin Root").AddComponent<Rigidbody>();
    twinPelvis = Bone("Twin Pelvis", nullptr, {20, 0, 0}).GetComponent<Rigidbody>();
    twinSpine = Bone("Twin Spine", nullptr, {40, 0, 0}).GetComponent<Rigidbody>();
  }
  Rigidbody* pelvisBody = pelvis->GetComponent<Rigidbody>();
  Rigidbody* spineBody = spine->GetComponent<Rigidbody>();
  for (auto [body, twin, mass] : {std::tuple{rootBody, twinRoot, 70.0f}, std::tuple{pelvisBody, twinPelvis, 2.0f},
                                  std::tuple{spineBody, twinSpine, 4.0f}}) {
    // Three different masses make a body that received another's force stand out. Each twin gets
    // the same mass because its inertia, and with it the turn, depends on that.
    body->set_mass(mass);
    twin->set_mass(mass);
  }
  Frames(1);
  toggle->RagdollExplosion(true, d);
  // The root's torque is the shared one plus the turn about the vertical. The twin gets them as
  // one sum, which has the same effect as two torques in the same step.
  twinRoot->AddTorque(d * 5000.0f + Vector3(0, 5000, 0));
  twinPelvis->AddTorque(d * 5000.0f);
  twinSpine->AddTorque(d * 5000.0f);
  // Forces act in a physics step, not at the call, so frames have to pass. The force lasts one
  // step and gravity is off, so the speed it gave is still there to be read.
  Frames(3);
  const float step = Time::fixedDeltaTime();
  const struct {
    const char* name;
    Rigidbody* body;
    Rigidbody* twin;
    Vector3 velocity;
  } cases[] = {
      {"root", rootBody, twinRoot, (d * 10000.0f + Vector3(0, 500000, 0)) * (step / 70.0f)},
      {"pelvis", pelvisBody, twinPelvis, d * 10000.0f * (step / 2.0f)},
      {"spine", spineBody, twinSpine, d * 10000.0f * (step / 4.0f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tolerance is a thousandth of the expected speed, since the speeds of root and bones
    // differ widely.
    EXPECT_NEAR(vec3::Distance(c.body->velocity(), c.velocity), 0.0f, 1e-3f * vec3::Magnitude(c.velocity));
    const Vector3 turn = c.twin->angularVelocity();
    // If the twin did not turn, two resting bodies would agree and the comparison would prove
    // nothing.
    ASSERT_GT(vec3::Magnitude(turn), 0.0f);
    EXPECT_NEAR(vec3::Distance(c.body->angularVelocity(), turn), 0.0f, 1e-3f * vec3::Magnitude(turn));
  }
}

// The impulse is applied as a force of one step, like the blast. The direction has length 1, so
// 300 on mass 5 gives (0, 48, -36) * step. The cart stands outside the hero: the call acts on the
// body it is handed, not on the toggle's own.
TEST_F(Ragdoll, TheVehicleImpulsePushesByItsImpulseAndTurnsByFiveThousand) {
  const Vector3 d(0.0f, 0.8f, -0.6f);
  Rigidbody *body = nullptr, *twin = nullptr;
  {
    BuildScope scope;
    Build(false);
    body = Bone("Cart", nullptr, {20, 0, 0}).GetComponent<Rigidbody>();
    twin = Bone("Twin Cart", nullptr, {40, 0, 0}).GetComponent<Rigidbody>();
  }
  body->set_mass(5);
  twin->set_mass(5);
  Frames(1);
  toggle->VehicleImpulse(*body, d, 300.0f);
  twin->AddTorque(d * 5000.0f);
  Frames(3);
  const Vector3 velocity = d * 300.0f * (Time::fixedDeltaTime() / 5.0f);
  EXPECT_NEAR(vec3::Distance(body->velocity(), velocity), 0.0f, 1e-4f);
  ASSERT_GT(vec3::Magnitude(twin->angularVelocity()), 0.0f);
  EXPECT_NEAR(vec3::Distance(body->angularVelocity(), twin->angularVelocity()), 0.0f,
              1e-3f * vec3::Magnitude(twin->angularVelocity()));
}

TEST_F(Ragdoll, TheBlastGivesBodiesToLooseCollidersAndDisablesThemLater) {
  {
    BuildScope scope;
    Build(true);
    // A collider with no body of its own, hung under the spine before the toggle's start step.
    GameObject& loose = CreateGameObject("Loose", &spine->transform());
    loose.AddComponent<BoxCollider>();
  }
  Frames(1);
  GameObject* loose = spine->transform().Find("Loose") ? &spine->transform().Find("Loose")->gameObject() : nullptr;
  ASSERT_TRUE(loose);
  toggle->RagdollExplosion(true, {0, 1, 0});
  Rigidbody* added = loose->GetComponent<Rigidbody>();
  ASSERT_TRUE(added);
  EXPECT_FLOAT_EQ(added->mass(), 30.0f);
  EXPECT_FALSE(added->isKinematic());
  EXPECT_FALSE(rootBody->isKinematic());
  EXPECT_FALSE(animator->enabled());
  // Here the blast differs from the plain switch, which turns the capsule off when the ragdoll
  // goes on.
  EXPECT_TRUE(capsule->enabled());
  // 1.9 s lies before the earliest moment of 2 s, and 1.9 + 0.7 = 2.6 s lies after the latest of
  // 2.5 s, so the checks hold whatever delay was drawn.
  Seconds(1.9f);
  EXPECT_TRUE(loose->GetComponent<BoxCollider>()->enabled());
  Seconds(0.7f);
  EXPECT_FALSE(loose->GetComponent<BoxCollider>()->enabled()) << "disabled 2 to 2.5 s after the blast";
}

}  // namespace
