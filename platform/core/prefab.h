#pragma once
// Object templates: a factory by name that builds an object (with its children and
// components). A clone runs the factory, then the usual creation and enable steps.
#include <functional>
#include <string>

#include "platform/core/game_object.h"

namespace vz {

struct Prefab {
  std::string name;
  std::function<GameObject&(Transform* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class Prefabs {
 public:
  static void Register(Prefab prefab);
  // An empty template (and a logged error) when none has the name.
  static Prefab Get(const std::string& name);
  static void Clear();
};

GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace vz
