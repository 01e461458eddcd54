/*
 * Maps build indices to scene builders and swaps the active scene. LoadScene only records an
 * index; ProcessPendingLoad takes it and calls LoadSceneNow, which destroys the old scene's
 * objects, installs a new Scene and runs its builder, with an event after each half. Objects point
 * at their Scene, so they must be gone before it is replaced.
 */
#include "platform/core/scene.h"

#include <map>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

namespace vz {
namespace {

struct Registration {
  std::string name;
  std::function<void()> build;
};

struct SceneState {
  std::map<int, Registration> registry;
  std::unique_ptr<Scene> active = std::make_unique<Scene>(-1, "");
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
  // A single slot, -1 for none: a second request before the load point replaces the first, and a
  // negative index cancels it.
  int pendingLoad = -1;
  Event<int, const std::string&> unloaded, loaded;
};

SceneState& S() {
  static SceneState s;
  return s;
}

[[maybe_unused]] const bool kReset =
    EngineReset::Add(ResetStage::Modules, "scenes", [] { SceneManager::ClearRegistry(); });

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* go : World::LiveObjects()) {
    // Objects moved to the persistent scene fail the first test, which is how they survive an
    // unload.
    if (go->scene() == this && !go->transform().parent()) roots.push_back(go);
  }
  return roots;
}

void SceneManager::Register(int buildIndex, std::string name, std::function<void()> build) {
  S().registry[buildIndex] = Registration{std::move(name), std::move(build)};
}
void SceneManager::ClearRegistry() { S().registry.clear(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().registry.size()); }

void SceneManager::LoadScene(int buildIndex) { S().pendingLoad = buildIndex; }
bool SceneManager::loadPending() { return S().pendingLoad >= 0; }

void SceneManager::ProcessPendingLoad() {
  SceneState& s = S();
  if (s.pendingLoad < 0) return;
  int index = s.pendingLoad;
  // Cleared before the load, so a LoadScene made by the builder or an event handler stays pending
  // for the next call.
  s.pendingLoad = -1;
  LoadSceneNow(index);
}

void SceneManager::LoadSceneNow(int buildIndex) {
  SceneState& s = S();
  auto it = s.registry.find(buildIndex);
  if (it == s.registry.end()) {
    LogError("LoadScene: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  int oldIndex = s.active->buildIndex();
  std::string oldName = s.active->name();
  World::UnloadScene(*s.active);
  // Index -1 is the empty scene no load produced, so leaving it raises nothing. Handlers still get
  // the old scene from GetActiveScene here.
  if (oldIndex >= 0) s.unloaded.Raise(oldIndex, oldName);
  s.active = std::make_unique<Scene>(buildIndex, it->second.name);
  {
    // Closes before the loaded event, so unless an outer scope is open the new objects are awake
    // and enabled when handlers run.
    BuildScope scope;
    it->second.build();
  }
  s.loaded.Raise(buildIndex, s.active->name());
}

Scene& SceneManager::GetActiveScene() { return *S().active; }
Scene& SceneManager::PersistentScene() { return *S().persistent; }
Event<int, const std::string&>& SceneManager::sceneUnloaded() { return S().unloaded; }
Event<int, const std::string&>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::Reset() {
  S().pendingLoad = -1;
  S().active = std::make_unique<Scene>(-1, "");
}

}  // namespace vz
