/*
 * Builds the scene in BuildPlay and returns a Play, the bundle of handles through which tests
 * reach its parts. The order there matters: the brick template and the settings come first, the
 * hero before the hammer, and both before the cameras, since later parts take pointers from
 * earlier ones. StandingBricks reads the pool through BoxContainer's instance rather than through
 * Play, and MiddleOfWall and BestTarget pick a throw's target from that list, so they are of use
 * once frames have run.
 */
#pragma once
// A play scene of the game's real parts, headless: the hub, pointer input, the sounds,
// the hero, the hammer, the camera rig, the floor, the platform and the walls, the
// wallet and the progress bar, and the level builder with the brick pool, building the
// level the store chooses from the real assets. What it leaves out is the interface
// around the play (panels, buttons, offers): the start tap is the hub's GameStart.
#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/core/GameLayers.h"
#include "gameplay/core/Globals.h"
#include "gameplay/core/ZervEvents.h"
#include "gameplay/feedback/AudioManager.h"
#include "gameplay/hammer/HammerTables.h"
#include "gameplay/hammer/VarovazuFollower.h"
#include "gameplay/input/InputHandler.h"
#include "gameplay/level/BoxContainer.h"
#include "gameplay/level/Builder.h"
#include "gameplay/settings/Level1Costs.h"
#include "gameplay/settings/LevelSettings.h"
#include "gameplay/settings/VarovazuSettings.h"
#include "gameplay/ui/UIdirection.h"
#include "interface/progress/ProgressBarManager.h"
#include "interface/wallet/PointPopUpManager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/storage/resources.h"
#include "platform/ui/slider.h"
#include "scenes/parts/cameras.h"
#include "scenes/parts/hammer.h"
#include "scenes/parts/hero.h"
#include "scenes/parts/layout.h"

namespace play_scene {

inline constexpr const char* kBrickTemplate = "Play Brick";

struct Play {
  VarovazuSettings* settings = nullptr;
  scenes::HeroParts hero;
  scenes::HammerParts hammer;
  scenes::CameraParts cameras;
  vz::Ref<Builder> builder;
  vz::Ref<PointPopUpManager> wallet;
  vz::Ref<ProgressBarManager> bar;
  vz::Ref<vz::Slider> barSlider;
};

// A cube with a renderer, a collider and a kinematic body: the pooled brick.
inline void RegisterBrick() {
  vz::Prefabs::Register({kBrickTemplate, [](vz::Transform* parent) -> vz::GameObject& {
                           vz::GameObject& go = vz::CreateGameObject("Brick", parent);
                           go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube), nullptr);
                           go.AddComponent<vz::BoxCollider>();
                           // A kinematic body stays where it is put, whatever gravity and contacts
                           // do, until the flag is cleared.
                           go.AddComponent<vz::Rigidbody>().set_isKinematic(true);
                           return go;
                         }});
}

// `size` becomes the scale of a cube, so the half-size offsets at the call sites count on the
// unscaled cube and its collider being one unit wide. With no parent, `centre` is a world
// position.
inline vz::GameObject& Block(const char* name, const vz::Vector3& centre, const vz::Vector3& size, int layer,
                             const char* tag, const vz::Color& colour) {
  vz::GameObject& go = vz::CreateGameObject(name);
  go.transform().set_position(centre);
  go.transform().set_localScale(size);
  go.set_layer(layer);
  go.set_tag(tag);
  go.AddComponent<vz::BoxCollider>();
  go.AddComponent<vz::MeshRenderer>(vz::Mesh::Primitive(vz::PrimitiveType::Cube),
                                    std::make_shared<vz::Material>(colour));
  return go;
}

inline void BuildStage() {
  namespace layout = scenes::layout;
  const vz::Color floor(0.45f, 0.62f, 0.38f), stone(0.62f, 0.6f, 0.56f), clear(0.5f, 0.7f, 0.9f, 1.0f);
  // The centre lies half the thickness below the line, so the top face is at kFloorY: with a
  // thickness of 1 the floor spans kFloorY - 1 to kFloorY. The start pad is raised by half its
  // height and so stands on that face.
  Block("Floor", {layout::kPlayMidX, layout::kFloorY - 0.5f, 0}, {90, 1, 30}, 0, "Ground", floor);
  Block("Start Pad", {layout::kHeroStart.x, layout::kFloorY + layout::kStartPadSize.y * 0.5f, 0}, layout::kStartPadSize,
        0, "Ground", stone);
  Block("Platform", layout::kPlatformCentre, layout::kPlatformSize, game_layers::kPlatform, "Ground", stone);
  // The building's platform carries loose bricks, but the hero and the hammer pass it.
  vz::Physics::IgnoreLayerCollision(game_layers::kPlatform, game_layers::kHero);
  vz::Physics::IgnoreLayerCollision(game_layers::kPlatform, game_layers::kHammer);
  const float wallHeight = layout::kCeilingY - layout::kFloorY;
  const float midY = (layout::kCeilingY + layout::kFloorY) * 0.5f;
  const float width = layout::kRightWallX - layout::kLeftWallX;
  // Half a unit outward puts the inner faces of the one-unit walls on kLeftWallX and kRightWallX.
  // The back wall and the ceiling are shifted the same way, and the front stays open.
  for (float x : {layout::kLeftWallX - 0.5f, layout::kRightWallX + 0.5f}) {
    Block("Side Wall", {x, midY, 0}, {1, wallHeight, 30}, game_layers::kWall, "Untagged", clear);
  }
  Block("Back Wall", {layout::kPlayMidX, midY, layout::kBackWallZ + 0.5f}, {width, wallHeight, 1}, game_layers::kWall,
        "Untagged", clear);
  Block("Ceiling", {layout::kPlayMidX, layout::kCeilingY + 0.5f, 0}, {width, 1, 30}, game_layers::kWall, "Untagged",
        clear);
  vz::GameObject& sun = vz::CreateGameObject("Sun");
  sun.transform().set_eulerAngles({50, -30, 0});
  sun.AddComponent<vz::Light>();
}

inline void BuildAudio() {
  vz::GameObject& go = vz::CreateGameObject("AudioManager");
  AudioManager& audio = go.AddComponent<AudioManager>();
  audio.audioSource = &go.AddComponent<vz::AudioSource>();
  // Each pair holds the address of a field inside the component and the resource to load into it,
  // so writing through the pointer fills the manager itself. A clip field without a pair here
  // keeps its default.
  for (auto [field, name] :
       std::vector<std::pair<AudioManager::Clip*, const char*>>{{&audio.clips_ThrowHammer, "Sounds/ThrowHammer"},
                                                                {&audio.clips_Teleport, "Sounds/Teleport"},
                                                                {&audio.clips_HitWall, "Sounds/HitWall"},
                                                                {&audio.clips_HitTinyHammer, "Sounds/HitTinyHammer"},
                                                                {&audio.clips_HitBigHammer, "Sounds/HitBigHammer"},
                                                                {&audio.clips_BrickSmall, "Sounds/BrickSmall"},
                                                                {&audio.clips_BrickBig, "Sounds/BrickBig"},
                                                                {&audio.clips_Success, "Sounds/Success"}}) {
    *field = vz::AudioClip::Load(name);
  }
}

inline void BuildLevel(Play& play, int poolSize) {
  vz::GameObject& pool = vz::CreateGameObject("BoxContainer");
  auto& container = pool.AddComponent<BoxContainer>();
  container.boxPrefab = vz::Prefabs::Get(kBrickTemplate);
  // `poolSize` must not be negative: the cast would turn -1 into the largest std::size_t.
  container.boxes.resize(static_cast<std::size_t>(poolSize));
  vz::CreateGameObject("UIdirection").AddComponent<UIdirection>();
  vz::GameObject& go = vz::CreateGameObject("Builder");
  go.transform().set_position(scenes::layout::kBuilder);
  auto& builder = go.AddComponent<Builder>();
  builder._settings = vz::Resources::Load<LevelSettings>("Settings/LevelSettings");
  builder.hammerSettings = play.settings;
  builder.level1Costs = vz::Resources::Load<Level1Costs>("Settings/Level1Costs");
  play.builder = &builder;
}

inline void BuildInterface(Play& play) {
  play.wallet = &vz::CreateGameObject("PointPopUpManager").AddComponent<PointPopUpManager>();
  vz::GameObject& barGo = vz::CreateGameObject("ProgressBar");
  play.bar = &barGo.AddComponent<ProgressBarManager>();
  play.barSlider = &barGo.AddComponent<vz::Slider>();
  play.bar->progressBar = play.barSlider;
}

// Builds the scene; the level is placed in the frames that follow.
inline Play BuildPlay(int poolSize = 3000) {
  RegisterBrick();
  Play play;
  play.settings = vz::Resources::Load<VarovazuSettings>("Settings/VarovazuSettings");
  // The scope object lives until the function returns, so it closes only after the last part is
  // built and its references are set.
  vz::BuildScope scope;
  vz::CreateGameObject("ZervEvents").AddComponent<ZervEvents>();
  vz::CreateGameObject("InputHandler").AddComponent<InputHandler>();
  BuildAudio();
  BuildStage();
  scenes::HeroOptions heroOptions;
  heroOptions.feet = scenes::layout::kHeroStart;
  heroOptions.floorY = scenes::layout::kFloorY;
  heroOptions.settings = play.settings;
  play.hero = scenes::BuildHero(nullptr, heroOptions);
  scenes::HammerOptions hammerOptions;
  hammerOptions.settings = play.settings;
  // The address of a member of the local `play`, for use during the BuildHammer call: the returned
  // Play may be a different object in memory.
  hammerOptions.hero = &play.hero;
  play.hammer = scenes::BuildHammer(nullptr, hammerOptions);
  scenes::CameraOptions cameraOptions;
  cameraOptions.heroPelvis = play.hero.vuviPelvisTr.get();
  cameraOptions.followParent = &play.hammer.follower->transform();
  play.cameras = scenes::BuildCameras(nullptr, cameraOptions);
  BuildInterface(play);
  BuildLevel(play, poolSize);
  return play;
}

// The standing bricks of the level (active, on the standing layer).
inline std::vector<vz::GameObject*> StandingBricks() {
  std::vector<vz::GameObject*> out;
  // Without a pool the list stays empty, and the two functions below then answer with the origin.
  if (BoxContainer* pool = BoxContainer::Instance()) {
    for (const BoxContainer::Brick& b : pool->bricks()) {
      // The layer test leaves out knocked-off bricks, which can still be active on a layer of
      // their own. The pointers are borrowed and the list is a snapshot, so a new one is needed
      // after a throw.
      if (b.gameObject->activeSelf() && b.gameObject->layer() == game_layers::kStandingBrick) {
        out.push_back(b.gameObject);
      }
    }
  }
  return out;
}

// The standing brick nearest to the middle of the standing bricks.
inline vz::Vector3 MiddleOfWall() {
  std::vector<vz::GameObject*> bricks = StandingBricks();
  if (bricks.empty()) return vz::Vector3(0, 0, 0);
  vz::Vector3 mid(0, 0, 0);
  for (vz::GameObject* b : bricks) mid += b->transform().position();
  mid /= static_cast<float>(bricks.size());
  // The mean itself may fall in a gap, so the answer is a real brick's position: bricks at x = 0,
  // 1 and 5 have their mean at 2, and the one at 1 is nearest. Of equally near bricks the first in
  // the list wins.
  auto nearest = std::min_element(bricks.begin(), bricks.end(), [&](vz::GameObject* a, vz::GameObject* b) {
    return vz::vec3::Distance(a->transform().position(), mid) < vz::vec3::Distance(b->transform().position(), mid);
  });
  return (*nearest)->transform().position();
}

// The standing brick with the most standing bricks within `radius` of it: where one
// explosion of that radius takes the most of them.
inline vz::Vector3 BestTarget(float radius) {
  std::vector<vz::GameObject*> bricks = StandingBricks();
  vz::Vector3 best(0, 0, 0);
  int most = -1;
  for (vz::GameObject* candidate : bricks) {
    const vz::Vector3 at = candidate->transform().position();
    int n = 0;
    // A brick counts itself. For bricks at x = 0, 1 and 2 and a radius of 1.5 the counts are 2, 3
    // and 2, so the answer is x = 1. The cost grows with the square of the number of bricks: 1000
    // of them take a million distances.
    for (vz::GameObject* other : bricks) n += vz::vec3::Distance(other->transform().position(), at) < radius ? 1 : 0;
    // The strict comparison keeps the first of equal candidates. Starting from -1 lets the first
    // brick win even with a radius of 0, where every count is 0.
    if (n > most) {
      most = n;
      best = at;
    }
  }
  return best;
}

}  // namespace play_scene
