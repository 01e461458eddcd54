#pragma once
// The hammer of the game scene: its body (sphere collider at the head, trails, the look
// that follows the radius-and-scale level), the throw controller bound to the hero, the
// contact component, the aim line and arrow, the aim centre on the hero, the follower
// that carries the press targets, the explosion sphere pool, the dust and the wall
// explosion point. It also sets the layer rules of the hammer and the spheres.
#include "gameplay/core/GameLayers.h"
#include "platform/core/object.h"
#include "platform/math/math.h"

class CollisionSphereContainer;
class Hammer1Model;
class HammerCollision;
class VarovazuFollower;
class VarovazuMovement;
class VarovazuScaleCommandListener;
class VarovazuSettings;
namespace vz {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace vz

namespace scenes {

struct HeroParts;

struct HammerOptions {
  VarovazuSettings* settings = nullptr;
  // The hero the throw controller works with (built before the hammer).
  const HeroParts* hero = nullptr;
  // The aim centre, from the physical pelvis in world axes: in front of the chest.
  vz::Vector3 centreFromPelvis{0.0f, 0.8f, -1.0f};
  int hammerLayer = game_layers::kHammer;
  int sphereLayer = game_layers::kExplosionSphere;
  int heroLayer = game_layers::kHero;
  int standingBrickLayer = game_layers::kStandingBrick;
  int knockedBrickLayer = game_layers::kKnockedOffBrick;
  int sphereCount = 3;
  // The throw's speed is the impulse (hammerMoveForce x 100) over this.
  float hammerMass = 10.0f;
};

struct HammerParts {
  vz::Ref<vz::GameObject> hammer;
  vz::Ref<vz::Rigidbody> body;
  vz::Ref<VarovazuMovement> movement;
  vz::Ref<HammerCollision> collision;
  vz::Ref<VarovazuScaleCommandListener> scaleListener;
  vz::Ref<Hammer1Model> model;
  vz::Ref<vz::TrailRenderer> trail0, trail1, trail2;
  vz::Ref<vz::LineRenderer> aimLine;
  vz::Ref<vz::Transform> aimArrow;
  vz::Ref<vz::Transform> centerTr;
  vz::Ref<VarovazuFollower> follower;
  vz::Ref<vz::Transform> desiredPelvis, desiredRightHand, desiredLeftHand;
  vz::Ref<CollisionSphereContainer> spheres;
  vz::Ref<vz::ParticleSystem> dust0, dust1, dust2;
  vz::Ref<vz::Transform> wallExplosionPoint;
};

// Call inside the scene's BuildScope, after the hero.
HammerParts BuildHammer(vz::Transform* parent, const HammerOptions& options);

}  // namespace scenes
