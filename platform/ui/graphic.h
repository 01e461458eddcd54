#pragma once
// Base of the visible interface elements: a colour, whether the pointer can hit it, and
// the geometry it adds to the interface's draw list, in its own rect's local space.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace vz {

class UiMeshBuilder;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;

  // A colour multiplied in by buttons and sliders to show their state (pressed,
  // disabled), separate from `color` so game code keeps its own colours.
  void CrossFadeColor(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }

  void Awake() override;

  // Adds the element's triangles. `builder` applies the element's world transform and
  // the alpha of the canvas groups above it.
  virtual void Populate(UiMeshBuilder& builder) = 0;

 private:
  Color tint_ = Color::White();
  mutable Ref<RectTransform> rect_;
};

}  // namespace vz
