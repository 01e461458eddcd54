#pragma once
// The world behind the scene API: every live object in creation order and the lifecycle
// bookkeeping the frame loop drives. Game code uses the scene API, not this.
#include <vector>

#include "platform/core/game_object.h"

namespace vz {

class World {
 public:
  // Frame-loop steps.
  static void RunStarts();  // start steps of enabled components not started yet
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void FlushDestroyed();  // end of frame
  static void RunApplicationQuit();

  // Destroys every object, persistent ones included (shutdown, tests).
  static void Reset();
  static std::size_t objectCount();

  // Internal to platform/core.
  static void Register(GameObject& go);
  static void OnComponentAttached(Component& c, bool fixed, bool update, bool late);
  static void AwakeIfActive(GameObject& go);
  static void Activate(GameObject& root);    // subtree became active in the hierarchy
  static void Deactivate(GameObject& root);  // subtree became inactive
  static void EnableComponent(Component& c);
  static void DisableComponent(Component& c);
  static void QueueDestroy(GameObject& go);
  static void QueueDestroy(Component& c);
  static void DestroyNow(GameObject& go);
  static void UnloadScene(Scene& scene);
  static void MoveToPersistent(GameObject& go);
  static std::vector<GameObject*> LiveObjects();
  static int buildDepth();
  static void EnterBuild();
  static void ExitBuild();

 private:
  static void CallAwake(Component& c);
  static void RunDestroySteps(Component& c);
  static void DestroyObjects(const std::vector<GameObject*>& roots);
  static void CompactLists();
  static std::vector<Component*> ComponentsOf(GameObject& go);
  template <class Step>
  static void RunList(std::vector<Component*>& list, Step step);
};

}  // namespace vz
