/*
 * Creates the game objects that run a level and wires them together before play. BuildLevel first
 * makes the objects for events, saving and input, then sound, sparks and the brick pool, and last
 * the Builder and the GameManager. The GameManager takes its hammer settings from the Builder and
 * its platforms and skyboxes from the environment, which must therefore be built beforehand. The
 * caller gets references to the manager, the builder and the audio component; the others are not
 * handed back.
 */
#include "scenes/parts/level.h"

#include "gameplay/core/GameLayers.h"
#include "gameplay/core/GameSaveManager.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/feedback/EffectManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/LevelEvents.h"
#include "gameplay/input/InputHandler.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/storage/resources.h"
#include "scenes/parts/environment.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/shape_kit.h"

namespace scenes {
namespace {

// The material is made once, outside the lambda, and captured by it, so the bricks made from one
// template share it instead of each getting its own.
vz::Prefab BrickTemplate() {
  auto material = shape::Lit(vz::Color::White());
  return vz::Prefab{"Brick", [material](vz::Transform* parent) -> vz::GameObject& {
                      vz::GameObject& brick = vz::CreateGameObject("Brick", parent);
                      brick.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), material);
                      brick.AddComponent<vz::BoxCollider>();
                      vz::Rigidbody& body = brick.AddComponent<vz::Rigidbody>();
                      body.set_mass(1.0f);
                      // A kinematic body is not moved by gravity or impacts, so a new brick stays
                      // where it is put until other code makes it dynamic.
                      body.set_isKinematic(true);
                      brick.set_layer(game_layers::kStandingBrick);
                      return brick;
                    }};
}

// The pool lives for the run: only the first scene's pool stays, later ones go.
void BuildPool() {
  vz::GameObject& go = vz::CreateGameObject("BoxContainer");
  BoxContainer& pool = go.AddComponent<BoxContainer>();
  pool.boxPrefab = BrickTemplate();
  // This only gives the list its length; the function itself creates no bricks from the template.
  pool.boxes.resize(kPoolSize);
  // More than 57 m below the builder's row 0, which stands at y = -2.75.
  pool.savePos = {0, -60, 0};
}

// Writes the clip straight into the component's field; "HitWall", for example, is loaded from
// "Sounds/HitWall".
void LoadClip(AudioManager::Clip& field, const char* name) {
  field = vz::AudioClip::Load(std::string("Sounds/") + name);
}

vz::Ref<AudioManager> BuildAudio() {
  vz::GameObject& go = vz::CreateGameObject("AudioManager");
  AudioManager& audio = go.AddComponent<AudioManager>();
  audio.audioSource = &go.AddComponent<vz::AudioSource>();
  LoadClip(audio.clips_StaminaUpgrade, "StaminaUpgrade");
  LoadClip(audio.clips_PowerUpgrade, "PowerUpgrade");
  LoadClip(audio.clips_ScaleUpgrade, "ScaleUpgrade");
  LoadClip(audio.clips_NoUpgrade, "NoUpgrade");
  LoadClip(audio.clips_HitWall, "HitWall");
  LoadClip(audio.clips_HitTinyHammer, "HitTinyHammer");
  LoadClip(audio.clips_HitBigHammer, "HitBigHammer");
  LoadClip(audio.clips_ThrowHammer, "ThrowHammer");
  LoadClip(audio.clips_Teleport, "Teleport");
  LoadClip(audio.clips_OutOfStamina, "OutOfStamina");
  LoadClip(audio.clips_Success, "Success");
  LoadClip(audio.clips_BrickSmall, "BrickSmall");
  LoadClip(audio.clips_BrickBig, "BrickBig");
  return &audio;
}

// Golden sparks rising around the hero at each paid upgrade.
void BuildEffects() {
  vz::GameObject& go = vz::CreateGameObject("EffectManager");
  EffectManager& effects = go.AddComponent<EffectManager>();
  for (int i = 0; i < 3; ++i) {
    vz::GameObject& burstGo = vz::CreateGameObject("Power Burst", &go.transform());
    vz::ParticleSystem& burst = burstGo.AddComponent<vz::ParticleSystem>();
    // Without this the sparks would fire as soon as the scene starts; now other code has to play
    // them.
    burst.main.playOnAwake = false;
    burst.main.loop = false;
    burst.main.duration = 1.0f;
    burst.main.startLifetime = {0.6f, 1.1f};
    burst.main.startSpeed = {3.0f, 6.0f};
    burst.main.startSize = {0.15f, 0.35f};
    burst.main.startColor = vz::Color::FromBytes(255, 214, 80);
    burst.main.startColorMax = vz::Color::FromBytes(255, 250, 200);
    burst.main.gravityModifier = 0.4f;
    // In world space, sparks already in the air keep to their own course when the emitter moves.
    burst.main.simulationSpace = vz::ParticleSpace::World;
    // With a zero rate, the burst on the next line is the only source of particles.
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {vz::ParticleBurst{0.0f, 40, 60, 1, 0.01f}};
    burst.shape.shapeType = vz::ParticleShape::Hemisphere;
    burst.shape.radius = 1.2f;
    burst.shape.angle = 35.0f;
    burst.sizeOverLifetime.enabled = true;
    burst.colorOverLifetime.enabled = true;
    burstGo.transform().set_rotation(vz::quat::Euler(-90, 0, 0));  // the cone's axis points up
    effects.staminaEff.emplace_back(&burst);
  }
}

// The caller names T, since the path alone does not tell the asset's type.
template <class T>
T* LoadSettings(const char* path) {
  return vz::Resources::Load<T>(path);
}

}  // namespace

LevelParts BuildLevel(const EnvironmentParts& environment) {
  LevelParts parts;
  vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
  vz::CreateGameObject("GameSaveManager").AddComponent<GameSaveManager>();
  vz::CreateGameObject("InputHandler").AddComponent<InputHandler>();
  parts.audio = BuildAudio();
  BuildEffects();
  BuildPool();

  vz::GameObject& builderGo = vz::CreateGameObject("Builder");
  builderGo.transform().set_position(layout::kBuilder);
  Builder& builder = builderGo.AddComponent<Builder>();
  // The three settings objects come from resources by path, so their values are tuned there and
  // not in this function.
  builder._settings = LoadSettings<LevelSettings>("Settings/LevelSettings");
  builder.hammerSettings = LoadSettings<VarovazuSettings>("Settings/VarovazuSettings");
  builder.level1Costs = LoadSettings<Level1Costs>("Settings/Level1Costs");
  parts.builder = &builder;

  vz::GameObject& managerGo = vz::CreateGameObject("GameManager");
  GameManager& manager = managerGo.AddComponent<GameManager>();
  // Shares the builder's settings object, so both read the same hammer values; the builder has to
  // be set up before this line.
  manager._s = builder.hammerSettings;
  manager.platforms = environment.platforms;
  manager.skyboxes = environment.skyboxes;
  manager.changePlatformPerLevel = 2;
  manager.changeSkyboxPerLevel = 3;
  manager.levelStartedEvent = vz::Resources::Load<LevelStartedEvent>("Analytics/LevelStartedEvent");
  manager.levelCompletedEvent = vz::Resources::Load<LevelCompletedEvent>("Analytics/LevelCompletedEvent");
  manager.levelFailedEvent = vz::Resources::Load<LevelFailedEvent>("Analytics/LevelFailedEvent");
  parts.gameManager = &manager;
  return parts;
}

}  // namespace scenes
