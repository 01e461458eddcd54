/*
 * Builds two burst-only particle effects under a given parent: a lightning strike made of two
 * systems and a puff made of one. Each system starts from the same one-shot setup, then gets its
 * own shape, speeds, colours and additive material. The lightning is handed back inactive and runs
 * on activation, while the puff is handed back active and waits to be played.
 */
#include "scenes/parts/hero_effects.h"

#include <memory>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"

namespace scenes::hero {
namespace {

std::shared_ptr<vz::Material> Glow(float r, float g, float b) {
  return std::make_shared<vz::Material>(vz::Color(r, g, b, 1.0f), vz::ShaderKind::Additive);
}

// With the steady rate at zero, a system emits nothing until the caller gives it bursts. World
// space leaves particles already in the air where they are when the effect's object moves on.
vz::ParticleSystem& OneShot(vz::GameObject& go, float duration) {
  auto& ps = go.AddComponent<vz::ParticleSystem>();
  ps.main.duration = duration;
  ps.main.loop = false;
  ps.main.simulationSpace = vz::ParticleSpace::World;
  ps.emission.rateOverTime = 0.0f;
  return ps;
}

// Short streaks falling down a ten-metre column: a jagged bolt for a fifth of a second.
void AddBolt(vz::GameObject& go) {
  vz::ParticleSystem& bolt = OneShot(go, 0.4f);
  bolt.shape.shapeType = vz::ParticleShape::Box;
  bolt.shape.boxSize = {0.35f, 0.35f, 10.0f};
  bolt.main.startSpeed = {25.0f, 40.0f};
  bolt.main.startLifetime = {0.1f, 0.2f};
  bolt.main.startSize = {0.18f, 0.3f};
  bolt.main.startColor = vz::Color(1.0f, 0.95f, 0.55f, 1.0f);
  bolt.main.startColorMax = vz::Color(0.75f, 0.9f, 1.0f, 1.0f);
  // The last burst comes at 0.16 s and its particles live at most 0.2 s, so the bolt is gone by
  // 0.36 s, inside its 0.4 s duration.
  bolt.emission.bursts = {{0.0f, 30, 30}, {0.08f, 24, 24}, {0.16f, 18, 18}};
  bolt.renderer.renderMode = vz::ParticleRenderMode::Stretched;
  bolt.renderer.lengthScale = 6.0f;
  bolt.renderer.velocityScale = 0.04f;
  bolt.renderer.sharedMaterial = Glow(1.0f, 0.95f, 0.6f);
  bolt.colorOverLifetime.enabled = true;
}

// A flash where the bolt meets the floor.
void AddFlash(vz::Transform& parent) {
  vz::GameObject& go = vz::CreateGameObject("Flash", &parent);
  go.transform().set_localPosition({0, 0, -5.0f});  // the bottom of the column
  vz::ParticleSystem& flash = OneShot(go, 0.4f);
  flash.shape.shapeType = vz::ParticleShape::Sphere;
  flash.shape.radius = 0.4f;
  flash.main.startSpeed = {0.5f, 2.0f};
  flash.main.startLifetime = {0.25f, 0.4f};
  flash.main.startSize = {1.2f, 2.6f};
  flash.main.startColor = vz::Color(1.0f, 0.9f, 0.45f, 0.9f);
  flash.emission.bursts = {{0.0f, 12, 12}};
  flash.renderer.sharedMaterial = Glow(1.0f, 0.9f, 0.5f);
  flash.colorOverLifetime.enabled = true;
}

}  // namespace

vz::GameObject& BuildLightning(vz::Transform& parent, float floorY) {
  vz::GameObject& go = vz::CreateGameObject("Lightning", &parent);
  // The column's +z points down, its middle five metres over the floor.
  go.transform().set_position({0.0f, floorY + 5.0f, 0.0f});
  go.transform().set_eulerAngles({90.0f, 0.0f, 0.0f});
  AddBolt(go);
  AddFlash(go.transform());
  // Switched off last and on the root, so a single activation later starts the bolt and its flash
  // child together.
  go.SetActive(false);
  return go;
}

vz::ParticleSystem& BuildTeleportPuff(vz::Transform& parent) {
  vz::GameObject& go = vz::CreateGameObject("Hero Particle", &parent);
  vz::ParticleSystem& puff = OneShot(go, 0.6f);
  // The puff's object stays active, so without this it would go off once as the scene starts.
  puff.main.playOnAwake = false;
  puff.shape.shapeType = vz::ParticleShape::Sphere;
  puff.shape.radius = 0.6f;
  puff.main.startSpeed = {1.5f, 4.0f};
  puff.main.startLifetime = {0.3f, 0.55f};
  puff.main.startSize = {0.2f, 0.45f};
  puff.main.startColor = vz::Color(0.7f, 0.95f, 1.0f, 1.0f);
  puff.main.startColorMax = vz::Color(1.0f, 1.0f, 1.0f, 1.0f);
  puff.emission.bursts = {{0.0f, 28, 28}};
  puff.sizeOverLifetime.enabled = true;
  puff.sizeOverLifetime.start = 1.0f;
  puff.sizeOverLifetime.end = 0.0f;
  puff.renderer.sharedMaterial = Glow(0.75f, 0.95f, 1.0f);
  return puff;
}

}  // namespace scenes::hero
