/*
 * Assembles the level scene by running the part builders in dependency order, each taking what
 * earlier ones returned. The level comes first because its builder component owns the hammer
 * settings that the hero, the hammer, the offers and the upgrades share. The interface parts then
 * hang on one canvas, and the reward list passes through several of them before the ads part reads
 * it.
 */
#include "scenes/game_scene.h"

#include "gameplay/hammer/VarovazuFollower.h"
#include "gameplay/level/Builder.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "scenes/parts/ads.h"
#include "scenes/parts/bonus_panel.h"
#include "scenes/parts/cameras.h"
#include "scenes/parts/environment.h"
#include "scenes/parts/hammer.h"
#include "scenes/parts/hero.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/level.h"
#include "scenes/parts/level_ui.h"
#include "scenes/parts/map.h"
#include "scenes/parts/offers.h"
#include "scenes/parts/reward.h"
#include "scenes/parts/rewarded.h"
#include "scenes/parts/scenery.h"
#include "scenes/parts/settings.h"
#include "scenes/parts/shop.h"
#include "scenes/parts/tutorial.h"
#include "scenes/parts/upgrades.h"
#include "services/social/Sceeneloadscript.h"

namespace scenes {
namespace {

// BuildCameras receives this object, writes the same pose again and puts the camera brain on it.
// The far plane of 400 is kept, where a camera made by BuildCameras itself would get 300.
vz::GameObject& MainCamera() {
  vz::GameObject& go = vz::CreateGameObject("Main Camera");
  go.set_tag("MainCamera");
  go.transform().set_position(layout::kCameraPosition);
  go.transform().LookAt(layout::kCameraLookAt);
  vz::Camera& camera = go.AddComponent<vz::Camera>();
  camera.fieldOfView = 50.0f;
  camera.farClipPlane = 400.0f;
  return go;
}

}  // namespace

void BuildGameScene() {
  RegisterObstacleTemplates();
  EnvironmentParts environment = BuildEnvironment();
  BuildScenery();
  LevelParts level = BuildLevel(environment);
  // One settings object goes to several parts, so a change made through any of these pointers is
  // seen by the others.
  VarovazuSettings* settings = level.builder->hammerSettings;

  HeroOptions heroOptions;
  heroOptions.feet = layout::kHeroStart;
  heroOptions.floorY = layout::kFloorY;
  heroOptions.settings = settings;
  HeroParts hero = BuildHero(nullptr, heroOptions);

  HammerOptions hammerOptions;
  hammerOptions.settings = settings;
  hammerOptions.hero = &hero;
  HammerParts hammer = BuildHammer(nullptr, hammerOptions);

  vz::GameObject& camera = MainCamera();
  CameraOptions cameraOptions;
  cameraOptions.heroPelvis = hero.vuviPelvisTr.get();
  // Without a follower this is null: BuildCameras then logs a warning and the play cameras stand
  // still.
  cameraOptions.followParent = hammer.follower ? &hammer.follower->transform() : nullptr;
  cameraOptions.mainCamera = &camera;
  // Must be the layer the hero was built with, since the camera volumes ignore the other layers.
  cameraOptions.heroLayer = heroOptions.layer;
  BuildCameras(nullptr, cameraOptions);

  vz::GameObject& canvas = BuildLevelUi({level.gameManager.get(), &camera.transform()});
  // Made early and kept until the end, where the settings pop-ups are tied to them.
  const SettingsButtons settingsButtons = BuildSettingsButtons({&canvas});
  BuildMap({&camera, &canvas});
  BuildTutorial({&canvas});
  vz::CreateGameObject("Sceeneloadscript").AddComponent<Sceeneloadscript>();

  // Parts with advertisement buttons add their placements here, before the ads part
  // binds them all.
  RewardedPlacements rewarded;
  BuildOffers({&canvas, settings, hammer.movement.get(), level.gameManager.get(), &rewarded});
  BuildRewardScreen({level.gameManager.get(), &canvas, &rewarded});
  BuildShop({&canvas, &hero, &hammer, &rewarded});
  BuildUpgrades({level.gameManager.get(), settings, level.builder->level1Costs, &rewarded});
  BuildRewardedAds(rewarded);
  BuildBonusPanel({level.gameManager.get(), &canvas});
  // Last, so that its pop-ups lie over every other part of the canvas.
  BuildSettingsUi({&canvas, settingsButtons});
}

}  // namespace scenes
