/*
 * Ties the fixed scene numbers to their names and builder functions; registering does not build a
 * scene.
 */
#include "scenes/scenes.h"

#include "platform/core/scene.h"
#include "scenes/game_scene.h"
#include "scenes/startup_scene.h"

namespace scenes {

void RegisterAll() {
  vz::SceneManager::Register(kStartupScene, "Startup", BuildStartupScene);
  vz::SceneManager::Register(kGameScene, "Game", BuildGameScene);
}

}  // namespace scenes
