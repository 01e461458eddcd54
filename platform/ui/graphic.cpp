/*
 * Gives a graphic's object a RectTransform, adding one when there is none, and remembers it after
 * the first lookup.
 */
#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"

namespace vz {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
  if (!rect_) {
    RectTransform* r = GetComponent<RectTransform>();
    if (!r) r = &gameObject().AddComponent<RectTransform>();
    rect_ = r;
  }
  return *rect_;
}

}  // namespace vz
