/*
 * Builds the hammer's object tree under one "Varovazu" object and returns references to its parts
 * in HammerParts. The builders share that struct, so their order matters: the body comes before
 * the follower, which starts at its position, and the parts come before the two binding steps,
 * which add the movement and collision components and wire everything to them. The hero has to be
 * standing first, because hand and pelvis positions and grip offsets are read from its HeroParts
 * during the build. The movement and collision components both sit on the hammer object and point
 * at each other.
 */
#include "scenes/parts/hammer.h"

#include <string>

#include "gameplay/destruction/CollisionSphere.h"
#include "gameplay/destruction/CollisionSphereContainer.h"
#include "gameplay/destruction/HammerCollision.h"
#include "gameplay/hammer/Hammer1Model.h"
#include "gameplay/hammer/VarovazuFollower.h"
#include "gameplay/hammer/VarovazuMovement.h"
#include "gameplay/hammer/VarovazuScaleCommandListener.h"
#include "gameplay/hero/VuviRightHandFollow.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "scenes/parts/hammer_look.h"
#include "scenes/parts/hero.h"

namespace scenes {
namespace {

using vz::Vector3;

// The held hammer stays at this depth (the hand attach points pin it there); the hero's
// pelvis stands in the plane of play.
constexpr float kHammerDepth = -0.5f;
constexpr float kColliderRadius = 0.5f;

// The spheres meet standing bricks only, so loose bricks, the hammer and the hero are
// never counted; the held, kinematic hammer must not push the hero about. Knocked-off
// bricks fly through the wall they left and through each other: the wall's bricks touch
// and overlap (they are tilted), so otherwise the push would be spent on the neighbours
// and the bricks would sit where they stood; and a thousand loose bricks cost no pairs.
void SetLayerRules(const HammerOptions& o) {
  // Physics layers run from 0 to 31. With the default options this ignores layer 14 against
  // everything but layer 9; the sphere layer against itself is included, so two explosion spheres
  // do not meet either.
  for (int layer = 0; layer < 32; ++layer) {
    if (layer != o.standingBrickLayer) vz::Physics::IgnoreLayerCollision(o.sphereLayer, layer);
  }
  vz::Physics::IgnoreLayerCollision(o.hammerLayer, o.heroLayer);
  vz::Physics::IgnoreLayerCollision(o.knockedBrickLayer, o.standingBrickLayer);
  vz::Physics::IgnoreLayerCollision(o.knockedBrickLayer, o.knockedBrickLayer);
}

// The trail tapers to zero width and fades to zero alpha over its quarter second, so at fifty
// units a second it is about 12.5 units long. It starts without emitting; BindMovement passes it
// to the movement component.
vz::TrailRenderer& AddTrail(vz::Transform& parent, const char* name, const Vector3& at, float width) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.transform().set_localPosition(at);
  auto& trail = go.AddComponent<vz::TrailRenderer>();
  trail.time = 0.25f;
  trail.startWidth = width;
  trail.endWidth = 0.0f;
  trail.minVertexDistance = 0.15f;
  trail.startColor = vz::Color(1.0f, 0.97f, 0.85f, 0.8f);
  trail.endColor = vz::Color(1.0f, 0.8f, 0.4f, 0.0f);
  trail.emitting = false;
  return trail;
}

void BuildBody(vz::Transform& set, const HammerOptions& o, HammerParts& parts) {
  vz::GameObject& hammer = vz::CreateGameObject("Hammer", &set);
  hammer.set_layer(o.hammerLayer);
  // If the hero has no right attach point, the hammer starts at x = 0, y = 0; the depth is
  // kHammerDepth in both cases.
  const Vector3 hand = o.hero->rightAttach ? o.hero->rightAttach->transform().position() : Vector3(0, 0, 0);
  // The first argument is the direction local +z takes. The handle runs along +z, so the hammer
  // starts upright with its head about 1.05 above the grip.
  hammer.transform().SetPositionAndRotation({hand.x, hand.y, kHammerDepth},
                                            vz::quat::LookRotation(vz::vec3::kUp, vz::vec3::kBack));
  auto& body = hammer.AddComponent<vz::Rigidbody>();
  body.set_mass(o.hammerMass);
  body.set_useGravity(false);
  // While the body is kinematic, contacts and forces do not move it, and the mass and angular drag
  // set here matter only once that is switched off.
  body.set_isKinematic(true);
  body.set_angularDrag(1.0f);
  // The play is in the x-y plane: a hit's push-back or a bounce never takes the hammer
  // (and the hero, whom the next press puts at it) toward the camera or behind the wall.
  body.set_constraints(vz::RigidbodyConstraints::FreezePositionZ);
  // Fifty units a second: a step's travel is a brick's size several times over.
  body.set_collisionDetectionMode(vz::CollisionDetectionMode::ContinuousDynamic);
  parts.hammer = &hammer;
  parts.body = &body;

  // The look grows with the upgrade around the grip, the head collider with it.
  vz::GameObject& look = vz::CreateGameObject("Hammer Look", &hammer.transform());
  look.set_layer(o.hammerLayer);
  auto& listener = look.AddComponent<VarovazuScaleCommandListener>();
  listener._s = o.settings;
  // The look has no Rigidbody of its own, so this collider belongs to the body on the parent
  // hammer. Its radius and centre both follow the look's scale: at 1.5 the radius becomes 0.75 and
  // the centre moves to 1.575 from the grip.
  auto& collider = look.AddComponent<vz::SphereCollider>();
  collider.set_radius(kColliderRadius);
  collider.set_center({0, 0, hammer::kHeadDistance});
  parts.scaleListener = &listener;

  vz::GameObject& modelGo = vz::CreateGameObject("Hammer1", &look.transform());
  // The three upgrade groups come back inactive. They are handed to the model component together
  // with the settings, and nothing in this build turns them on.
  hammer::ModelParts shown = hammer::DressHammer(modelGo.transform());
  auto& model = modelGo.AddComponent<Hammer1Model>();
  model._s = o.settings;
  model.hummer2 = shown.hummer2;
  model.iron = shown.iron;
  model.x = shown.x;
  parts.model = &model;

  const float h = hammer::kHeadDistance;
  parts.trail0 = &AddTrail(look.transform(), "Trail Head", {0, 0, h}, 0.45f);
  // The side trails start at x = 0.5 and -0.5, the offsets DressHammer gives the two face pieces.
  // Move one and the other has to move with it.
  parts.trail1 = &AddTrail(look.transform(), "Trail Face.R", {0.5f, 0, h}, 0.22f);
  parts.trail2 = &AddTrail(look.transform(), "Trail Face.L", {-0.5f, 0, h}, 0.22f);
  // An empty marker at the head's centre. Being a child of the look, it moves outward as the look
  // is scaled up; BindCollision passes it on as collisionTr.
  vz::GameObject& point = vz::CreateGameObject("Wall Explosion Point", &look.transform());
  point.transform().set_localPosition({0, 0, h});
  parts.wallExplosionPoint = &point.transform();
}

// The line and the arrow are siblings of the hammer, not children, so the hammer's own turning
// does not drag them round.
void BuildAim(vz::Transform& set, HammerParts& parts) {
  vz::GameObject& lineGo = vz::CreateGameObject("Aim Line", &set);
  auto& line = lineGo.AddComponent<vz::LineRenderer>();
  line.set_positionCount(2);
  line.startWidth = 0.18f;
  line.endWidth = 0.1f;
  line.startColor = vz::Color(1, 1, 1, 0.35f);
  line.endColor = vz::Color(1, 1, 1, 1);
  line.sharedMaterial = hammer::AimMaterial();
  parts.aimLine = &line;

  vz::GameObject& arrow = vz::CreateGameObject("Aim Arrow", &set);
  arrow.AddComponent<vz::MeshRenderer>(hammer::ArrowMesh(), hammer::AimMaterial());
  parts.aimArrow = &arrow.transform();
}

// The position is local to the parent, so the target keeps its offset when the parent moves.
vz::Transform& AddTarget(vz::Transform& parent, const char* name, const Vector3& local) {
  vz::GameObject& go = vz::CreateGameObject(name, &parent);
  go.transform().set_localPosition(local);
  return go.transform();
}

// A press puts the pelvis and the hands where the hammer lands in the right hand: the
// follower keeps these at the hammer in world axes.
void BuildFollower(vz::Transform& set, const HammerOptions& o, HammerParts& parts) {
  vz::GameObject& go = vz::CreateGameObject("Varovazu Follower", &set);
  // The targets below are offsets from this object, so it starts exactly at the hammer.
  go.transform().set_position(parts.hammer->transform().position());
  auto& follower = go.AddComponent<VarovazuFollower>();
  follower.varovazuTr = &parts.hammer->transform();
  parts.follower = &follower;

  const HeroParts& hero = *o.hero;
  // The hero's offset runs from pelvis to grip; negated, it leads from the hammer back to the
  // pelvis. If the grip is (0.8, 0.4) from the pelvis, the pelvis target is (-0.8, -0.4) from the
  // hammer, and adding a hand's own pelvis offset gives that hand's place relative to the hammer.
  Vector3 pelvis = -hero.rightGripFromPelvis;
  // With the hammer at z = -0.5, a local z of 0.5 brings the target to z = 0. The hand targets are
  // computed after this line and so start from the corrected depth.
  pelvis.z = -kHammerDepth;  // the pelvis in the plane of play
  parts.desiredPelvis = &AddTarget(go.transform(), "Desired Pelvis", pelvis);
  parts.desiredRightHand = &AddTarget(go.transform(), "Desired Right Hand", pelvis + hero.rightHandFromPelvis);
  parts.desiredLeftHand = &AddTarget(go.transform(), "Desired Left Hand", pelvis + hero.leftHandFromPelvis);
}

void BuildCentre(const HammerOptions& o, HammerParts& parts) {
  vz::Transform* pelvis = o.hero->vuviPelvisTr.get();
  vz::GameObject& go = vz::CreateGameObject("Aim Centre", pelvis);
  // The offset is applied in world space, because the hero is turned 180 degrees and a local -z
  // would point behind him. Without a pelvis the centre stands at the bare offset from the world
  // origin. Afterwards it moves and turns with the pelvis as its child.
  go.transform().set_position((pelvis ? pelvis->position() : Vector3(0, 0, 0)) + o.centreFromPelvis);
  parts.centerTr = &go.transform();
}

void BuildSpheres(vz::Transform& set, const HammerOptions& o, HammerParts& parts) {
  vz::GameObject& go = vz::CreateGameObject("Collision Spheres", &set);
  auto& pool = go.AddComponent<CollisionSphereContainer>();
  for (int i = 0; i < o.sphereCount; ++i) {
    vz::GameObject& sphere = vz::CreateGameObject("CollisionSphere " + std::to_string(i), &go.transform());
    sphere.set_layer(o.sphereLayer);
    // At zero scale a waiting sphere has no extent and its glow is invisible. Collider and glow
    // mesh are both one unit across, so a single scale sizes both: a scale of 3 gives each a
    // radius of 1.5.
    sphere.transform().set_localScale(vz::vec3::kZero);
    sphere.AddComponent<vz::SphereCollider>().set_isTrigger(true);  // unit diameter
    sphere.AddComponent<CollisionSphere>()._s = o.settings;
    vz::GameObject& glow = vz::CreateGameObject("Glow", &sphere.transform());
    glow.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Sphere),
                                        hammer::ExplosionGlowMaterial());
    // The pool keeps the spheres in creation order; a sphereCount of zero or less leaves it empty.
    pool.collisionSpheres.emplace_back(&sphere);
  }
  parts.spheres = &pool;
}

// The size and speed arguments are upper limits: a size of 0.7 gives particles from 0.42 to 0.7,
// and a speed of 1.5 gives 0.75 to 1.5. A negative gravity makes the dust drift upward, a positive
// one makes it fall.
vz::ParticleSystem& AddDust(vz::GameObject& go, const vz::Color& colour, float size, float speed, float gravity) {
  auto& dust = go.AddComponent<vz::ParticleSystem>();
  dust.main.playOnAwake = false;
  dust.main.loop = true;
  dust.main.startLifetime = vz::MinMax(0.4f, 0.8f);
  dust.main.startSpeed = vz::MinMax(speed * 0.5f, speed);
  dust.main.startSize = vz::MinMax(size * 0.6f, size);
  dust.main.startColor = colour;
  dust.main.gravityModifier = gravity;
  // In world space, particles already released stay where they are when the emitter is moved to
  // the next contact point.
  dust.main.simulationSpace = vz::ParticleSpace::World;
  // A ceiling well above the need: 40 particles a second living at most 0.8 seconds make about 32
  // at a time.
  dust.main.maxParticles = 200;
  dust.emission.rateOverTime = 40.0f;
  dust.shape.shapeType = vz::ParticleShape::Hemisphere;
  dust.shape.radius = 0.3f;
  dust.colorOverLifetime.enabled = true;
  dust.colorOverLifetime.start = vz::Color::White();
  dust.colorOverLifetime.end = vz::Color(1, 1, 1, 0);
  dust.sizeOverLifetime.enabled = true;
  dust.sizeOverLifetime.start = 0.6f;
  dust.sizeOverLifetime.end = 1.4f;
  return dust;
}

// Dust 0 is moved to the contact point; the other two ride on it.
void BuildDust(vz::Transform& set, HammerParts& parts) {
  vz::GameObject& puff = vz::CreateGameObject("Dust", &set);
  parts.dust0 = &AddDust(puff, vz::Color(0.76f, 0.66f, 0.5f, 0.7f), 0.7f, 1.5f, -0.05f);
  vz::GameObject& grit = vz::CreateGameObject("Dust Grit", &puff.transform());
  parts.dust1 = &AddDust(grit, vz::Color(0.45f, 0.38f, 0.3f, 1.0f), 0.12f, 4.0f, 1.0f);
  vz::GameObject& haze = vz::CreateGameObject("Dust Haze", &puff.transform());
  parts.dust2 = &AddDust(haze, vz::Color(0.85f, 0.8f, 0.72f, 0.35f), 1.3f, 0.6f, -0.02f);
  // The haze particles are the largest, so they come at a quarter of the rate AddDust sets, about
  // 8 alive at a time.
  parts.dust2->emission.rateOverTime = 10.0f;
}

// Apart from the component itself this creates nothing; it copies references out of the hero and
// out of parts. A field that no earlier builder has filled would be passed on as null.
void BindMovement(const HammerOptions& o, HammerParts& parts) {
  const HeroParts& hero = *o.hero;
  auto& m = parts.hammer->AddComponent<VarovazuMovement>();
  m._s = o.settings;
  m.vuviAimRigTargetTr = hero.vuviAimRigTargetTr;
  m.vuviRightHandAimRigTargetTr = hero.vuviRightHandAimRigTargetTr;
  m.vuviLeftHandAimRigTargetTr = hero.vuviLeftHandAimRigTargetTr;
  m.rightAttach = hero.rightAttach;
  m.leftAttach = hero.leftAttach;
  m.AllRig = hero.AllRig;
  m.vuviRightHandRig = hero.vuviRightHandRig;
  m.vuviLeftHandRig = hero.vuviLeftHandRig;
  m.activeRagdollVuvi = hero.activeRagdollVuvi;
  m.eye0Tr = hero.eye0Tr;
  m.eye1Tr = hero.eye1Tr;
  m.headAndBodyAimRig = hero.headAndBodyAimRig;
  m.animVuvi = hero.animVuvi;
  m.ligthningParticle = hero.ligthningParticle;
  m.heroParticle = hero.heroParticle;
  m.vuviRightHandTr = hero.vuviRightHandTr;
  m.vuviLeftHandTr = hero.vuviLeftHandTr;
  m.vuviPelvisTr = hero.vuviPelvisTr;
  m._vuviRb = hero.vuviRb;
  m.lineRenderer = parts.aimLine;
  // This reads through parts.aimLine, so BuildAim has to have run.
  m.stripPosition = &parts.aimLine->transform();
  m.stripArrowTr = parts.aimArrow;
  m.centerTr = parts.centerTr;
  m.desiredVuviPelvisTr = parts.desiredPelvis;
  m.desiredVuviRightHandTr = parts.desiredRightHand;
  m.desiredVuviLeftHandTr = parts.desiredLeftHand;
  m.trail0 = parts.trail0;
  m.trail1 = parts.trail1;
  m.trail2 = parts.trail2;
  parts.movement = &m;
}

void BindCollision(const HammerOptions& o, HammerParts& parts) {
  auto& c = parts.hammer->AddComponent<HammerCollision>();
  c._s = o.settings;
  c.collisionSphereContainer = parts.spheres;
  c.varovazuMovement = parts.movement;
  c.dustParticle0 = parts.dust0;
  c.dustParticle1 = parts.dust1;
  c.dustParticle2 = parts.dust2;
  c.collisionTr = parts.wallExplosionPoint;
  parts.collision = &c;
  // The link back can only be made here, as the movement component is created first. If the two
  // binding steps changed places, parts.movement would still be null at this line.
  parts.movement->hammerCollision = &c;
}

}  // namespace

// A null hero ends the build before any layer rule is set or object created, and the caller gets a
// struct of null references. The hero pointer is used only during the call; the components receive
// the individual references, not the struct.
HammerParts BuildHammer(vz::Transform* parent, const HammerOptions& options) {
  HammerParts parts;
  if (!options.hero) {
    vz::LogError("BuildHammer: no hero to bind the hammer to; no hammer is built");
    return parts;
  }
  SetLayerRules(options);
  vz::GameObject& set = vz::CreateGameObject("Varovazu", parent);
  BuildBody(set.transform(), options, parts);
  BuildAim(set.transform(), parts);
  BuildFollower(set.transform(), options, parts);
  // The aim centre hangs under the hero's pelvis, not under the set, so it does not move with or
  // belong to the "Varovazu" object.
  BuildCentre(options, parts);
  BuildSpheres(set.transform(), options, parts);
  BuildDust(set.transform(), parts);
  BindMovement(options, parts);
  BindCollision(options, parts);
  return parts;
}

}  // namespace scenes
