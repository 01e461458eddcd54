#pragma once
// The hero of the game scene: the physical skeleton (bodies, capsule and box colliders,
// configurable joints driven toward the animated copy, the pelvis tagged "Vuvi Pelvis"),
// the animated copy with its animator, the rig (body and head aim, two arm IK
// constraints) and its targets, the hand attach points, the lightning and the teleport
// puff. Everything the throw controller and the cameras bind to comes back in HeroParts.
#include <memory>

#include "gameplay/core/GameLayers.h"
#include "platform/core/object.h"
#include "platform/math/math.h"

class ActiveRagdollVuvi;
class RagdollToggle;
class UpdateAnimVuviTransform;
class VarovazuSettings;
class VuviLeftHandFollow;
class VuviRightHandFollow;
namespace vz {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
class MultiAimConstraint;
class ParticleSystem;
class Rig;
class Rigidbody;
class Transform;
class TwoBoneIKConstraint;
}  // namespace vz

namespace scenes {

struct HeroOptions {
  // Where the hero's soles stand at the start.
  vz::Vector3 feet{0.0f, -9.0f, 0.0f};
  // The floor's height, where the lightning of his first deep fall strikes.
  float floorY = -9.0f;
  // The hammer settings the hand attach points read their spin caps from.
  VarovazuSettings* settings = nullptr;
  // The layer of all the hero's bodies. The hero never collides with himself, nor with
  // the standing bricks (a press may put him inside the building).
  int layer = game_layers::kHero;
  int standingBrickLayer = game_layers::kStandingBrick;
  // Shows the animated copy as thin grey bones (debugging the drives).
  bool showAnimatedCopy = false;
};

struct HeroParts {
  vz::Ref<vz::GameObject> root;  // "Vuvi", holds everything below

  // The physical hero (VarovazuMovement: activeRagdollVuvi, vuvi*Tr, _vuviRb).
  vz::Ref<ActiveRagdollVuvi> activeRagdollVuvi;
  vz::Ref<RagdollToggle> ragdollToggle;
  vz::Ref<vz::Transform> vuviPelvisTr, vuviRightHandTr, vuviLeftHandTr;
  vz::Ref<vz::Rigidbody> vuviRb;  // the pelvis's body: the hero's main body
  vz::Ref<vz::Transform> eye0Tr, eye1Tr;

  // The animated copy (animVuvi) and the rig.
  vz::Ref<UpdateAnimVuviTransform> animVuvi;
  vz::Ref<vz::Animator> animator;
  vz::Ref<vz::Rig> AllRig;
  vz::Ref<vz::TwoBoneIKConstraint> vuviRightHandRig, vuviLeftHandRig;
  vz::Ref<vz::MultiAimConstraint> bodyAim, headAim;
  vz::Ref<vz::Transform> vuviAimRigTargetTr, vuviRightHandAimRigTargetTr, vuviLeftHandAimRigTargetTr;
  vz::Ref<vz::Transform> headAndBodyAimRig;

  // The hand attach points and the points of the hands they follow.
  vz::Ref<VuviRightHandFollow> rightAttach;
  vz::Ref<VuviLeftHandFollow> leftAttach;
  vz::Ref<vz::Transform> rightGrip, leftGrip;

  vz::Ref<vz::GameObject> ligthningParticle;  // inactive until shown
  vz::Ref<vz::ParticleSystem> heroParticle;   // the puff where a press puts the hero

  // The look, for the cosmetics: the skin material all skin-coloured parts share, and the
  // head's and the body's renderers.
  std::shared_ptr<vz::Material> skinMaterial;
  vz::Ref<vz::MeshRenderer> headRenderer, bodyRenderer;

  // The rest pose in world axes (the hero facing the camera), from the pelvis: where the
  // throw's press targets must sit so the hammer lands in the right hand.
  vz::Vector3 rightHandFromPelvis{0, 0, 0}, leftHandFromPelvis{0, 0, 0};
  vz::Vector3 rightGripFromPelvis{0, 0, 0};
};

// Call inside the scene's BuildScope, before the hammer and the cameras.
HeroParts BuildHero(vz::Transform* parent, const HeroOptions& options);

}  // namespace scenes
