// The joint drive: a bone follows the turn its partner in the animated copy made since
// the start step, relative to its own start, however the two were turned at the start.
#include "gameplay/hero/CopyLimb.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/rigidbody.h"
#include "tests/gameplay/hero/hero_world.h"

namespace {

using namespace vz;

class LimbDrive : public hero_test::HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // Without gravity the drive is the only thing that turns the bone, so any angle left over
    // comes from the drive and not from sagging.
    Physics::set_gravity({0, 0, 0});
    BuildScope scope;
    GameObject& parent = CreateGameObject("Upper");
    parent.AddComponent<BoxCollider>();
    parentBody = &parent.AddComponent<Rigidbody>();
    // A kinematic parent does not give way when the joint pushes back, so the bone's local
    // rotation shows the whole effect of the drive.
    parentBody->set_isKinematic(true);
    GameObject& bone = CreateGameObject("Lower", &parent.transform());
    bone.transform().set_localPosition({0, -1, 0});
    bone.transform().set_localRotation(kStart);
    bone.AddComponent<BoxCollider>().set_size({0.3f, 1, 0.3f});
    bone.AddComponent<Rigidbody>().set_mass(2);
    joint = &bone.AddComponent<ConfigurableJoint>();
    joint->set_connectedBody(parentBody);
    // Locking the three linear axes keeps the bone attached at the joint and leaves only rotation
    // for the slerp drive to work on.
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    joint->slerpDrive = vz::JointDrive{800, 30};
    partner = &CreateGameObject("Lower Copy").transform();
    partner->set_localRotation(kStart);
    limb = &bone.AddComponent<CopyLimb>();
    limb->targetLimb = partner;
    physical = &bone.transform();
  }
  void TearDown() override {
    // Gravity is a global setting, so it is put back here for the tests that run afterwards.
    Physics::set_gravity({0, -9.81f, 0});
    HeroWorld::TearDown();
  }

  // The start is deliberately not the identity. With an identity start, a drive that forgot to
  // take the start into account would pass as well.
  const Quaternion kStart = quat::Euler(0, 30, 10);
  Rigidbody* parentBody = nullptr;
  ConfigurableJoint* joint = nullptr;
  Transform* partner = nullptr;
  Transform* physical = nullptr;
  CopyLimb* limb = nullptr;
};

TEST_F(LimbDrive, TheTargetIsThePartnersInverseTurnTimesItsStart) {
  Frames(1);
  // The limb records its partner's local rotation in the first frame, so the partner must not be
  // moved before that frame has run.
  EXPECT_LT(quat::Angle(limb->targetInitialRotation, kStart), 0.01f);
  Quaternion now = quat::Euler(25, 30, 10);
  partner->set_localRotation(now);
  Frames(1);
  // With the partner still at its start, the product is the identity and the joint asks for no
  // turn. Here the partner has moved 25 degrees in x, and the target is the inverse of that move,
  // as the joint expects.
  EXPECT_LT(quat::Angle(joint->targetRotation(), quat::Inverse(now) * kStart), 0.01f);
}

TEST_F(LimbDrive, TheBoneTakesThePartnersPoseAndHoldsIt) {
  Frames(1);
  // The last pose is the start again, so the bone also has to come back and not only move away.
  const Quaternion poses[] = {quat::Euler(40, 30, 10), quat::Euler(-20, 60, 30), kStart};
  for (const Quaternion& pose : poses) {
    partner->set_localRotation(pose);
    Seconds(1.0f);
    EXPECT_LT(quat::Angle(physical->localRotation(), pose), 2.0f);
    Seconds(0.5f);
    EXPECT_LT(quat::Angle(physical->localRotation(), pose), 2.0f) << "held";
  }
}

// The stray object lacks both a joint and a target. Both messages are expected, so the first
// missing part does not hide the second, and the frames run without a crash.
TEST_F(LimbDrive, WithoutATargetOrAJointItLogsAndDrivesNothing) {
  {
    BuildScope scope;
    GameObject& stray = CreateGameObject("Stray");
    stray.AddComponent<CopyLimb>();
  }
  TakeCapturedLog();
  Frames(2);
  std::string log = TakeCapturedLog();
  EXPECT_NE(log.find("CopyLimb on 'Stray': no configurable joint"), std::string::npos) << log;
  EXPECT_NE(log.find("no target limb"), std::string::npos) << log;
}

}  // namespace
