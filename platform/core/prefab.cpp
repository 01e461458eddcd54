/*
 * Keeps object factories in a map by name and turns one into a live object. Both Instantiate
 * overloads hold a BuildScope, so awake and enable steps wait until the outermost scope closes,
 * when parent and pose are already set.
 */
#include "platform/core/prefab.h"

#include <map>

#include "platform/core/log.h"
#include "platform/core/reset.h"

namespace vz {
namespace {
std::map<std::string, Prefab>& Registry() {
  static std::map<std::string, Prefab> registry;
  return registry;
}

[[maybe_unused]] const bool kReset = EngineReset::Add(ResetStage::Modules, "templates", [] { Prefabs::Clear(); });

}  // namespace

void Prefabs::Register(Prefab prefab) {
  // Copied first, because the move below takes the prefab's own string. A name registered again
  // replaces the earlier template.
  std::string name = prefab.name;
  Registry()[name] = std::move(prefab);
}

Prefab Prefabs::Get(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    LogError("Prefabs: no template named '" + name + "'");
    return Prefab{name, {}};
  }
  return it->second;
}

void Prefabs::Clear() { Registry().clear(); }

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
  BuildScope scope;
  if (!prefab) {
    LogError("Instantiate: template '" + prefab.name + "' is empty");
    return CreateGameObject(prefab.name + " (missing)", parent);
  }
  GameObject& go = prefab.build(parent);
  // A factory may leave its parent argument unused; linking here with false keeps the local pose
  // it chose.
  if (parent && go.transform().parent() != parent) go.transform().SetParent(parent, false);
  return go;
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  // The inner call opens a second scope: from depth 0 the count goes 1, 2, 1, so no Awake runs
  // before the pose is set.
  BuildScope scope;
  GameObject& go = Instantiate(prefab, parent);
  go.transform().SetPositionAndRotation(position, rotation);
  return go;
}

}  // namespace vz
