#pragma once
// Scenes with build indices and names, loaded by index at a safe point of the frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace vz {

class GameObject;
class World;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  int buildIndex_;
  std::string name_;
};

class SceneManager {
 public:
  // The scene's objects are made by `build`, inside a BuildScope.
  static void Register(int buildIndex, std::string name, std::function<void()> build);
  static void ClearRegistry();
  static int sceneCountInBuildSettings();

  // Requests a load; it happens at the next frame's load point.
  static void LoadScene(int buildIndex);
  // Unloads the active scene and loads the given one now (start-up, tests).
  static void LoadSceneNow(int buildIndex);
  static bool loadPending();
  // Performs a requested load, if any (the frame loop calls this).
  static void ProcessPendingLoad();

  static Scene& GetActiveScene();
  // The scene of objects kept across loads.
  static Scene& PersistentScene();

  // Raised after an unload with the unloaded scene's build index and name.
  static Event<int, const std::string&>& sceneUnloaded();
  // Raised after a scene was loaded and its objects created and enabled.
  static Event<int, const std::string&>& sceneLoaded();

 private:
  friend class World;
  // A fresh active scene and no pending load; the registry stays (World::Reset).
  static void Reset();
};

}  // namespace vz
