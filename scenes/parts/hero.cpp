/*
 * Builds the hero as two skeletons from one bone table: a copy posed by the animator and the rig,
 * and a physical body of colliders, rigid bodies and joints that is driven toward that pose. The
 * link runs both ways, since the limbs follow their partners in the copy while the copy is given
 * the physical pelvis to follow. BuildHero therefore makes the copy first, then the body, and
 * after them the rig, the hand followers and the effects, which need transforms from one or the
 * other. What other code needs is collected in HeroParts as the pieces are made.
 */
#include "scenes/parts/hero.h"

#include <array>
#include <string>

#include "gameplay/hero/ActiveRagdollVuvi.h"
#include "gameplay/hero/CopyLimb.h"
#include "gameplay/hero/HandAttachSpin.h"
#include "gameplay/hero/HoldPositionBeforeStart.h"
#include "gameplay/hero/RagdollToggle.h"
#include "gameplay/hero/UpdateAnimVuviTransform.h"
#include "gameplay/hero/VuviLeftHandFollow.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "platform/anim/animator.h"
#include "platform/anim/multi_aim_constraint.h"
#include "platform/anim/rig.h"
#include "platform/anim/two_bone_ik_constraint.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/configurable_joint.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "scenes/parts/hero_animator.h"
#include "scenes/parts/hero_effects.h"
#include "scenes/parts/hero_look.h"
#include "scenes/parts/hero_skeleton.h"

namespace scenes {
namespace {

using hero::BoneData;
using vz::Vector3;

// Must equal the number of rows in the bone table: the loops over the table index arrays of this
// size, and the loop that marks the copy's bones dereferences every entry.
constexpr std::size_t kBoneCount = 16;
using BoneSet = std::array<vz::Transform*, kBoneCount>;

// The hero faces the camera, which looks along +z: he is built facing +z and turned.
const vz::Quaternion kFacing = vz::quat::Euler(0.0f, 180.0f, 0.0f);

// The pelvis keeps itself upright against the world (the hero has no sense of balance),
// softly enough for a hard landing to tip him. The recoil sets the pelvis's velocity
// alone; its share of the body's mass (over a third) and the drag on every bone carry him
// back some seven metres from a middling kick and twelve from the strongest (75), while
// the limbs, which keep their gravity while he aims, sink him a third of a metre a second.
constexpr float kBalanceSpring = 2500.0f;
constexpr float kBalanceDamper = 250.0f;
// A ceiling on the drive, so that a strong enough blow can still overcome it.
constexpr float kBalanceMaxForce = 4000.0f;
constexpr float kDrag = 2.2f;
constexpr float kAngularDrag = 1.5f;

// An unknown name gives 0, which is the pelvis, so names must match the table exactly.
std::size_t IndexOf(std::string_view name) {
  const auto& bones = hero::Bones();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == name) return i;
  }
  return 0;
}

// Each skeleton's bones in the table's order (parents first).
BoneSet BuildBones(vz::Transform& root, int layer) {
  // Used for both skeletons, which gives a bone the same index in each; BuildPhysical pairs them
  // by it. A negative layer leaves the objects on their default one.
  BoneSet set{};
  const auto& bones = hero::Bones();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BoneData& b = bones[i];
    // The parent's entry has to be filled already, which is why the table lists parents first. A
    // bone with no parent hangs from the root.
    vz::Transform* parent = b.parent.empty() ? &root : set[IndexOf(b.parent)];
    vz::GameObject& go = vz::CreateGameObject(std::string(b.name), parent);
    if (layer >= 0) go.set_layer(layer);
    // Only a position is set, so at rest every bone shares the root's axes.
    go.transform().set_localPosition(b.position);
    set[i] = &go.transform();
  }
  return set;
}

vz::CapsuleCollider& AddCapsule(vz::GameObject& go, float radius, float height, int direction, const Vector3& centre) {
  auto& capsule = go.AddComponent<vz::CapsuleCollider>();
  capsule.set_radius(radius);
  capsule.set_height(height);
  capsule.set_direction(direction);
  capsule.set_center(centre);
  return capsule;
}

// The meaning of `size` depends on the shape. For a box it is the size itself; for a capsule x is
// the radius and y the height, and for a pair z is each capsule's sideways distance from the
// centre.
void AddCollider(vz::GameObject& go, const BoneData& b) {
  if (b.shape == hero::Shape::Box) {
    auto& box = go.AddComponent<vz::BoxCollider>();
    box.set_size(b.size);
    box.set_center(b.centre);
  } else if (b.shape == hero::Shape::CapsulePairZ) {
    // Two capsules lying along z, side by side on one bone: a z of 0.1 puts them at -0.1 and +0.1
    // in x.
    for (float side : {-1.0f, 1.0f}) {
      AddCapsule(go, b.size.x, b.size.y, vz::CapsuleCollider::kZ, b.centre + Vector3(side * b.size.z, 0, 0));
    }
  } else {
    AddCapsule(go, b.size.x, b.size.y, vz::CapsuleCollider::kY, b.centre);
  }
}

vz::Rigidbody& AddBody(vz::GameObject& go, const BoneData& b, bool isPelvis) {
  auto& body = go.AddComponent<vz::Rigidbody>();
  body.set_mass(b.mass);
  body.set_drag(kDrag);
  body.set_angularDrag(kAngularDrag);
  // The recoil can reach tens of metres per second: the trunk and the feet must not
  // pass through the floor.
  bool fast =
      isPelvis || b.name == hero::kChest || b.name == hero::kHead || b.name == hero::kFootR || b.name == hero::kFootL;
  // Swept detection is kept to these few bones; the others stay on the default mode.
  if (fast) body.set_collisionDetectionMode(vz::CollisionDetectionMode::ContinuousDynamic);
  return body;
}

// A ball joint at the bone's own origin, driven toward the animated copy. The connected
// anchor is fixed from the skeleton, not from wherever the first step finds the bones.
void AddLimbJoint(vz::GameObject& go, const BoneData& b, vz::Rigidbody& parentBody, vz::Transform& partner) {
  auto& joint = go.AddComponent<vz::ConfigurableJoint>();
  joint.set_connectedBody(&parentBody);
  // Switched off before the anchor is given, so that the value set below is the one that counts.
  joint.set_autoConfigureConnectedAnchor(false);
  joint.set_anchor({0, 0, 0});
  // The bone's position in its parent's space is also where the joint sits on the parent's body,
  // as bones are neither turned nor scaled at rest.
  joint.set_connectedAnchor(b.position);
  // Locks the position only; turning is left to the slerp drive, with the spring and damper of
  // this bone.
  joint.xMotion = joint.yMotion = joint.zMotion = vz::ConfigurableJointMotion::Locked;
  joint.slerpDrive = vz::JointDrive{b.spring, b.damper};
  // Hands the joint its partner bone in the animated copy, whose pose it is to follow.
  go.AddComponent<CopyLimb>().targetLimb = &partner;
}

// No connected body is set, so the drive works against the world and not against another bone.
void AddBalance(vz::GameObject& pelvis) {
  auto& joint = pelvis.AddComponent<vz::ConfigurableJoint>();
  joint.slerpDrive = vz::JointDrive{kBalanceSpring, kBalanceDamper, kBalanceMaxForce};
}

struct Physical {
  BoneSet bones{};
  vz::Transform* rightGrip = nullptr;
  vz::Transform* leftGrip = nullptr;
};

// A child of the hand, so the grip point moves and turns with it.
vz::Transform& AddGrip(vz::Transform& hand, const char* name) {
  vz::GameObject& go = vz::CreateGameObject(name, &hand);
  go.transform().set_localPosition(hero::kGrip);
  return go.transform();
}

// Needs the finished copy in `partners`. It fills its share of `parts` and returns the bones and
// grips that BuildHero still has to wire up.
Physical BuildPhysical(vz::Transform& container, const Vector3& pelvisAt, const HeroOptions& o, const BoneSet& partners,
                       HeroParts& parts) {
  vz::GameObject& root = vz::CreateGameObject("Ragdoll Vuvi", &container);
  root.set_layer(o.layer);
  // The root is placed before bones and bodies are made, so each body is created where it belongs
  // and the joints start without strain.
  root.transform().SetPositionAndRotation(pelvisAt, kFacing);

  Physical phys;
  phys.bones = BuildBones(root.transform(), o.layer);
  const auto& table = hero::Bones();
  std::array<vz::Rigidbody*, kBoneCount> bodies{};
  hero::HeroLook look = hero::MakeLook();
  hero::Dressed dressed;
  // One pass is enough because parents come first: by the time a limb needs its parent's body,
  // that entry of `bodies` is set.
  for (std::size_t i = 0; i < table.size(); ++i) {
    vz::GameObject& go = phys.bones[i]->gameObject();
    bool isPelvis = i == 0;
    AddCollider(go, table[i]);
    bodies[i] = &AddBody(go, table[i], isPelvis);
    // The pelvis has no parent body to hang from, so it gets the balance joint in place of a limb
    // joint.
    if (isPelvis) {
      AddBalance(go);
    } else {
      AddLimbJoint(go, table[i], *bodies[IndexOf(table[i].parent)], *partners[i]);
    }
    hero::DressBone(*phys.bones[i], table[i].name, look, dressed);
  }
  vz::GameObject& pelvis = phys.bones[0]->gameObject();
  pelvis.set_tag("Vuvi Pelvis");
  pelvis.AddComponent<HoldPositionBeforeStart>();
  phys.rightGrip = &AddGrip(*phys.bones[IndexOf(hero::kHandR)], "Grip.R");
  phys.leftGrip = &AddGrip(*phys.bones[IndexOf(hero::kHandL)], "Grip.L");

  // The whole body as one capsule, for when the debug key turns the ragdoll off.
  auto& rootBody = root.AddComponent<vz::Rigidbody>();
  // The single body weighs as much as all the bones together, so the same push moves it alike.
  float total = 0;
  for (const BoneData& b : table) total += b.mass;
  rootBody.set_mass(total);
  rootBody.set_constraints(vz::RigidbodyConstraints::FreezeRotation);
  auto& capsule = root.AddComponent<vz::CapsuleCollider>();
  capsule.set_radius(0.4f);
  // Reaches from the feet to 1.5 above the pelvis, where the root's origin is. With a pelvis
  // height of 0.9 the height is 2.4 and the centre 0.3, so it runs from -0.9 to 1.5. Change height
  // and centre together.
  capsule.set_height(hero::PelvisHeight() + 1.5f);
  capsule.set_center({0, (1.5f - hero::PelvisHeight()) * 0.5f, 0});
  parts.activeRagdollVuvi = &root.AddComponent<ActiveRagdollVuvi>();
  auto& toggle = root.AddComponent<RagdollToggle>();
  // The toggle needs both sides of the switch: the ragdoll's pelvis, and the body and capsule that
  // stand in for it.
  toggle.pelvis = &pelvis;
  toggle.rb = &rootBody;
  toggle.capsuleCollider = &capsule;
  parts.ragdollToggle = &toggle;

  parts.vuviPelvisTr = phys.bones[0];
  parts.vuviRb = bodies[0];
  parts.vuviRightHandTr = phys.bones[IndexOf(hero::kHandR)];
  parts.vuviLeftHandTr = phys.bones[IndexOf(hero::kHandL)];
  parts.eye0Tr = dressed.eye0;
  parts.eye1Tr = dressed.eye1;
  parts.headRenderer = dressed.head;
  parts.bodyRenderer = dressed.body;
  parts.skinMaterial = look.skin;
  parts.rightGrip = phys.rightGrip;
  parts.leftGrip = phys.leftGrip;
  return phys;
}

vz::Transform& AddHint(vz::Transform& chest, const char* name, float side) {
  // Elbows bend down and back, away from the body.
  vz::GameObject& go = vz::CreateGameObject(name, &chest);
  // In the chest's own space, where +z is the hero's front, so the hint lies behind him and turns
  // with the chest. `side` is 1 for the right arm and -1 for the left.
  go.transform().set_localPosition({0.75f * side, -0.45f, -0.35f});
  return go.transform();
}

// `at` is a world position, unlike the local offset of a hint.
vz::Transform& AddTarget(vz::Transform& parent, const char* name, const Vector3& at) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.transform().set_position(at);
  return go.transform();
}

vz::MultiAimConstraint& AddAim(vz::Transform& rig, const char* name, vz::Transform& bone, vz::Transform& target,
                               float maxAngle) {
  vz::GameObject& go = vz::CreateGameObject(name, &rig);
  auto& aim = go.AddComponent<vz::MultiAimConstraint>();
  aim.constrainedObject = &bone;
  // A single source at full weight: the bone aims at this target alone, within `maxAngle`.
  aim.sources = {{&target, 1.0f}};
  aim.maxAngle = maxAngle;
  return aim;
}

vz::TwoBoneIKConstraint& AddArm(vz::Transform& rig, const char* name, const BoneSet& anim, std::string_view upper,
                                std::string_view lower, std::string_view hand, vz::Transform& target,
                                vz::Transform& hint) {
  vz::GameObject& go = vz::CreateGameObject(name, &rig);
  auto& ik = go.AddComponent<vz::TwoBoneIKConstraint>();
  // The three bones must form one chain, upper arm to lower arm to hand, for the two-bone solution
  // to hold.
  ik.root = anim[IndexOf(upper)];
  ik.mid = anim[IndexOf(lower)];
  ik.tip = anim[IndexOf(hand)];
  ik.target = &target;
  ik.hint = &hint;
  return ik;
}

// The rig works on the animated copy; its targets sit in the hero's world-aligned
// container, where the throw sets them (depths as local z).
void BuildRig(vz::Transform& container, vz::Transform& animRoot, const BoneSet& anim, const Vector3& pelvisAt,
              HeroParts& parts) {
  vz::GameObject& targets = vz::CreateGameObject("Rig Targets", &container);
  Vector3 chestAt = pelvisAt + Vector3(0, 0.6f, 0);
  // The turned hero looks along -z, so a negative z is in front of him. Both hand targets start at
  // this same point until the throw moves them.
  vz::Transform& windUp = AddTarget(targets.transform(), "VuviAimRigTarget", chestAt + Vector3(0, 0, -2.5f));
  vz::Transform& right = AddTarget(targets.transform(), "RightHandAimRigTarget", windUp.position());
  vz::Transform& left = AddTarget(targets.transform(), "LeftHandAimRigTarget", windUp.position());
  vz::Transform& look = AddTarget(targets.transform(), "HeadAndBodyAimRig", chestAt + Vector3(0, 0.6f, -1.3f));

  vz::GameObject& rigGo = vz::CreateGameObject("Rig", &animRoot);
  auto& rig = rigGo.AddComponent<vz::Rig>();
  rig.weight = 0.0f;  // the throw blends it in while the player aims
  vz::Transform& chest = *anim[IndexOf(hero::kChest)];
  // Chest and head look at one target, but the head may turn further, 45 degrees against 30, and
  // so makes up part of what the chest cannot reach.
  auto& bodyAim = AddAim(rigGo.transform(), "Body Aim", chest, look, 30.0f);
  auto& headAim = AddAim(rigGo.transform(), "Head Aim", *anim[IndexOf(hero::kHead)], look, 45.0f);
  auto& rightArm = AddArm(rigGo.transform(), "Right Arm IK", anim, hero::kUpperArmR, hero::kLowerArmR, hero::kHandR,
                          right, AddHint(chest, "Hint.R", 1.0f));
  auto& leftArm = AddArm(rigGo.transform(), "Left Arm IK", anim, hero::kUpperArmL, hero::kLowerArmL, hero::kHandL, left,
                         AddHint(chest, "Hint.L", -1.0f));
  // Added from the trunk outward. The chest carries the head and both arms, so turning it after
  // the arms were solved would pull the hands off their targets.
  rig.AddConstraint(bodyAim);
  rig.AddConstraint(headAim);
  rig.AddConstraint(rightArm);
  rig.AddConstraint(leftArm);

  parts.AllRig = &rig;
  parts.bodyAim = &bodyAim;
  parts.headAim = &headAim;
  parts.vuviRightHandRig = &rightArm;
  parts.vuviLeftHandRig = &leftArm;
  parts.vuviAimRigTargetTr = &windUp;
  parts.vuviRightHandAimRigTargetTr = &right;
  parts.vuviLeftHandAimRigTargetTr = &left;
  parts.headAndBodyAimRig = &look;
}

// A template because the two followers name their hand target differently; the caller sets that
// member, and only the shared settings are filled in here.
template <class Follow>
Follow& BuildAttach(vz::Transform& container, const char* name, vz::Transform& grip, const HeroOptions& o) {
  vz::GameObject& go = vz::CreateGameObject(name, &container);
  Vector3 at = grip.position();
  // Takes x and y from the grip but a fixed z, so both followers start in one plane whatever the
  // depth of the hand.
  go.transform().set_position({at.x, at.y, hand_attach::kDepth});
  auto& follow = go.AddComponent<Follow>();
  follow._s = o.settings;
  return follow;
}

}  // namespace

// `options.feet` is where the soles stand; everything else is placed from the pelvis height above
// it. The returned parts point to objects that the scene owns.
HeroParts BuildHero(vz::Transform* parent, const HeroOptions& options) {
  HeroParts parts;
  // Neighbouring bones overlap at their joints, and the root's capsule encloses them all, so
  // collisions within the layer would push the body apart. The rule holds for the whole layer,
  // including anything else put on it.
  vz::Physics::IgnoreLayerCollision(options.layer, options.layer);
  // The hero also passes through bricks that are still standing; knocked-off ones have a layer of
  // their own, which is not touched here.
  vz::Physics::IgnoreLayerCollision(options.layer, options.standingBrickLayer);

  vz::GameObject& container = vz::CreateGameObject("Vuvi", parent);
  parts.root = &container;
  Vector3 pelvisAt = options.feet + Vector3(0, hero::PelvisHeight(), 0);

  // The animated copy first: the physical bones name their partners in it.
  vz::GameObject& animRoot = vz::CreateGameObject("Anim Vuvi", &container.transform());
  animRoot.transform().SetPositionAndRotation(pelvisAt, kFacing);
  // The copy gets no layer, body or collider, so it takes no part in the physics.
  BoneSet anim = BuildBones(animRoot.transform(), -1);
  // The copy's pelvis is its root, which follows the physical pelvis; its first bone
  // entry stands for it.
  anim[0]->gameObject().set_name("Pelvis Copy");
  // Gives the copy's bones visible markers, since it is otherwise bare transforms.
  if (options.showAnimatedCopy) {
    for (vz::Transform* bone : anim) hero::MarkBone(*bone);
  }
  auto& animator = animRoot.AddComponent<vz::Animator>();
  animator.controller = hero::HeroAnimatorController();
  auto& copy = animRoot.AddComponent<UpdateAnimVuviTransform>();
  copy.anim = &animator;
  parts.animator = &animator;
  parts.animVuvi = &copy;

  Physical phys = BuildPhysical(container.transform(), pelvisAt, options, anim, parts);
  // Set only now because the physical pelvis did not exist when the component was added.
  copy.ragdollVuviPelvisTr = phys.bones[0];
  BuildRig(container.transform(), animRoot.transform(), anim, pelvisAt, parts);

  auto& right =
      BuildAttach<VuviRightHandFollow>(container.transform(), "VuviRightHandFollow", *phys.rightGrip, options);
  right.rightHandTargetTr = phys.rightGrip;
  auto& left = BuildAttach<VuviLeftHandFollow>(container.transform(), "VuviLeftHandFollow", *phys.leftGrip, options);
  left.leftHandTargetTr = phys.leftGrip;
  parts.rightAttach = &right;
  parts.leftAttach = &left;

  vz::GameObject& lightning = hero::BuildLightning(container.transform(), options.floorY);
  // The same object goes to the component and to the parts, so both switch one effect.
  copy.ligthningParticle = &lightning;
  parts.ligthningParticle = &lightning;
  parts.heroParticle = &hero::BuildTeleportPuff(container.transform());

  // Rest offsets are in the skeleton's own axes, and kFacing turns them into world ones: (0.3,
  // 0.1, 0.2) becomes (-0.3, 0.1, -0.2).
  parts.rightHandFromPelvis = kFacing * hero::RestOffset(hero::kHandR);
  parts.leftHandFromPelvis = kFacing * hero::RestOffset(hero::kHandL);
  // The grip offset is added before the turn, because it too is given in the hand's unturned axes.
  parts.rightGripFromPelvis = kFacing * (hero::RestOffset(hero::kHandR) + hero::kGrip);
  return parts;
}

}  // namespace scenes
