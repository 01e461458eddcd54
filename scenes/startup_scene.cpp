#include "scenes/startup_scene.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

// Until the start-up gate exists, the start-up scene goes straight to the game scene.
struct LoadGameScene : vz::Component {
  void Start() override { vz::SceneManager::LoadScene(kGameScene); }
};

}  // namespace

void BuildStartupScene() { vz::CreateGameObject("Startup").AddComponent<LoadGameScene>(); }

}  // namespace scenes
