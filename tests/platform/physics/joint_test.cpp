#include <cmath>

#include "physics_fixture.h"
#include "platform/physics/configurable_joint.h"

namespace vz::test {
namespace {

class JointTest : public PhysicsTest {
 protected:
  // A 0.6 m capsule bone of the given mass, jointed at its top to `parent` (or the world).
  ConfigurableJoint& Bone(GameObject& go, Rigidbody* parent, float mass = 1.0f) {
    auto& capsule = go.AddComponent<CapsuleCollider>();
    capsule.set_radius(0.08f);
    capsule.set_height(0.6f);
    AddBody(go, mass);
    auto& j = go.AddComponent<ConfigurableJoint>();
    j.set_connectedBody(parent);
    j.set_anchor(Vector3(0, 0.3f, 0));
    j.xMotion = j.yMotion = j.zMotion = ConfigurableJointMotion::Locked;
    return j;
  }
  static Vector3 AnchorOnBody(const GameObject& go) { return go.transform().TransformPoint(Vector3(0, 0.3f, 0)); }
};

struct DriveCase {
  const char* name;
  Vector3 axis, secondaryAxis;
  Quaternion target;
  Quaternion expectedTurn;  // the body's rotation relative to its start, in the world
};

class DriveTest : public JointTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveTest, ReachesTheTargetWithinTwoDegreesInOneSecondAndHoldsIt) {
  const DriveCase& c = GetParam();
  Quaternion start = quat::Euler(0, 30, 0);
  GameObject* limb;
  ConfigurableJoint* joint;
  {
    BuildScope scope;
    limb = &Make("Limb", Vector3(0, 5, 0));
    limb->transform().set_rotation(start);
    joint = &Bone(*limb, nullptr);
    joint->set_axis(c.axis);
    joint->set_secondaryAxis(c.secondaryAxis);
    joint->slerpDrive = JointDrive{2000, 30, std::numeric_limits<float>::max()};
  }
  Steps(5);  // the joint is made; the identity target holds the start
  EXPECT_LT(AngleBetween(limb->transform().rotation(), start), 1.0f);
  joint->set_targetRotation(c.target);
  Steps(50);
  Quaternion goal = start * c.expectedTurn;
  EXPECT_LT(AngleBetween(limb->transform().rotation(), goal), 2.0f);
  float worst = 0;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    worst = std::max(worst, AngleBetween(limb->transform().rotation(), goal));
  }
  EXPECT_LT(worst, 2.0f);
  EXPECT_LT(vec3::Distance(AnchorOnBody(*limb), Vector3(0, 5, 0) + start * Vector3(0, 0.3f, 0)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Frames, DriveTest,
                         ::testing::Values(
                             // The target turns the joint backwards: a target of +60 about x gives -60 about x.
                             DriveCase{"DefaultAxes", Vector3(1, 0, 0), Vector3(0, 1, 0),
                                       quat::AngleAxis(60, Vector3(1, 0, 0)), quat::AngleAxis(-60, Vector3(1, 0, 0))},
                             DriveCase{"AboutZ", Vector3(1, 0, 0), Vector3(0, 1, 0),
                                       quat::AngleAxis(45, Vector3(0, 0, 1)), quat::AngleAxis(-45, Vector3(0, 0, 1))},
                             // With the joint's x along the body's z, a turn about the joint's x is one about z.
                             DriveCase{"AxisAlongZ", Vector3(0, 0, 1), Vector3(0, 1, 0),
                                       quat::AngleAxis(40, Vector3(1, 0, 0)), quat::AngleAxis(-40, Vector3(0, 0, 1))}),
                         [](const auto& p) { return std::string(p.param.name); });

// Drives its joint so the bone's rotation follows a partner's local rotation, the way an
// animated copy drives a ragdoll: target = inverse(partner now) * partner at start.
class FollowPartner : public Component {
 public:
  Transform* partner = nullptr;
  Quaternion startLocal{1, 0, 0, 0};
  void Start() override { startLocal = partner->localRotation(); }
  void FixedUpdate() override {
    GetComponent<ConfigurableJoint>()->set_targetRotation(quat::Inverse(partner->localRotation()) * startLocal);
  }
};

TEST_F(JointTest, ATargetRelativeToTheConnectedBodyFollowsAPartnerBone) {
  GameObject *upper, *lower, *partner;
  {
    BuildScope scope;
    upper = &Make("Upper", Vector3(0, 5, 0));
    upper->transform().set_rotation(quat::Euler(0, 0, 20));
    AddBody(*upper, 1, true);
    lower = &Make("Lower", Vector3(0, 4.4f, 0), &upper->transform());
    auto& j = Bone(*lower, upper->GetComponent<Rigidbody>());
    j.slerpDrive = JointDrive{3000, 40, std::numeric_limits<float>::max()};
    GameObject& partnerParent = Make("PartnerUpper", Vector3(5, 5, 0));
    partner = &Make("PartnerLower", Vector3(5, 4.4f, 0), &partnerParent.transform());
    lower->AddComponent<FollowPartner>().partner = &partner->transform();
  }
  Steps(5);
  Quaternion bend = quat::Euler(50, 0, -30);
  partner->transform().set_localRotation(bend);
  Steps(50);
  EXPECT_LT(AngleBetween(lower->transform().localRotation(), bend), 2.0f);
  // The connected body turns; the bone keeps its rotation relative to it.
  for (int i = 1; i <= 25; ++i) {
    upper->GetComponent<Rigidbody>()->MoveRotation(quat::Euler(0, 0, 20 + 2.0f * static_cast<float>(i)));
    Steps(1);
  }
  Steps(25);
  EXPECT_LT(AngleBetween(lower->transform().localRotation(), bend), 2.0f);
}

TEST_F(JointTest, AnAngularLimitStopsTheDrive) {
  GameObject* limb;
  ConfigurableJoint* joint;
  {
    BuildScope scope;
    limb = &Make("Limb", Vector3(0, 5, 0));
    joint = &Bone(*limb, nullptr);
    joint->angularXMotion = ConfigurableJointMotion::Locked;
    joint->angularYMotion = ConfigurableJointMotion::Locked;
    joint->angularZMotion = ConfigurableJointMotion::Limited;
    joint->angularZLimit.limit = 20;
    joint->slerpDrive = JointDrive{2000, 30, std::numeric_limits<float>::max()};
  }
  Steps(2);
  joint->set_targetRotation(quat::AngleAxis(-70, Vector3(0, 0, 1)));
  Steps(100);
  Vector3 down = limb->transform().up();
  float degrees = std::atan2(-down.x, down.y) * mathf::kRad2Deg;
  EXPECT_NEAR(std::fabs(degrees), 20.0f, 1.5f);
  EXPECT_NEAR(down.z, 0.0f, 0.01f);
}

TEST_F(JointTest, TheMaximumForceBoundsTheDrive) {
  GameObject* limb;
  ConfigurableJoint* joint;
  {
    BuildScope scope;
    limb = &Make("Limb", Vector3(0, 5, 0));
    joint = &Bone(*limb, nullptr, 2.0f);
    joint->slerpDrive = JointDrive{5000, 50, 1.0f};       // too weak to lift the bone's weight far
    limb->GetComponent<Rigidbody>()->set_angularDrag(5);  // settles where the saturated drive can't
  }
  Steps(2);
  joint->set_targetRotation(quat::AngleAxis(90, Vector3(0, 0, 1)));
  Steps(150);
  // Holding 90 degrees needs m g r = 2 * 9.81 * 0.3 N m; 1 N m lifts it only this far:
  float expected = std::asin(1.0f / (2 * 9.81f * 0.3f)) * mathf::kRad2Deg;
  EXPECT_NEAR(AngleBetween(limb->transform().rotation(), quat::Identity()), expected, 3.0f);
}

// Skeletons of jointed bones, children of one another like a rig's bones, held by drives
// at 50 Hz.
class SkeletonTest : public JointTest {
 protected:
  std::vector<ConfigurableJoint*> joints;
  GameObject* root = nullptr;

  void MakeRoot(const Vector3& at, bool dynamic) {
    root = &Make("Root", at);
    AddBox(*root, Vector3(0.3f, 0.2f, 0.2f));
    AddBody(*root, 10, !dynamic);
  }
  // A capsule bone of `length` at `at`, jointed to its parent's body at `anchor` (local).
  GameObject& Limb(const std::string& name, GameObject& parent, const Vector3& at, float length, float anchorY,
                   float damper = 40) {
    GameObject& bone = Make(name, at, &parent.transform());
    auto& capsule = bone.AddComponent<CapsuleCollider>();
    capsule.set_radius(0.07f);
    capsule.set_height(length);
    AddBody(bone, 2.0f);
    auto& j = bone.AddComponent<ConfigurableJoint>();
    j.set_connectedBody(parent.GetComponent<Rigidbody>());
    j.set_anchor(Vector3(0, anchorY, 0));
    j.xMotion = j.yMotion = j.zMotion = ConfigurableJointMotion::Locked;
    j.angularXMotion = j.angularYMotion = j.angularZMotion = ConfigurableJointMotion::Limited;
    j.lowAngularXLimit.limit = -70;
    j.highAngularXLimit.limit = 70;
    j.angularYLimit.limit = 40;
    j.angularZLimit.limit = 40;
    j.slerpDrive = JointDrive{800, damper, 2000};
    joints.push_back(&j);
    return bone;
  }
  // Largest gap between a joint's anchor on its bone and on its connected body.
  float WorstGap() const {
    float worst = 0;
    for (ConfigurableJoint* j : joints) {
      Vector3 own = j->transform().TransformPoint(j->anchor());
      Vector3 other = j->connectedBody()->transform().TransformPoint(j->connectedAnchor());
      worst = std::max(worst, vec3::Distance(own, other));
    }
    return worst;
  }
  float FastestMotion() const {
    float fastest = 0;
    for (ConfigurableJoint* j : joints) {
      auto* rb = j->GetComponent<Rigidbody>();
      EXPECT_FALSE(std::isnan(rb->position().x));
      fastest = std::max({fastest, vec3::Magnitude(rb->angularVelocity()), vec3::Magnitude(rb->velocity())});
    }
    return fastest;
  }
  // Runs `steps` steps; fails on a blow-up; returns the worst anchor gap seen.
  float Run(int steps) {
    float worst = 0;
    for (int i = 0; i < steps; ++i) {
      Steps(1);
      worst = std::max(worst, WorstGap());
      EXPECT_LT(FastestMotion(), 50.0f) << "blew up at step " << i;
      if (::testing::Test::HasFailure()) break;
    }
    return worst;
  }
};

TEST_F(SkeletonTest, FifteenBonesInAChainHangStillCurlWhenDrivenAndDoNotDrift) {
  {
    BuildScope scope;
    MakeRoot(Vector3(0, 12, 0), false);
    GameObject* parent = root;
    for (int i = 0; i < 15; ++i) {
      Vector3 at = parent->transform().position() + Vector3(0, i == 0 ? -0.4f : -0.6f, 0);
      // Damped harder: a long chain swinging as one pendulum is damped only at its top.
      parent = &Limb("Bone" + std::to_string(i), *parent, at, 0.6f, 0.3f, 200);
    }
  }
  EXPECT_LT(Run(100), 0.01f);
  EXPECT_LT(FastestMotion(), 0.05f);  // no jitter at rest
  for (ConfigurableJoint* j : joints) j->set_targetRotation(quat::Euler(0, 0, -8));
  EXPECT_LT(Run(300), 0.01f);
  EXPECT_LT(FastestMotion(), 0.05f);
  EXPECT_GT(joints.back()->transform().position().x, 1.0f);  // curled to the side
  EXPECT_EQ(root->transform().position(), Vector3(0, 12, 0));
}

TEST_F(SkeletonTest, AFifteenBoneHeroFallsAndSettlesOnTheFloor) {
  {
    BuildScope scope;
    AddBox(Make("Floor", Vector3(0, -0.5f, 0)), Vector3(40, 1, 40));
    MakeRoot(Vector3(0, 3, 0), true);
    GameObject& spine = Limb("Spine", *root, Vector3(0, 3.25f, 0), 0.3f, -0.15f);
    GameObject& chest = Limb("Chest", spine, Vector3(0, 3.55f, 0), 0.3f, -0.15f);
    GameObject& neck = Limb("Neck", chest, Vector3(0, 3.8f, 0), 0.2f, -0.1f);
    Limb("Head", neck, Vector3(0, 4.05f, 0), 0.3f, -0.15f);
    for (float side : {-1.0f, 1.0f}) {
      GameObject& upper = Limb("UpperArm", chest, Vector3(0.3f * side, 3.45f, 0), 0.3f, 0.15f);
      Limb("ForeArm", upper, Vector3(0.3f * side, 3.15f, 0), 0.3f, 0.15f);
      GameObject& thigh = Limb("Thigh", *root, Vector3(0.12f * side, 2.7f, 0), 0.4f, 0.2f);
      GameObject& shin = Limb("Shin", thigh, Vector3(0.12f * side, 2.3f, 0), 0.4f, 0.2f);
      Limb("Foot", shin, Vector3(0.12f * side, 2.0f, 0), 0.2f, 0.1f);
    }
  }
  ASSERT_EQ(joints.size(), 14u);
  for (ConfigurableJoint* j : joints) j->set_targetRotation(quat::Euler(15, 0, 10));
  EXPECT_LT(Run(400), 0.05f);  // through the snap of every drive at once and the impact
  // At rest a bone that its drive presses into the floor sits a little off its anchor.
  EXPECT_LT(WorstGap(), 0.03f);
  float fastest = 0;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    fastest = std::max(fastest, FastestMotion());
  }
  EXPECT_LT(fastest, 0.1f);  // at rest, not jittering
  for (ConfigurableJoint* j : joints) EXPECT_GT(j->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace vz::test
