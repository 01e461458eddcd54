/*
 * Creates game objects with a RectTransform already attached; a canvas object gets its
 * RectTransform first and its Canvas component second.
 */
#include "platform/ui/ui_object.h"

namespace vz {

RectTransform& CreateUIObject(std::string name, Transform* parent) {
  GameObject& go = CreateGameObject(std::move(name), parent);
  return go.AddComponent<RectTransform>();
}

Canvas& CreateCanvas(std::string name) {
  GameObject& go = CreateGameObject(std::move(name));
  go.AddComponent<RectTransform>();
  return go.AddComponent<Canvas>();
}

}  // namespace vz
