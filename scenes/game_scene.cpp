#include "scenes/game_scene.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "scenes/parts/environment.h"
#include "scenes/parts/layout.h"
#include "scenes/parts/level.h"
#include "scenes/parts/level_ui.h"

namespace scenes {
namespace {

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
  static bool templatesRegistered = false;
  if (!templatesRegistered) {
    RegisterObstacleTemplates();
    templatesRegistered = true;
  }
  EnvironmentParts environment = BuildEnvironment();
  LevelParts level = BuildLevel(environment);
  vz::GameObject& camera = MainCamera();
  BuildLevelUi({level.gameManager.get(), &camera.transform()});
}

}  // namespace scenes
