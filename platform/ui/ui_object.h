#pragma once
// Scene-code helpers: objects made ready for the interface.
#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace vz {

// An object with a rect transform under `parent` (null: at the top of the hierarchy).
RectTransform& CreateUIObject(std::string name, Transform* parent);
inline RectTransform& CreateUIObject(std::string name, RectTransform& parent) {
  return CreateUIObject(std::move(name), &parent.transform());
}
// A screen canvas at the top of the hierarchy.
Canvas& CreateCanvas(std::string name);

}  // namespace vz
