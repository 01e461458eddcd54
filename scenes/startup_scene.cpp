#include "scenes/startup_scene.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/storage/resources.h"
#include "scenes/scenes.h"
#include "services/gameops/RemoteConfig.h"
#include "services/gameops/RemoteConfigTracker.h"
#include "services/gameops/VariableGroupLoadedEvent.h"

namespace scenes {
namespace {

// Starts remote configuration and goes on to the game scene once its set-up has been
// issued; the splash and the advertising start come with the full start-up gate.
struct StartupGate : vz::Component {
  Obrix::GameOps::RemoteConfig* remoteConfig = nullptr;
  bool completed = false;

  void Start() override {
    if (!remoteConfig) {
      vz::LogError("Startup: no remote configuration asset; the game starts without remote values");
      completed = true;
    } else {
      remoteConfig->Initialize([this] { completed = true; });
    }
    StartCoroutine(LoadGameWhenReady());
  }

  vz::Routine LoadGameWhenReady() {
    co_await vz::until([this] { return completed; });
    vz::Log("Remote config initialization completed");
    vz::SceneManager::LoadScene(kGameScene);
  }
};

}  // namespace

void BuildStartupScene() {
  vz::GameObject& tracker = vz::CreateGameObject("RemoteConfigTracker");
  tracker.AddComponent<Obrix::GameOps::RemoteConfigTracker>().variableGroupLoaded =
      vz::Resources::Load<Obrix::GameOps::VariableGroupLoadedEvent>("Analytics/VariableGroupLoadedEvent");
  vz::CreateGameObject("Startup").AddComponent<StartupGate>().remoteConfig =
      vz::Resources::Load<Obrix::GameOps::RemoteConfig>("Settings/RemoteConfig");
}

}  // namespace scenes
